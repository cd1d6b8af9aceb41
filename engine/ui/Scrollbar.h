// A scroll bar: a value from 0 to 1 and a handle whose length is `size` of the bar. Vertical bars count
// from the bottom (1 is the top, the way a scroll view reports a list scrolled to its start). With
// `numberOfSteps` of 2 or more the value snaps to that many evenly spaced positions. A bar attached to
// a scroll view moves the view's content when its value changes, and follows the content when the
// view is dragged.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Range.h"

namespace engine {

class GameObject;
class ScrollRect;

class Scrollbar : public Range {
public:
    enum class Direction { LeftToRight, BottomToTop };

    ~Scrollbar() override;

    Direction direction = Direction::LeftToRight;
    GameObject* handleRect = nullptr;  ///< placed along the bar by value and size; optional
    int numberOfSteps = 0;             ///< 0 or 1: continuous

    float size() const { return size_; }
    /// Handle length as a share of the bar, clamped to 0..1.
    void setSize(float value);

    /// The player dragging the handle by `screenDelta` pixels.
    void dragBy(Vector2 screenDelta);

    void updateVisuals() override;

protected:
    float snap(float v) const override;
    void valueChanged() override;

private:
    friend class ScrollRect;
    bool vertical() const { return direction == Direction::BottomToTop; }

    float size_ = 0.2f;
    ScrollRect* scrollRect_ = nullptr;  ///< the view this bar drives, set by the view
};

}  // namespace engine
