// The attack dungeon skills (kind 3, eleven entries): they act on each normal attack their owner makes. Rebuilt with new entries at every run start.
#pragma once

#include <vector>

#include "game/dungeon/梦境副本技能类型.h"

struct 梦境攻击类技能 {
    static inline std::vector<梦境副本技能类型> 技能;

    /// Replaces the catalogue with fresh entries in number order.
    static void 构建();
};
