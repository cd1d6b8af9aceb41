// Where a floating number goes: wholly inside the area it belongs to (the boss, a fighter's picture) for
// its whole rise, spread across and up that area so that numbers of quick hits do not sit on one line.
// The spread across comes from the caller's random draw (the same draw the game always made, so seeded
// runs repeat); the spread up comes from a fixed sequence, which draws nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace 飘字位置 {

/// The width `文本` takes at `字号`, estimated for a CJK font: ASCII characters 0.6 em, others 1 em.
float 估计宽度(std::string_view 文本, int 字号);

/// The centre at which a number of `大小` starts so that it stays inside `范围` while it rises `上升`
/// units; `横` and `纵` in [0, 1] choose its place from left to right and from low to high. A number
/// wider than the area is centred on it; one taller with its rise than the area starts at its bottom.
engine::Vector2 起点(const engine::Rect& 范围, engine::Vector2 大小, float 上升, float 横, float 纵);

/// The n-th value of the golden-ratio sequence in [0, 1): successive values lie far apart and every
/// stretch of them covers [0, 1) evenly.
float 错开(std::uint32_t n);

}  // namespace 飘字位置
