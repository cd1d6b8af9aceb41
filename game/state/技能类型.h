// One entry of the hero skill catalogue. Heroes keep only the entry's number; the name and description
// are what the upgrade panel shows, the chance is the percentage the skill fires with after an attack.
#pragma once

#include <string>

struct 技能类型 {
    std::string 技能名称;      ///< name shown to the player
    int 技能编号 = 0;          ///< number of the skill, equal to its index in the catalogue
    int 需要等级 = 0;          ///< level required (0 for every skill of the game)
    std::string 技能触发类型;  ///< trigger kind, "攻击触发类" for every skill of the game
    int 触发几率 = 0;          ///< chance in percent
    std::string 技能描述;      ///< description shown to the player; the effects themselves are in jineng
};
