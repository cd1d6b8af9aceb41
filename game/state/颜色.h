// The game's named colours. Their channels are written on a 0..255 scale while widget colours use 0..1,
// so every non-zero channel draws at full intensity (橙色 draws like 黄色, 紫色 like full magenta). The
// values are kept as the game writes them; engine::Color::clamped() gives what is drawn.
#pragma once

#include <array>

#include "engine/ui/Color.h"

struct 颜色 {
    static constexpr engine::Color 黑色{0, 0, 0, 255};
    static constexpr engine::Color 白色{255, 255, 255, 255};
    static constexpr engine::Color 绿色{0, 255, 0, 255};
    static constexpr engine::Color 蓝色{0, 0, 255, 255};
    static constexpr engine::Color 紫色{255, 0, 255, 255};
    static constexpr engine::Color 黄色{255, 255, 0, 255};
    static constexpr engine::Color 红色{255, 0, 0, 255};
    static constexpr engine::Color 橙色{255, 163, 0, 255};
    static constexpr engine::Color 青色{0, 255, 255, 255};

    /// Seven colours in the game's order: 红色, 绿色, 橙色, 蓝色, 紫色, 黄色, 青色.
    static constexpr std::array<engine::Color, 7> 颜色数组{红色, 绿色, 橙色, 蓝色, 紫色, 黄色, 青色};
};
