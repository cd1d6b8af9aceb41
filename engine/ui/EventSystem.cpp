#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

std::vector<EventSystem*>& live() {
    static std::vector<EventSystem*> systems;
    return systems;
}

struct Hit {
    const GameObject* object = nullptr;
    int order = -1;  ///< the layer order it was hit at (-1: no hit)
};

/// Topmost hit in the subtree of `o`, which is drawn at layer `order` unless a Layer on it says otherwise:
/// the highest order wins; within one order its children last to first, then `o` itself. A mask that
/// excludes the point and a group that lets the pointer through hide the whole subtree; an on-screen modal
/// layer takes the point itself when nothing of its subtree at its order does.
Hit hitIn(const GameObject& o, Vector2 p, int order) {
    if (!o.activeSelf() || o.destroyPending()) return {};
    const Layer* layer = nullptr;
    for (auto& c : o.components()) {
        if (!c->enabled) continue;
        if (dynamic_cast<const RectMask2D*>(c.get()) && !o.transform().worldRect().contains(p)) return {};
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && !g->blocksRaycasts) return {};
        if (auto* l = dynamic_cast<const Layer*>(c.get())) layer = l;
    }
    if (layer) order = layer->order;
    Hit best;
    auto& children = o.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Hit h = hitIn(**it, p, order); h.object && h.order > best.order) best = h;
    if (best.order < order)
        for (auto& c : o.components())
            if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled && g->raycastTarget && g->hitTest(p)) {
                best = {&o, order};
                break;
            }
    if (layer && layer->modal && best.order < order && Layer::onScreen(o)) best = {&o, order};
    return best;
}

/// The nearest object at or above `o` holding a button or a toggle.
GameObject* clickableAbove(GameObject* o) {
    for (; o; o = o->parent())
        if (o->GetComponent<Button>() || o->GetComponent<Toggle>()) return o;
    return nullptr;
}

bool clickWidget(GameObject& o) {
    if (auto* b = o.GetComponent<Button>()) return b->click();
    if (auto* t = o.GetComponent<Toggle>()) return t->click();
    return false;
}

}  // namespace

EventSystem::EventSystem() { live().push_back(this); }

EventSystem::~EventSystem() {
    std::erase(live(), this);
    if (instance == this) {
        instance = nullptr;
        Input::setPointerHandler(nullptr);
    }
}

void EventSystem::Awake() {
    instance = this;
    Input::setPointerHandler([this](const PointerEvent& e) { handle(e); });
}

// Only the instance owns the input: a newer event system that already took over stays installed.
void EventSystem::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    Input::setPointerHandler(nullptr);
}

void EventSystem::forget(const Component* widget) {
    for (EventSystem* s : live()) {
        if (s->scroll_ == widget) s->scroll_ = nullptr;
        if (s->range_ == widget) s->range_ = nullptr;
    }
}

GameObject* EventSystem::raycast(const Scene& scene, Vector2 screenPoint) {
    return const_cast<GameObject*>(hitIn(scene.root(), screenPoint, 0).object);
}

GameObject* EventSystem::raycast(Vector2 screenPoint) {
    const Scene* scene = nullptr;
    if (Engine* e = Engine::current()) scene = e->activeScene();
    if (!scene && instance) scene = &instance->gameObject().scene();
    return scene ? raycast(*scene, screenPoint) : nullptr;
}

bool EventSystem::click(GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyPending() || !CanvasGroup::allowsRaycasts(object)) return false;
    return clickWidget(object);
}

void EventSystem::tap(Vector2 screenPoint) {
    Input::sendPointer({PointerEvent::Type::Down, screenPoint});
    Input::sendPointer({PointerEvent::Type::Up, screenPoint});
}

void EventSystem::drag(Vector2 from, Vector2 to) {
    Input::sendPointer({PointerEvent::Type::Down, from});
    Input::sendPointer({PointerEvent::Type::Move, to});
    Input::sendPointer({PointerEvent::Type::Up, to});
}

void EventSystem::handle(const PointerEvent& event) {
    switch (event.type) {
        case PointerEvent::Type::Down: press(event.position); break;
        case PointerEvent::Type::Move: move(event.position); break;
        case PointerEvent::Type::Up: release(event.position); break;
        case PointerEvent::Type::Wheel: wheel(event.position, event.wheel); break;
    }
}

void EventSystem::reset() {
    pressed_ = dragging_ = false;
    pressScene_ = nullptr;
    pressClickId_ = 0;
    scroll_ = nullptr;
    range_ = nullptr;
}

void EventSystem::press(Vector2 p) {
    reset();
    pressed_ = true;
    pressPoint_ = lastPoint_ = p;
    const Scene& scene = gameObject().scene();
    GameObject* target = raycast(scene, p);
    if (!target) return;
    pressScene_ = &scene;
    if (GameObject* c = clickableAbove(target)) pressClickId_ = c->id();
    // The nearest draggable widget above the target takes the drag; a slider or bar that refuses input
    // still keeps it from the scroll view behind.
    for (GameObject* o = target; o; o = o->parent()) {
        if (auto* r = o->GetComponent<Range>()) {
            if (r->IsInteractable()) {
                range_ = r;
                dragging_ = true;
                if (auto* s = dynamic_cast<Slider*>(r)) s->setValueFromScreenPoint(p);
            }
            return;
        }
        if (auto* s = o->GetComponent<ScrollRect>(); s && s->isActiveAndEnabled()) {
            scroll_ = s;
            return;
        }
    }
}

void EventSystem::move(Vector2 p) {
    if (!pressed_) return;
    if (range_) {
        if (auto* s = dynamic_cast<Slider*>(range_))
            s->setValueFromScreenPoint(p);
        else if (auto* b = dynamic_cast<Scrollbar*>(range_))
            b->dragBy(p - lastPoint_);
        lastPoint_ = p;
        return;
    }
    if (!scroll_) return;
    if (!dragging_) {
        Vector2 d = p - pressPoint_;
        if (std::hypot(d.x, d.y) <= dragThreshold) return;
        dragging_ = true;
    }
    scroll_->scrollBy(p - lastPoint_);
    lastPoint_ = p;
}

void EventSystem::release(Vector2 p) {
    if (!pressed_) return;
    move(p);
    bool click = !dragging_ && pressClickId_ != 0;
    const Scene* scene = pressScene_;
    std::size_t id = pressClickId_;
    reset();
    if (!click || scene != &gameObject().scene()) return;
    GameObject* target = raycast(*scene, p);
    GameObject* c = clickableAbove(target);
    if (c && c->id() == id) clickWidget(*c);
}

void EventSystem::wheel(Vector2 p, float steps) {
    GameObject* target = raycast(gameObject().scene(), p);
    if (!target) return;
    if (auto* s = target->GetComponentInParent<ScrollRect>(); s && s->isActiveAndEnabled()) s->scrollWheel(steps);
}

}  // namespace engine
