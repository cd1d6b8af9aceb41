#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
float minOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float lengthOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

ScrollRect::~ScrollRect() {
    for (Scrollbar* bar : bars_)
        if (bar) bar->scrollRect_ = nullptr;
    EventSystem::forget(this);
}

Rect ScrollRect::viewRect() const {
    return (viewport ? viewport->transform() : transform()).worldRect();
}

void ScrollRect::attach(int axis, Scrollbar* bar) {
    if (bars_[axis] == bar) return;
    if (bars_[axis]) bars_[axis]->scrollRect_ = nullptr;
    // Frees the bar from its present owner before linking it. If that owner is this object, the
    // bar is moving between axes and detach empties its old slot.
    if (bar && bar->scrollRect_) bar->scrollRect_->detach(*bar);
    bars_[axis] = bar;
    if (!bar) return;
    bar->scrollRect_ = this;
    bar->direction = axis == 1 ? Scrollbar::Direction::BottomToTop : Scrollbar::Direction::LeftToRight;
    syncBars();
}

void ScrollRect::detach(Scrollbar& bar) {
    for (Scrollbar*& b : bars_)
        if (b == &bar) b = nullptr;
    bar.scrollRect_ = nullptr;
}

// A content no larger than the viewport reports 1 when it lies below the viewport's lower edge and 0
// otherwise, so a short list at the top of its view reads as the start.
float ScrollRect::position(int axis) const {
    if (!content) return 0;
    Rect view = viewRect();
    Rect box = content->transform().worldRect();
    float range = lengthOf(box, axis) - lengthOf(view, axis);
    float offset = minOf(view, axis) - minOf(box, axis);
    if (range <= 0) return offset > 0 ? 1.0f : 0.0f;
    // With a view of length 100 at 0 and content of length 300 at -50, range is 200 and offset 50,
    // giving 0.25. The result is not clamped, so content outside its limits reads below 0 or above
    // 1.
    return offset / range;
}

// `content` must be set; callers check it. A zero delta leaves the transform untouched.
void ScrollRect::moveContent(int axis, float delta) {
    if (delta == 0) return;
    RectTransform& t = content->transform();
    Vector3 p = t.position();
    (axis == 0 ? p.x : p.y) += delta;
    t.setPosition(p);
}

void ScrollRect::setPosition(int axis, float n) {
    // NaN has to be stopped here because std::clamp would pass it on into the position. The bars
    // are still synced afterwards, which returns them to where the content really is.
    if (content && !std::isnan(n)) {
        Rect view = viewRect();
        Rect box = content->transform().worldRect();
        float range = lengthOf(box, axis) - lengthOf(view, axis);
        if (range > 0) {
            // The inverse of position: for a view at 0 and a range of 200, 0.25 puts the content's
            // lower edge at -50.
            float wanted = minOf(view, axis) - std::clamp(n, 0.0f, 1.0f) * range;
            moveContent(axis, wanted - minOf(box, axis));
        }
    }
    syncBars();
}

void ScrollRect::setNormalizedPosition(Vector2 n) {
    setPosition(0, n.x);
    setPosition(1, n.y);
}

void ScrollRect::scrollBy(Vector2 delta) {
    if (content) {
        const bool allowed[2] = {horizontal, vertical};
        const float d[2] = {delta.x, delta.y};
        for (int axis = 0; axis < 2; ++axis) {
            Rect view = viewRect();
            Rect box = content->transform().worldRect();
            float range = lengthOf(box, axis) - lengthOf(view, axis);
            if (range <= 0) continue;
            float lowest = minOf(view, axis) - range;  // content's far edge at the viewport's far edge
            float highest = minOf(view, axis);
            float now = minOf(box, axis);
            // A disabled axis gets no shift but is still clamped, so scrollBy({}) pulls stray
            // content back. With limits -200 and 0, content at -190 moved by -30 stops at -200.
            float wanted = std::clamp(now + (allowed[axis] ? d[axis] : 0.0f), lowest, highest);
            moveContent(axis, wanted - now);
        }
    }
    syncBars();
}

ScrollRect::Seen ScrollRect::seen() const {
    Seen s;
    s.content = content;
    s.horizontal = horizontal;
    s.vertical = vertical;
    s.view = viewRect();
    if (content) s.box = content->transform().worldRect();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars_[axis];
        s.bars[axis] = bar;
        if (!bar) continue;
        s.barRects[axis] = bar->transform().worldRect();
        s.barValues[axis] = bar->value();
        s.barSizes[axis] = bar->size();
    }
    return s;
}

void ScrollRect::Update() {
    if (!Screen::watched()) return Component::Update();  // nobody sees where the content lies
    if (lastSeen_ && *lastSeen_ == seen()) return;
    scrollBy({});
    lastSeen_ = seen();
}

void ScrollRect::scrollWheel(float steps) {
    // With a sensitivity of 20, two steps move the content by -40 in y or, when vertical scrolling
    // is off, by +40 in x.
    float pixels = -steps * scrollSensitivity;
    scrollBy(vertical ? Vector2{0, pixels} : Vector2{-pixels, 0});
}

void ScrollRect::syncBars() {
    if (syncing_ || !content) return;
    syncing_ = true;
    Rect view = viewRect();
    Rect box = content->transform().worldRect();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars_[axis];
        if (!bar) continue;
        float length = lengthOf(box, axis);
        // The visible share of the content: a view of 100 over content of 400 gives 0.25. Content
        // without length gives a full bar instead of a division by zero.
        bar->setSize(length > 0 ? std::clamp(lengthOf(view, axis) / length, 0.0f, 1.0f) : 1.0f);
        bar->setValue(position(axis));
    }
    syncing_ = false;
}

void ScrollRect::scrollbarMoved(Scrollbar& bar) {
    if (syncing_) return;
    int axis = &bar == bars_[1] ? 1 : 0;
    // Makes the syncBars call at the end of setPosition return at once, so the bar being moved is
    // not written back to.
    syncing_ = true;
    setPosition(axis, bar.value());
    syncing_ = false;
}

}  // namespace engine
