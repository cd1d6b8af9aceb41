// One entry of the hero skill catalogue: its number, name, chance, description and what it does when it
// fires. Heroes keep only the entry's number; the name and description are what the upgrade panel shows,
// the chance is the percentage the skill fires with after an attack.
#pragma once

#include <string>

/// Where a skill fires: the attacker's roster index, the damage of the hit that rolled it, and the extra
/// hit the fight deals for the attacker (it goes the whole road of damage but rolls no skills).
struct 技能场合 {
    int 数组下标 = 0;
    double 伤害 = 0;
    void (*额外伤害)(int 数组下标, double 伤害) = nullptr;
};

struct 技能类型 {
    std::string 技能名称;      ///< name shown to the player
    int 技能编号 = 0;          ///< number of the skill, equal to its index in the catalogue
    int 需要等级 = 0;          ///< level required (0 for every skill of the game)
    std::string 技能触发类型;  ///< trigger kind, "攻击触发类" for every skill of the game
    int 触发几率 = 0;          ///< chance in percent
    std::string 技能描述;      ///< description shown to the player
    void (*效果)(const 技能场合&) = nullptr;  ///< what the skill does when it fires
};
