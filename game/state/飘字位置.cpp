#include "game/state/飘字位置.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"

namespace 飘字位置 {

float 估计宽度(std::string_view 文本, int 字号) {
    float 宽 = 0;
    for (std::size_t i = 0; i < 文本.size();) 宽 += engine::utf8::next(文本, i) < 0x80 ? 0.6f : 1.0f;
    return 宽 * static_cast<float>(字号);
}

engine::Vector2 起点(const engine::Rect& 范围, engine::Vector2 大小, float 上升, float 横, float 纵) {
    auto 在 = [](float 起, float 长, float 占, float 比) {
        const float 余 = 长 - 占;
        if (余 <= 0) return 起 + 长 / 2;
        return 起 + 占 / 2 + 余 * std::clamp(比, 0.0f, 1.0f);
    };
    // Along the height, the rise comes off the top: the number starts low enough to end inside.
    const float 可用高 = std::max(范围.height - std::max(上升, 0.0f), 大小.y);
    return {在(范围.x, 范围.width, 大小.x, 横), 在(范围.y, 可用高, 大小.y, 纵)};
}

float 错开(std::uint32_t n) {
    const double v = static_cast<double>(n) * 0.6180339887498949;
    return static_cast<float>(v - std::floor(v));
}

}  // namespace 飘字位置
