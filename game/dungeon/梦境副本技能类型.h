// One dungeon skill of a catalogue. A skill is named everywhere by its kind code (1 per second,
// 2 defence, 3 attack, 4 passive) and its index in that kind's catalogue.
#pragma once

#include <string>

struct 梦境副本技能类型 {
    std::string 技能名称;   ///< shown on cards, shop goods and in the viewer
    int 技能编号 = 0;       ///< key of the skill's level in a fighter's map; equals the entry's index
    bool 是否触发类 = false;  ///< catalogue data, read by no rule
    int 触发几率 = 0;       ///< percent, catalogue data, read by no rule
    std::string 技能描述;   ///< shown on cards, shop goods and in the viewer
};
