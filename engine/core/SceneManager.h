// Scenes by name. A scene is made by its builder (a function that creates the objects and components
// in wake order). Loading in the background builds the next scene while the current one keeps
// running, and activates it only once `allowSceneActivation` is set; the old scene is then unloaded at
// the end of that frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

/// The progress of a background load: 0 to 0.9 while building, 0.9 while it waits for activation,
/// 1 once the scene is active.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    SceneManager() = default;
    ~SceneManager();

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }

    /// The scene that runs (nullptr before the first load).
    Scene* activeScene() const { return active_.get(); }

    /// Builds and activates the scene now, unloading the current one. Unknown names return nullptr.
    Scene* loadScene(const std::string& name);
    /// Starts building the scene on the next frame, after the current one is drawn (a loading screen that
    /// asks in its Start is on screen before the build); see AsyncOperation. Unknown names return nullptr.
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);

    /// Called with each scene right after it becomes active (its objects awake), whether loaded at once
    /// or in the background: the place to add objects to a scene that the builder does not make.
    using SceneLoaded = std::function<void(Scene&)>;
    void setSceneLoaded(SceneLoaded callback) { sceneLoaded_ = std::move(callback); }

    /// Advances background loads; the engine calls this once a frame after Update.
    void update();
    /// Unloads the active scene (its components get OnDestroy).
    void unloadAll();

private:
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> scene;
        std::int64_t askedInFrame = 0;  ///< Time::frameCount() when it was asked for
    };
    std::unique_ptr<Scene> build(const std::string& name);
    void replaceActive(std::unique_ptr<Scene> next);

    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Pending> pending_;
    SceneLoaded sceneLoaded_;
};

}  // namespace engine
