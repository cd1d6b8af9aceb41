#include "engine/ui/Range.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Range::~Range() { EventSystem::forget(this); }

void Range::set(float v, bool notify) {
    if (std::isnan(v)) return;
    float lo = std::min(min_, max_);
    float hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    v = snap(v);
    bool changed = v != value_;
    value_ = v;
    if (Screen::watched()) updateVisuals();  // where nobody watches, the fill and handle stay put
    if (!changed) return;
    valueChanged();
    if (notify) onValueChanged.Invoke(value_);
}

float Range::normalizedValue() const {
    if (max_ == min_) return 0;
    return (value_ - min_) / (max_ - min_);
}

void Range::setNormalizedValue(float n) {
    if (std::isnan(n)) return;
    setValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f));
}

void Range::setLimits(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) return;
    min_ = minValue;
    max_ = maxValue;
    setValue(value_);
}

void Range::setWholeNumbersFlag(bool whole) {
    wholeNumbers_ = whole;
    setValue(value_);
}

void Range::placeSpan(GameObject& target, bool vertical, float start, float length) {
    RectTransform& t = target.transform();
    Vector2 scale = t.lossyScale();
    float s = std::fabs(vertical ? scale.y : scale.x);
    if (s == 0) return;
    length = std::max(length, 0.0f);
    Vector3 p = t.position();
    if (vertical) {
        t.size.y = length / s;
        // Start 100, length 50, pivot 0.5 and scale 2 give size 25 and position 125.
        p.y = start + t.pivot.y * length;
    } else {
        t.size.x = length / s;
        p.x = start + t.pivot.x * length;
    }
    t.setPosition(p);
}

}  // namespace engine
