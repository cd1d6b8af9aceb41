/*
 * Derives world positions, scales and rectangles from the local fields by climbing the parent
 * chain. The queries share one recursive walk and cache nothing, so a changed field shows at once
 * and each call costs the object's depth. Rotation plays no part in them.
 */
#include "engine/core/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

/// World position and scale in one walk from the root down.
void RectTransform::world(Vector3& position, Vector2& scale) const {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        position = localPosition;
        scale = localScale;
        return;
    }
    parent->transform().world(position, scale);
    // Here scale is still the parent's, so position must come first: parent at 100 with scale 2,
    // offset 10, gives 120.
    position = {position.x + localPosition.x * scale.x, position.y + localPosition.y * scale.y,
                position.z + localPosition.z};
    scale = {scale.x * localScale.x, scale.y * localScale.y};
}

Vector3 RectTransform::position() const {
    Vector3 p;
    Vector2 s;
    world(p, s);
    return p;
}

void RectTransform::setPosition(Vector3 world) {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        localPosition = world;
        return;
    }
    Vector3 base;
    Vector2 s;
    parent->transform().world(base, s);
    // Undoes the walk with the parent's scale; an axis scaled to 0 cannot be inverted and gets
    // offset 0.
    localPosition = {s.x != 0 ? (world.x - base.x) / s.x : 0, s.y != 0 ? (world.y - base.y) / s.y : 0,
                     world.z - base.z};
}

Vector2 RectTransform::lossyScale() const {
    Vector3 p;
    Vector2 s;
    world(p, s);
    return s;
}

Rect RectTransform::worldRect() const {
    Vector3 p;
    Vector2 s;
    world(p, s);
    // A mirrored (negative) scale still gives a non-negative size, which Rect::contains needs.
    float w = size.x * std::fabs(s.x);
    float h = size.y * std::fabs(s.y);
    return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    Rect r = worldRect();
    float z = position().z;
    return {Vector3{r.x, r.y, z}, Vector3{r.x, r.y + r.height, z}, Vector3{r.x + r.width, r.y + r.height, z},
            Vector3{r.x + r.width, r.y, z}};
}

Vector2 RectTransform::screenToLocal(Vector2 screen) const {
    Vector3 p;
    Vector2 s;
    world(p, s);
    // Divides by this object's own scale too, unlike setPosition.
    return {s.x != 0 ? (screen.x - p.x) / s.x : 0, s.y != 0 ? (screen.y - p.y) / s.y : 0};
}

}  // namespace engine
