#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string sceneName) : name_(std::move(sceneName)) {
    root_ = std::make_unique<GameObject>(*this, name_);
}

Scene::~Scene() {
    // Unloading a scene destroys everything in it: singletons get their OnDestroy and let go.
    for (Component* c : components_)
        if (c->awoken_) {
            c->awoken_ = false;
            c->destroyed_ = true;
            c->OnDestroy();
        }
    timers_.clear();
    root_.reset();
}

void Scene::registerComponent(Component& c) {
    c.serial_ = components_.empty() ? 0 : components_.back()->serial_ + 1;
    components_.push_back(&c);
    if (!c.noFixedUpdate_) fixedUsers_.push_back(&c);
    if (!c.noUpdate_) updateUsers_.push_back(&c);
}

void Scene::wake(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    c.awoken_ = true;
    toStart_.push_back(&c);
    startsToCheck_ = true;
    c.Awake();
}

/// Wakes, in creation order, every component below `object` that is active in the hierarchy and not yet
/// awake. Awake may activate or create more objects; those wake through their own paths.
void Scene::wakeSubtree(GameObject& object) {
    std::vector<Component*> pending;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->active_ || o->destroyPending_) continue;
        for (auto& c : o->components_)
            if (!c->awoken_ && !c->destroyed_) pending.push_back(c.get());
        for (auto& child : o->children_) stack.push_back(child.get());
    }
    std::sort(pending.begin(), pending.end(), [](Component* a, Component* b) { return a->serial_ < b->serial_; });
    for (Component* c : pending)
        if (c->owner_->activeInHierarchy()) wake(*c);
}

GameObject& Scene::instantiate(const Template& t, GameObject* parent, std::string objectName) {
    GameObject& target = parent ? *parent : *root_;
    ++buildDepth_;
    GameObject& made = target.createChild(std::move(objectName));
    t(made);
    --buildDepth_;
    if (activated_ && buildDepth_ == 0 && made.activeInHierarchy()) wakeSubtree(made);
    return made;
}

void Scene::activate() {
    if (activated_) return;
    activated_ = true;
    wakeSubtree(*root_);
}

void Scene::startPending() {
    if (toStart_.empty() || (!startsToCheck_ && waitingForEnabled_ == 0)) return;
    startsToCheck_ = false;  // what Start does below sets it again for the next pass
    // Start may wake more components; they join the list and start in this same pass.
    std::vector<Component*> waiting;
    std::size_t forEnabled = 0;
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component* c = toStart_[i];
        if (c->started_ || c->destroyed_) continue;
        if (c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        } else {
            waiting.push_back(c);  // still waiting for its object to become active, or to be enabled
            if (c->owner_->activeInHierarchy()) ++forEnabled;
        }
    }
    toStart_.swap(waiting);
    waitingForEnabled_ = forEnabled;
}

void Scene::fixedStep(std::int64_t nowMicros) {
    if (!activated_) return;
    startPending();
    // Components created during the step join from the next one on.
    const std::size_t n = fixedUsers_.size();
    bool idle = false;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = fixedUsers_[i];
        if (c->started_ && c->enabled && !c->destroyed_ && c->owner_->activeInHierarchy_) {  // isActiveAndEnabled
            c->FixedUpdate();
            idle = idle || c->noFixedUpdate_;
        }
    }
    if (idle) std::erase_if(fixedUsers_, [](Component* c) { return c->noFixedUpdate_; });
    runTimers(nowMicros);
}

void Scene::frame() {
    if (!activated_) return;
    startPending();
    const std::size_t n = updateUsers_.size();
    bool idle = false;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateUsers_[i];
        if (c->started_ && c->enabled && !c->destroyed_ && c->owner_->activeInHierarchy_) {  // isActiveAndEnabled
            c->Update();
            idle = idle || c->noUpdate_;
        }
    }
    if (idle) std::erase_if(updateUsers_, [](Component* c) { return c->noUpdate_; });
}

void Scene::runTimers(std::int64_t nowMicros) {
    if (nowMicros < nextDueMicros_) return;  // nothing due: most steps
    for (;;) {
        TimedCall* best = nullptr;
        for (auto& t : timers_)
            if (t.owner && t.dueMicros <= nowMicros &&
                (!best || t.dueMicros < best->dueMicros ||
                 (t.dueMicros == best->dueMicros && t.sequence < best->sequence)))
                best = &t;
        if (!best) break;
        std::function<void()> call = best->call;  // the vector may grow while it runs
        if (best->periodMicros > 0)
            best->dueMicros += best->periodMicros;
        else
            best->owner = nullptr;
        call();
    }
    std::erase_if(timers_, [](const TimedCall& t) { return t.owner == nullptr; });
    nextDueMicros_ = std::numeric_limits<std::int64_t>::max();
    for (const TimedCall& t : timers_) nextDueMicros_ = std::min(nextDueMicros_, t.dueMicros);
}

void Scene::queueDestroy(GameObject& object) {
    markDestroyed(object);
    // One pass over the timed calls for the whole subtree: the owners are still alive until the flush.
    for (auto& t : timers_)
        if (t.owner && t.owner->destroyed_) t.owner = nullptr;
    destroyQueue_.push_back(&object);
}

void Scene::markDestroyed(GameObject& object) {
    object.destroyPending_ = true;
    for (auto& c : object.components_) c->destroyed_ = true;
    for (auto& child : object.children_) markDestroyed(*child);
}

void Scene::flushDestroyed() {
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(destroyQueue_);
        // Only the topmost queued objects are removed; their queued descendants go with them.
        std::vector<GameObject*> tops;
        for (GameObject* o : queue) {
            bool covered = false;
            for (GameObject* p = o->parent_; p; p = p->parent_)
                if (p->destroyPending_) covered = true;
            if (!covered) tops.push_back(o);
        }
        for (GameObject* o : tops) {
            std::vector<GameObject*> stack{o};
            while (!stack.empty()) {
                GameObject* cur = stack.back();
                stack.pop_back();
                for (auto& c : cur->components_)
                    if (c->awoken_) {
                        c->awoken_ = false;  // OnDestroy runs once
                        c->OnDestroy();
                    }
                for (auto& child : cur->children_) stack.push_back(child.get());
            }
        }
        auto gone = [](Component* c) { return c->destroyed_ && c->owner_->destroyPending_; };
        std::erase_if(components_, gone);
        std::erase_if(fixedUsers_, gone);
        std::erase_if(updateUsers_, gone);
        std::erase_if(toStart_, gone);
        for (GameObject* o : tops) {
            auto& siblings = o->parent_->children_;
            std::erase_if(siblings, [o](auto& c) { return c.get() == o; });
        }
    }
    std::erase_if(timers_, [](const TimedCall& t) { return t.owner == nullptr; });
}

void Scene::quit() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->awoken_ && !components_[i]->destroyed_) components_[i]->OnApplicationQuit();
}

}  // namespace engine
