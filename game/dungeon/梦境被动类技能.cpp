#include "game/dungeon/梦境被动类技能.h"

#include "game/dungeon/梦境技能效果.h"

using namespace 梦境技能效果;

void 梦境被动类技能::构建() {
    技能 = {
        {"治疗之心", 0, false, 100, "增加【该技能等级*20】的治疗量(战斗中所有回复额外增加[治疗量]点的数值)",
         [](ZhanDou&, 副本角色& O, 副本角色&, double L) { return 加(O.治疗加成, static_cast<int>(20 * L)); }},
        {"伤害减免", 1, false, 100, "战斗中受到的所有伤害减少【2*技能等级】%的伤害",
         // in single precision
         [](ZhanDou&, 副本角色& O, 副本角色&, double L) { return 加(O.减伤百分比, static_cast<float>(L) / 100.0f * 2.0f); }},
        {"生命增加", 2, false, 100, "进入战斗后增加【技能等级*150】的生命值",
         [](ZhanDou&, 副本角色& O, 副本角色&, double L) { return 加生命(O, 150 * L); }},
        {"攻击增加", 3, false, 100, "进入战斗后增加【技能等级*30】的攻击力",
         [](ZhanDou&, 副本角色& O, 副本角色&, double L) { return 加(O.攻击力, 30 * L); }},
        {"防御增加", 4, false, 100, "进入战斗后增加【技能等级*15】的防御力",
         [](ZhanDou&, 副本角色& O, 副本角色&, double L) { return 加(O.防御力, 15 * L); }},
    };
}
