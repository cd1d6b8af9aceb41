/*
 * Keeps the object tree: a parent owns its children, and each object caches whether it and its
 * ancestors are active. SetActive and SetParent change the tree first, then refresh that cache,
 * then ask the scene to wake what is active. Waking is skipped until the scene is activated and
 * while buildDepth_ is not zero. Destroy only hands the object to the scene's queue.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), id_(scene.nextObjectId_++), transform_(*this) {
    ++scene_.objectCount_;
}

GameObject::~GameObject() {
    // Clearing by hand sets the order: members would otherwise be destroyed in reverse, components
    // before children.
    children_.clear();
    components_.clear();
    --scene_.objectCount_;
}

void GameObject::refreshHierarchy() {
    bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree below already agrees
    activeInHierarchy_ = now;
    if (now) scene_.startsToCheck_ = true;  // components waiting below may start now
    for (auto& child : children_) child->refreshHierarchy();
}

void GameObject::SetActive(bool value) {
    if (active_ == value) return;
    active_ = value;
    refreshHierarchy();
    if (value && scene_.activated_ && scene_.buildDepth_ == 0 && activeInHierarchy()) scene_.wakeSubtree(*this);
}

GameObject& GameObject::createChild(std::string childName) {
    auto child = std::make_unique<GameObject>(scene_, std::move(childName));
    child->parent_ = this;
    // Set directly, since nothing hangs below the new child yet; the default true would be wrong
    // under an inactive parent.
    child->activeInHierarchy_ = activeInHierarchy_;
    GameObject& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (!newParent) newParent = &scene_.root();
    // The root has no parent and stays where it is; a move to the current parent only changes the
    // draw order.
    if (newParent == parent_ || !parent_) {
        if (newParent == parent_) SetAsLastSibling();
        return;
    }
    for (const GameObject* o = newParent; o; o = o->parent_)
        if (o == this) return;  // cannot move an object under itself
    Vector3 world = transform_.position();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // Ownership is taken out of the slot before the erase, which would otherwise destroy this
    // object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    refreshHierarchy();
    if (worldPositionStays) transform_.setPosition(world);
    if (scene_.activated_ && scene_.buildDepth_ == 0 && activeInHierarchy()) scene_.wakeSubtree(*this);
}

void GameObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // With this object at A, [A, B, C] becomes [B, C, A]; the others keep their order.
    std::rotate(it, it + 1, siblings.end());
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    scene_.registerComponent(ref);
    // A component added to an object awaiting destruction is registered but not woken here, and
    // destroyed_ makes schedule ignore its timed calls.
    if (destroyPending_) {
        ref.destroyed_ = true;
        return;
    }
    if (scene_.activated_ && scene_.buildDepth_ == 0 && activeInHierarchy()) scene_.wake(ref);
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        // The first live child of that name is taken with no backtracking: if two are called "a"
        // and only the second holds "b", "a/b" gives nullptr.
        for (auto& c : current->children_)
            if (!c->destroyPending_ && c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::path() const {
    std::vector<const GameObject*> chain;
    // The root, having no parent, is left out, so its own path is empty.
    for (const GameObject* o = this; o && o->parent_; o = o->parent_) chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name;
    }
    return out;
}

void GameObject::Destroy() {
    if (destroyPending_ || !parent_) return;
    scene_.queueDestroy(*this);
}

}  // namespace engine
