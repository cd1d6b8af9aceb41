// A scene: a tree of objects under one root, the components in creation order, the timed calls and the
// queue of objects to destroy.
//
// Changes to the tree while it is being walked are safe: components created during a step run from the
// next step on, destruction waits for the end of the frame, and a destroyed object is skipped from the
// moment it is queued.
#pragma once

#include <cstdint>
#include <limits>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// A template (prefab): fills a freshly created object with children and components. Every copy runs the
/// factory again, so each copy has its own component instances.
using Template = std::function<void(GameObject& root)>;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// The invisible root; the scene's top-level objects are its children.
    GameObject& root() { return *root_; }
    const GameObject& root() const { return *root_; }
    GameObject& createObject(std::string objectName) { return root_->createChild(std::move(objectName)); }
    GameObject* find(std::string_view path) const { return root_->find(path); }

    /// Builds a copy of `t` under `parent` (nullptr: the scene root) and wakes it once complete.
    GameObject& instantiate(const Template& t, GameObject* parent, std::string objectName);

    /// Activation wakes the active components in creation order; before it nothing runs.
    void activate();
    bool activated() const { return activated_; }

    // Driven by the engine.
    void fixedStep(std::int64_t nowMicros);
    void frame();
    void flushDestroyed();
    void quit();

    std::size_t objectCount() const { return objectCount_; }
    std::size_t componentCount() const { return components_.size(); }

private:
    friend class GameObject;
    friend class Component;
    struct TimedCall {
        Component* owner;
        MethodKey key;
        std::function<void()> call;
        std::int64_t dueMicros;
        std::int64_t periodMicros;
        std::uint64_t sequence;
        std::string name;
    };

    void registerComponent(Component& c);
    void wakeSubtree(GameObject& object);
    void wake(Component& c);
    void startPending();
    void queueDestroy(GameObject& object);
    void markDestroyed(GameObject& object);
    void runTimers(std::int64_t nowMicros);

    std::string name_;
    std::unique_ptr<GameObject> root_;
    std::vector<Component*> components_;  ///< creation order; compacted after destruction
    // The components whose FixedUpdate / Update may do work, in creation order: one whose base version
    // ran (it has none) leaves the list, so a step walks only the components that have step work.
    std::vector<Component*> fixedUsers_;
    std::vector<Component*> updateUsers_;
    std::vector<Component*> toStart_;     ///< woken, not yet started (waiting for a step or for activation)
    // A pass over toStart_ can start something only after a component woke or an object became active in
    // the hierarchy, or while one of those waiting has an active object and waits for its `enabled` flag
    // (which nothing reports): otherwise the pass is skipped, so hidden panels cost an idle step nothing.
    bool startsToCheck_ = false;
    std::size_t waitingForEnabled_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::vector<TimedCall> timers_;
    std::uint64_t timerSequence_ = 0;
    /// No timed call falls due before this (a lower bound: cancelled calls may have set it).
    std::int64_t nextDueMicros_ = std::numeric_limits<std::int64_t>::max();
    std::size_t objectCount_ = 0;
    std::size_t nextObjectId_ = 1;
    int buildDepth_ = 0;
    bool activated_ = false;
};

}  // namespace engine
