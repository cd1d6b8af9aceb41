/*
 * Converts drags into value changes, and value plus size into a handle span, both measured on the
 * bar's world rectangle. A changed value is passed on to the attached scroll view.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

Scrollbar::~Scrollbar() {
    if (scrollRect_) scrollRect_->detach(*this);
}

void Scrollbar::setSize(float value) {
    // std::clamp would let a NaN through, so the old size is kept.
    if (std::isnan(value)) return;
    size_ = std::clamp(value, 0.0f, 1.0f);
    updateVisuals();
}

float Scrollbar::snap(float v) const {
    if (numberOfSteps < 2) return v;
    float steps = static_cast<float>(numberOfSteps - 1);
    // With 5 steps, 0.3 gives round(1.2) / 4 = 0.25.
    return std::round(v * steps) / steps;
}

void Scrollbar::dragBy(Vector2 screenDelta) {
    Rect track = transform().worldRect();
    float length = vertical() ? track.height : track.width;
    float movable = (1 - size_) * length;
    // A handle as long as the bar has no travel to divide by.
    if (movable <= 0) return;
    setValue(value() + (vertical() ? screenDelta.y : screenDelta.x) / movable);
}

void Scrollbar::updateVisuals() {
    if (!handleRect) return;
    Rect track = transform().worldRect();
    float length = vertical() ? track.height : track.width;
    float origin = vertical() ? track.y : track.x;
    float handle = size_ * length;
    placeSpan(*handleRect, vertical(), origin + value() * (length - handle), handle);
}

void Scrollbar::valueChanged() {
    if (scrollRect_) scrollRect_->scrollbarMoved(*this);
}

}  // namespace engine
