// The geometry both line drawers share: a straight line from a to b (positions in the nodes' common
// parent) is a rectangle at the midpoint, as long as the distance and turned by −α, α being the signed
// angle in degrees from a − b to the unit vector pointing left (counter-clockwise positive).
#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/RectTransform.h"

namespace 连线几何 {

inline void 摆放(engine::RectTransform& 线, engine::Vector2 a, engine::Vector2 b, float 线宽) {
    const engine::Vector2 v = a - b;
    const float D = std::sqrt(v.x * v.x + v.y * v.y);
    const float α = static_cast<float>(std::atan2(v.y, -v.x) * 180.0 / std::numbers::pi);
    线.localPosition = {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    线.size = {D, 线宽};
    线.localRotation = -α;
}

}  // namespace 连线几何
