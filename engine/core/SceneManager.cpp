/*
 * Scenes are made by looking up a builder by name and running it on a fresh Scene. An immediate
 * load swaps the result in at once, while a background load parks it in pending_ until update()
 * may activate it. Both end in replaceActive(), so the old scene is gone before the new one wakes.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

SceneManager::~SceneManager() { unloadAll(); }

void SceneManager::registerScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

std::unique_ptr<Scene> SceneManager::build(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Debug::Log("未知场景: " + name);
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name);
    it->second(*scene);
    return scene;
}

void SceneManager::replaceActive(std::unique_ptr<Scene> next) {
    active_.reset();  // the old scene's components get OnDestroy before the new one wakes
    active_ = std::move(next);
    active_->activate();
    if (sceneLoaded_) sceneLoaded_(*active_);
}

// An unknown name returns before anything changes, so the running scene and a waiting background
// load both survive; a successful load drops the waiting one.
Scene* SceneManager::loadScene(const std::string& name) {
    auto scene = build(name);
    if (!scene) return nullptr;
    pending_.reset();
    replaceActive(std::move(scene));
    return active_.get();
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
    if (!hasScene(name)) {
        Debug::Log("未知场景: " + name);
        return nullptr;
    }
    // A newer request replaces the earlier one, along with any scene already built for it.
    pending_ = std::make_unique<Pending>();
    pending_->name = name;
    pending_->operation = std::make_shared<AsyncOperation>();
    pending_->askedInFrame = Time::frameCount();
    return pending_->operation;
}

void SceneManager::update() {
    if (!pending_) return;
    if (!pending_->scene) {
        // Asked in frame 10, the build runs in frame 11, and activation follows in that same call
        // if allowed.
        if (Time::frameCount() == pending_->askedInFrame) return;
        pending_->scene = build(pending_->name);
        if (!pending_->scene) {
            pending_.reset();
            return;
        }
        pending_->operation->progress = 0.9f;
    }
    if (!pending_->operation->allowSceneActivation) return;
    // pending_ is emptied first, so a load requested by a waking component or the callback is kept
    // for later updates.
    auto done = std::move(pending_);
    replaceActive(std::move(done->scene));
    done->operation->progress = 1;
    done->operation->isDone = true;
}

void SceneManager::unloadAll() {
    pending_.reset();
    active_.reset();
}

}  // namespace engine
