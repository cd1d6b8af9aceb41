// The seventeen dungeon treasures, by position; every 触发一次 flag starts true. Rebuilt with new entries at every run start.
#pragma once

#include <vector>

#include "game/dungeon/梦境副本宝物类型.h"

struct 梦境宝物 {
    static inline std::vector<梦境副本宝物类型> 宝物;

    /// Replaces the catalogue with fresh entries in number order.
    static void 构建();
};
