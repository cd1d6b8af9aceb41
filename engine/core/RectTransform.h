// The transform every object has: a position relative to its parent, a scale, a rotation for drawing,
// and a rectangle (size around a pivot) for widgets. World positions are screen pixels, y up.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner_(owner) {}

    Vector3 localPosition{};           ///< offset from the parent's position, in the parent's units
    Vector2 localScale{1, 1};          ///< multiplies this object's size and its children's offsets
    float localRotation = 0;           ///< degrees, counter-clockwise; affects only how this object draws
    Vector2 size{};                    ///< width and height in local units (zero for non-widgets)
    Vector2 pivot{0.5f, 0.5f};         ///< where the position sits inside the rectangle (0..1)

    GameObject& gameObject() const { return owner_; }

    Vector3 position() const;          ///< world position
    void setPosition(Vector3 world);   ///< moves the object so its world position is `world`
    Vector2 lossyScale() const;        ///< product of the scales from the root down to here
    Rect worldRect() const;            ///< the rectangle in screen pixels
    /// Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners() const;
    /// Converts a screen point to this object's local units (relative to its position).
    Vector2 screenToLocal(Vector2 screen) const;

private:
    void world(Vector3& position, Vector2& scale) const;
    GameObject& owner_;
};

}  // namespace engine
