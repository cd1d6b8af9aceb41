// Shared value behaviour of sliders and scroll bars: a value kept inside [min, max], optionally whole,
// with handlers called when it changes. Setting a value outside the limits stores the nearest limit;
// a NaN is refused and leaves the value as it was.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;

class Range : public Selectable {
public:
    ~Range() override;

    Event<float> onValueChanged;  ///< called with the new value after a change

    float value() const { return value_; }
    /// Stores the value clamped (and rounded for whole numbers); handlers run only if it changed.
    void setValue(float v) { set(v, true); }
    void SetValueWithoutNotify(float v) { set(v, false); }

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }

    /// The value as a share of the way from min to max (0 when the limits are equal).
    float normalizedValue() const;
    void setNormalizedValue(float n);

    /// Brings the attached rectangles (fill, handle) in line with the value (setting a value does not
    /// where nobody watches the screen).
    virtual void updateVisuals() {}

    void Awake() override { updateVisuals(); }

protected:
    /// Changes the limits and re-clamps the value (with handlers if it moves).
    void setLimits(float minValue, float maxValue);
    void setWholeNumbersFlag(bool whole);
    /// Extra snapping of a clamped value (a scroll bar's steps).
    virtual float snap(float v) const { return v; }
    /// Runs after the stored value changed, before the handlers.
    virtual void valueChanged() {}

    /// Places `target` so that it covers [start, start + length] in screen pixels along one axis (x, or
    /// y when `vertical`), keeping its other axis, whatever its pivot and scale.
    static void placeSpan(GameObject& target, bool vertical, float start, float length);

private:
    void set(float v, bool notify);

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
};

}  // namespace engine
