// Base class of everything attached to a scene object.
//
// Lifecycle contract (all on the main thread):
//  - Awake: once, when the component first finds itself on an object that is active in the hierarchy of an
//    activated scene. Components of one scene wake in creation order (the scene builder's order), so a
//    store created first wakes first. Objects built from a template wake after the whole copy exists.
//  - Start: once, before the component's first FixedUpdate or Update, after every Awake of that step.
//  - FixedUpdate: every 0.02 s of game time while the object is active in the hierarchy and enabled.
//  - Update: every frame under the same condition.
//  - OnDestroy: when the object (or the component's owner tree) is destroyed, at the end of the frame;
//    only for components that woke.
//  - OnApplicationQuit: when the application quits, before scenes are torn down.
// Timed calls (Invoke...) run after the fixed step on which they fall due, whatever the object's active
// state, until cancelled or the component is destroyed.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;
class RectTransform;

/// Identifies a member function for cancelling timed calls.
struct MethodKey {
    std::type_index type = typeid(void);
    std::array<unsigned char, 16> bytes{};
    friend bool operator==(const MethodKey&, const MethodKey&) = default;

    template <class T>
    static MethodKey of(void (T::*method)()) {
        static_assert(sizeof(method) <= 16, "member function pointer too large");
        MethodKey key{typeid(T), {}};
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }
};

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    RectTransform& transform() const;
    bool enabled = true;  ///< a disabled component gets no Start, FixedUpdate or Update

    /// True while the object is active in the hierarchy and the component enabled.
    bool isActiveAndEnabled() const;

    /// Calls `method` once after `delaySeconds` of game time.
    template <class T>
    void Invoke(void (T::*method)(), double delaySeconds, std::string name = {}) {
        schedule(MethodKey::of(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delaySeconds, 0,
                 std::move(name));
    }
    /// Calls `method` after `delaySeconds`, then every `periodSeconds` (keeping the remainder).
    template <class T>
    void InvokeRepeating(void (T::*method)(), double delaySeconds, double periodSeconds, std::string name = {}) {
        schedule(MethodKey::of(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delaySeconds,
                 periodSeconds, std::move(name));
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        cancel(MethodKey::of(method), false);
    }
    void CancelInvoke() { cancel({}, true); }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return invoking(MethodKey::of(method));
    }

    virtual void Awake() {}
    virtual void Start() {}
    // The base versions note that the component has no step work, so the scene stops calling them.
    virtual void FixedUpdate() { noFixedUpdate_ = true; }
    virtual void Update() { noUpdate_ = true; }
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    /// Whether a field the scene should have filled (a widget, a reference) is set. The first time a
    /// component finds one of its fields empty it logs "<object path>: <field> is not wired" (once
    /// per component and field, not every frame), so a screen that forgot a widget is noticed.
    template <class P>
    bool wired(const P& field, std::string_view name) const {
        if (field) return true;
        reportUnwired(name);
        return false;
    }

    // Engine bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    void schedule(MethodKey key, std::function<void()> call, double delay, double period, std::string name);
    void cancel(const MethodKey& key, bool all);
    bool invoking(const MethodKey& key) const;
    void reportUnwired(std::string_view name) const;

    GameObject* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool noFixedUpdate_ = false;
    bool noUpdate_ = false;
    std::uint64_t serial_ = 0;  ///< creation order within the scene
    mutable std::vector<std::string> unwired_;  ///< fields already reported empty
};

}  // namespace engine
