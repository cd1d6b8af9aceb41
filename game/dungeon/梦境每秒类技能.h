// The per-second dungeon skills (kind 1, nine entries): they act every second of a battle. Rebuilt with new entries at every run start.
#pragma once

#include <vector>

#include "game/dungeon/梦境副本技能类型.h"

struct 梦境每秒类技能 {
    static inline std::vector<梦境副本技能类型> 技能;

    /// Replaces the catalogue with fresh entries in number order.
    static void 构建();
};
