#include "engine/core/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Vector3 RectTransform::position() const {
    const GameObject* parent = owner_.parent();
    if (!parent) return localPosition;
    const RectTransform& p = parent->transform();
    Vector3 base = p.position();
    Vector2 s = p.lossyScale();
    return {base.x + localPosition.x * s.x, base.y + localPosition.y * s.y, base.z + localPosition.z};
}

void RectTransform::setPosition(Vector3 world) {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        localPosition = world;
        return;
    }
    const RectTransform& p = parent->transform();
    Vector3 base = p.position();
    Vector2 s = p.lossyScale();
    localPosition = {s.x != 0 ? (world.x - base.x) / s.x : 0, s.y != 0 ? (world.y - base.y) / s.y : 0,
                     world.z - base.z};
}

Vector2 RectTransform::lossyScale() const {
    const GameObject* parent = owner_.parent();
    if (!parent) return localScale;
    Vector2 s = parent->transform().lossyScale();
    return {s.x * localScale.x, s.y * localScale.y};
}

Rect RectTransform::worldRect() const {
    Vector3 p = position();
    Vector2 s = lossyScale();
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
    Vector3 p = position();
    Vector2 s = lossyScale();
    return {s.x != 0 ? (screen.x - p.x) / s.x : 0, s.y != 0 ? (screen.y - p.y) / s.y : 0};
}

}  // namespace engine
