#include "game/dungeon/梦境攻击类技能.h"

#include "engine/core/Random.h"
#include "game/dungeon/梦境技能效果.h"

namespace {

/// The owner's attack at level `L`, with its attack bonus.
double 攻击(const 副本角色& P, double L) { return P.攻击力 * L * (1 + P.增加攻击力百分比); }

}  // namespace

using namespace 梦境技能效果;

void 梦境攻击类技能::构建() {
    技能 = {
        {"致命一击", 0, true, 10, "每次攻击有10%的几率额外造成【攻击力x技能等级】的伤害。",
         // 10 % of the attacks, without the attack multiplier
         [](ZhanDou& 战, 副本角色& P, 副本角色& Q, double L) {
             if (engine::Random::Range(0, 100) > 9) return false;
             战.扣除生命值(P, Q, 攻击(P, L), 技能伤害);
             return true;
         }},
        {"梦境之力", 1, true, 100, "每次攻击额外附加【魂力20%x技能等级】的伤害",
         [](ZhanDou& 战, 副本角色& P, 副本角色& Q, double L) { return 伤(战, P, Q, P.魂力 * 0.2 * L); }},
        {"枯木逢春", 2, true, 100, "每次攻击恢复【技能等级x50】点的生命值",
         [](ZhanDou& 战, 副本角色& P, 副本角色&, double L) { return 回(战, P, 50 * L); }},
        {"双生毒牙", 3, true, 100, "每次攻击会叠加【技能等级x3】层毒素(毒素:每秒会造成毒素层数的伤害)",
         [](ZhanDou&, 副本角色&, 副本角色& Q, double L) { return 加(Q.毒层数, static_cast<int>(3 * L)); }},
        {"毒素爆发", 4, true, 10, "每次攻击会引爆毒素，造成【20%毒素x技能等级】的伤害",
         [](ZhanDou& 战, 副本角色& P, 副本角色& Q, double L) { return 伤(战, P, Q, Q.毒层数 * 0.2 * L); }},
        {"生命之力", 5, true, 100, "每次攻击额外造成【1%最大生命值x技能等级】的伤害",
         [](ZhanDou& 战, 副本角色& P, 副本角色& Q, double L) { return 伤(战, P, Q, P.最大生命值 * 0.01 * L); }},
        {"生命叠加", 6, true, 100, "每次攻击会增加【技能等级x10】当局最大生命值",
         [](ZhanDou&, 副本角色& P, 副本角色&, double L) { return 加生命(P, 10 * L); }},
        {"攻击叠加", 7, true, 50, "每次攻击增加【技能等级x1】的当局攻击力",
         [](ZhanDou&, 副本角色& P, 副本角色&, double L) { return 加(P.攻击力, L); }},
        {"防御叠加", 8, true, 25, "每次攻击增加【技能等级】的当局防御力",
         [](ZhanDou&, 副本角色& P, 副本角色&, double L) { return 加(P.防御力, L); }},
        {"附加伤害", 9, false, 100, "每次攻击增加造成【10%攻击力x技能等级】的伤害",
         [](ZhanDou& 战, 副本角色& P, 副本角色& Q, double L) { return 伤(战, P, Q, 攻击(P, L) * 0.1); }},
        {"生命吸血", 10, false, 100, "每次攻击回复【10%攻击力x技能等级】的当前生命值",
         [](ZhanDou& 战, 副本角色& P, 副本角色&, double L) { return 回(战, P, 攻击(P, L) * 0.1); }},
    };
}
