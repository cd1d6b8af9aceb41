#include "game/dungeon/梦境防御类技能.h"

#include "game/dungeon/梦境技能效果.h"

using namespace 梦境技能效果;

void 梦境防御类技能::构建() {
    技能 = {
        {"来打我啊", 0, false, 100, "受到攻击伤害会反弹【最大生命值1%x技能等级】的伤害",
         [](ZhanDou& 战, 副本角色& O, 副本角色& A, double L) { return 伤(战, O, A, O.最大生命值 * 0.01 * L); }},
        {"角质层", 1, false, 100, "受到攻击伤害时会增加【技能等级x2】的当局防御力",
         [](ZhanDou&, 副本角色& O, 副本角色&, double L) { return 加(O.防御力, 2 * L); }},
        {"尖刺护甲", 2, false, 100, "受到攻击会反弹【防御值50%x技能等级】的伤害",
         [](ZhanDou& 战, 副本角色& O, 副本角色& A, double L) {
             return 伤(战, O, A, (1 + O.增加防御力百分比) * O.防御力 * 0.5 * L);
         }},
        {"你手痛嘛", 3, false, 100, "受到攻击伤害会反弹【敌方攻击力10%x技能等级】的伤害",
         [](ZhanDou& 战, 副本角色& O, 副本角色& A, double L) {
             return 伤(战, O, A, (1 + A.增加攻击力百分比) * A.攻击力 * 0.1 * L);
         }},
        {"浴血奋战", 4, false, 100, "受到攻击伤害时会提升【技能等级x3】的攻击力",
         [](ZhanDou&, 副本角色& O, 副本角色&, double L) { return 加(O.攻击力, 3 * L); }},
        {"远古血统", 5, false, 100, "受到攻击伤害时提升【技能等级x30】的生命上限",
         [](ZhanDou&, 副本角色& O, 副本角色&, double L) { return 加生命(O, 30 * L); }},
    };
}
