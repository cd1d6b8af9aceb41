// One dungeon treasure of the catalogue. A fighter's treasure list holds catalogue positions; the
// effect is chosen by 宝物编号, which differs from the position from position 2 on (number 2 is unused).
#pragma once

#include <string>

struct 梦境副本宝物类型 {
    std::string 宝物名称;
    bool 触发一次 = true;  ///< true until the one-time effect has been applied in this run
    int 宝物编号 = 0;      ///< selects the treasure's effect
    std::string 宝物描述;
};
