// The passive dungeon skills (kind 4, five entries): they act once when a battle starts. Rebuilt with new entries at every run start.
#pragma once

#include <vector>

#include "game/dungeon/梦境副本技能类型.h"

struct 梦境被动类技能 {
    static inline std::vector<梦境副本技能类型> 技能;

    /// Replaces the catalogue with fresh entries in number order.
    static void 构建();
};
