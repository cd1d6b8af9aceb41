// The hero skill catalogue: 26 fixed entries, a hero's skill numbers are indices into it.
#pragma once

#include <vector>

#include "game/state/技能类型.h"

struct 全局技能 {
    /// The catalogue; entry i has 技能编号 i. Empty until 技能初始化 has run.
    static inline std::vector<技能类型> 技能;

    /// Builds the 26 entries in number order and replaces 技能 with them. The save store calls this when
    /// it wakes, before it loads or creates the save, so loaded skill numbers resolve at once.
    static void 技能初始化();
};
