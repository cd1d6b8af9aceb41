// A node of the scene tree: name, active flag, transform, children in draw order and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;

    Scene& scene() const { return scene_; }
    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    std::size_t id() const { return id_; }

    bool activeSelf() const { return active_; }
    /// True when this object and all its parents are active (kept up to date on every change, so
    /// reading it costs nothing).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating an object wakes the components below it that have not woken yet.
    void SetActive(bool value);

    /// Creates a child object at the end of the children (drawn last, so on top).
    GameObject& createChild(std::string childName);
    /// Moves this object under `newParent` (nullptr: a scene root), as its last child. With
    /// `worldPositionStays` the world position is kept, otherwise the local position.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    /// Moves this object to the end of its parent's children (drawn on top of its siblings).
    void SetAsLastSibling();
    int siblingIndex() const;

    /// Adds a component; it wakes at once if the object is active in an activated scene.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        // A type that keeps the base FixedUpdate / Update has no step work: the scene never walks it.
        ref.noFixedUpdate_ = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
        ref.noUpdate_ = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        attach(std::move(owned));
        return ref;
    }
    /// The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Finds a descendant by a path of names joined by '/', e.g. "面板/按钮". Nullptr if none.
    GameObject* find(std::string_view path) const;
    /// The names from the scene root down to this object, joined by '/'.
    std::string path() const;

    /// Queues the object and its subtree for destruction at the end of the frame.
    void Destroy();
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> component);
    /// Recomputes the hierarchy flag of this subtree after this object's own flag or parent changed.
    void refreshHierarchy();

    Scene& scene_;
    std::size_t id_;
    RectTransform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
};

}  // namespace engine
