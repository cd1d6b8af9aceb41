// One entry of the boss screen's damage tally (memory only, never saved).
#pragma once

#include <string>

struct 伤害计算 {
    std::string 名字;   ///< hero name
    double 伤害 = 0;    ///< accumulated damage
};
