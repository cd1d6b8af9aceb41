// A scroll view: a content rectangle moved inside a viewport rectangle by dragging, the wheel or an
// attached scroll bar, and kept inside it (no overshoot, no inertia). Positions are read and set as
// shares of the scrollable distance: horizontally 0 is the content's left edge at the viewport's left
// edge, vertically 1 is the content's top at the viewport's top and 0 its bottom at the bottom. Along
// an axis where the content is no larger than the viewport nothing moves. The content's size must be
// set (in its RectTransform) to the extent of what it holds.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Scrollbar;

class ScrollRect : public Component {
public:
    ~ScrollRect() override;

    GameObject* content = nullptr;   ///< the moving rectangle
    GameObject* viewport = nullptr;  ///< the visible window; nullptr: this object's rectangle
    bool horizontal = true;          ///< the player may move the content sideways
    bool vertical = true;            ///< the player may move the content up and down
    float scrollSensitivity = 100;   ///< content pixels per wheel step

    Scrollbar* verticalScrollbar() const { return bars_[1]; }
    Scrollbar* horizontalScrollbar() const { return bars_[0]; }
    /// Attaches a bar (nullptr detaches): the bar turns bottom-to-top and takes the view's position.
    void setVerticalScrollbar(Scrollbar* bar) { attach(1, bar); }
    void setHorizontalScrollbar(Scrollbar* bar) { attach(0, bar); }

    Vector2 normalizedPosition() const { return {position(0), position(1)}; }
    void setNormalizedPosition(Vector2 n);
    float horizontalNormalizedPosition() const { return position(0); }
    float verticalNormalizedPosition() const { return position(1); }
    void setHorizontalNormalizedPosition(float n) { setPosition(0, n); }
    void setVerticalNormalizedPosition(float n) { setPosition(1, n); }

    /// Moves the content by `delta` screen pixels along the axes the player may move, within bounds.
    void scrollBy(Vector2 delta);
    /// The player turning the wheel by `steps` (positive: towards the start of the list).
    void scrollWheel(float steps);

    void Awake() override { syncBars(); }
    /// Keeps the content in bounds and the bars in line when the content changes size (not where
    /// nobody watches the screen).
    void Update() override;

private:
    friend class Scrollbar;
    void attach(int axis, Scrollbar* bar);
    void detach(Scrollbar& bar);
    void scrollbarMoved(Scrollbar& bar);
    Rect viewRect() const;
    float position(int axis) const;
    void setPosition(int axis, float n);
    void moveContent(int axis, float delta);
    void syncBars();

    Scrollbar* bars_[2] = {nullptr, nullptr};  ///< horizontal, vertical
    bool syncing_ = false;                     ///< set while the view writes its bars

    /// Everything the frame's clamping and bar sync read and write; equal to the last frame's, they
    /// would change nothing, so Update skips them (an idle list costs a few rectangles a frame).
    struct Seen {
        GameObject* content = nullptr;
        bool horizontal = false, vertical = false;
        Rect view, box;
        Scrollbar* bars[2] = {nullptr, nullptr};
        Rect barRects[2];
        float barValues[2] = {0, 0}, barSizes[2] = {0, 0};
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    Seen seen() const;
    std::optional<Seen> lastSeen_;
};

}  // namespace engine
