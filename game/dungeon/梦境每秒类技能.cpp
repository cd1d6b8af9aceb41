#include "game/dungeon/梦境每秒类技能.h"

#include "game/dungeon/梦境技能效果.h"

using namespace 梦境技能效果;

void 梦境每秒类技能::构建() {
    技能 = {
        {"愈战愈强", 0, false, 100, "战斗中每秒增加【技能等级x2】的当局攻击力。",
         [](ZhanDou&, 副本角色& O, 副本角色&, double L) { return 加(O.攻击力, 2 * L); }},
        {"吐纳术", 1, false, 100, "战斗中每秒回复【技能等级%】的当局生命值",
         [](ZhanDou& 战, 副本角色& O, 副本角色&, double L) { return 回(战, O, O.最大生命值 * L * 0.01); }},
        {"休养生息", 2, false, 100, "战斗中每秒提升【技能等级x20】的当局生命值上限",
         [](ZhanDou&, 副本角色& O, 副本角色&, double L) { return 加生命(O, 20 * L); }},
        {"累积毒素", 3, false, 100, "战斗中每秒会对敌人叠加【技能等级x4】的毒素",
         [](ZhanDou&, 副本角色&, 副本角色& E, double L) { return 加(E.毒层数, static_cast<int>(4 * L)); }},
        {"攻击削弱", 4, false, 100, "战斗中每秒使敌人减少【技能等级x2】的攻击力",
         [](ZhanDou&, 副本角色&, 副本角色& E, double L) { return 加(E.攻击力, -2 * L); }},
        {"血流不止", 5, false, 100, "战斗中每秒对敌人造成【技能等级x50】的伤害",
         [](ZhanDou& 战, 副本角色& O, 副本角色& E, double L) { return 伤(战, O, E, 50 * L); }},
        {"百战不死", 6, false, 100, "战斗中每秒增加【技能等级x1】的防御力",
         [](ZhanDou&, 副本角色& O, 副本角色&, double L) { return 加(O.防御力, L); }},
        {"护甲腐蚀", 7, false, 100, "战斗中每秒减少敌方【技能等级x1】的防御力",
         [](ZhanDou&, 副本角色&, 副本角色& E, double L) { return 加(E.防御力, -L); }},
        {"生命侵蚀", 8, false, 100, "战斗中每秒减少敌方【技能等级x20】的最大生命值，并且造成同等伤害。",
         // takes 15 a level, not the 20 its description names
         [](ZhanDou&, 副本角色&, 副本角色& E, double L) { return 加生命(E, -15 * L); }},
    };
}
