// One dungeon skill of a catalogue: its number, name, description and what it does in battle. A skill is
// named everywhere by its kind code (1 per second, 2 defence, 3 attack, 4 passive) and its index in that
// kind's catalogue.
#pragma once

#include <string>

class ZhanDou;
class 副本角色;

struct 梦境副本技能类型 {
    std::string 技能名称;   ///< shown on cards, shop goods and in the viewer
    int 技能编号 = 0;       ///< key of the skill's level in a fighter's map; equals the entry's index
    bool 是否触发类 = false;  ///< catalogue data, read by no rule
    int 触发几率 = 0;       ///< percent, catalogue data, read by no rule
    std::string 技能描述;   ///< shown on cards, shop goods and in the viewer
    /// What the skill does at its kind's moment of `战斗`, at level `L`, for its owner `主` against `对`;
    /// false when it did not fire (a lost draw). Damage goes through the damage rule as skill damage;
    /// "+=" effects change the field directly, with no number shown and no check for a fallen fighter.
    bool (*效果)(ZhanDou& 战斗, 副本角色& 主, 副本角色& 对, double L) = nullptr;
};
