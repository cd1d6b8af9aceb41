#include "game/state/全局技能.h"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "game/state/全局数据.h"
#include "game/state/封顶.h"

namespace {

// Every skill of the game needs no level and fires after an attack.
技能类型 条目(int 编号, std::string 名称, int 几率, std::string 描述, void (*效果)(const 技能场合&)) {
    return {std::move(名称), 编号, 0, "攻击触发类", 几率, std::move(描述), 效果};
}

/// The attacker, or null for an index outside the roster.
角色* 英雄(const 技能场合& 场) {
    auto& 名单 = 全局数据::数据.角色;
    if (场.数组下标 < 0 || static_cast<std::size_t>(场.数组下标) >= 名单.size()) return nullptr;
    return &名单[static_cast<std::size_t>(场.数组下标)];
}

/// A chaos-qi hit: only while the stock is above 0 (an empty stock deals no hit at all, not a hit of 0).
void 混沌之气伤害(const 技能场合& 场, double 数量, double 倍数) {
    if (数量 > 0) 场.额外伤害(场.数组下标, 数量 * 倍数);
}

}  // namespace

// Rebuilds the whole table, so a second call (a second start in one process) gives fresh entries.
void 全局技能::技能初始化() {
    技能 = {
        条目(0, "天命之人", 100, "点击BOSS可以触发一次攻击,攻击增加【成长值】点攻击力。",
             [](const 技能场合& 场) {
                 if (角色* h = 英雄(场)) h->攻击力 += h->成长值;
             }),
        条目(1, "愈战愈强", 100, "攻击增加【攻击力等级】点攻击力。",
             [](const 技能场合& 场) {
                 if (角色* h = 英雄(场)) h->攻击力 += h->攻击力等级;
             }),
        条目(2, "致命一击", 10, "攻击时有10%的几率造成10倍攻击力的额外伤害。",
             [](const 技能场合& 场) { 场.额外伤害(场.数组下标, 场.伤害 * 10); }),
        条目(3, "附加伤害", 100, "攻击时额外附加当前攻击力100%的额外伤害。",
             [](const 技能场合& 场) { 场.额外伤害(场.数组下标, 场.伤害); }),
        条目(4, "愈战愈勇", 100, "攻击增加【攻击速度等级x10】的攻击力。",
             [](const 技能场合& 场) {
                 if (角色* h = 英雄(场)) h->攻击力 += h->攻击速度等级 * 10;
             }),
        条目(5, "凡级之力", 100, "攻击额外附加【凡品混沌之气数量x2】的伤害",
             [](const 技能场合& 场) { 混沌之气伤害(场, 全局数据::数据.凡品混沌之气, 2); }),
        条目(6, "灵级之力", 100, "攻击额外附加【灵品混沌之气数量x10】的伤害",
             [](const 技能场合& 场) { 混沌之气伤害(场, 全局数据::数据.灵品混沌之气, 10); }),
        条目(7, "圣级之力", 100, "攻击额外附加【圣品混沌之气数量x30】的伤害",
             [](const 技能场合& 场) { 混沌之气伤害(场, 全局数据::数据.圣品混沌之气, 30); }),
        条目(8, "仙级之力", 100, "攻击额外附加【仙品混沌之气数量x80】的伤害",
             [](const 技能场合& 场) { 混沌之气伤害(场, 全局数据::数据.仙品混沌之气, 80); }),
        条目(9, "神级之力", 100, "攻击额外附加【神品混沌之气数量x200】的伤害",
             [](const 技能场合& 场) { 混沌之气伤害(场, 全局数据::数据.神品混沌之气, 200); }),
        条目(10, "混沌之力", 100, "攻击额外附加【混沌之气数量x500】的伤害",
             [](const 技能场合& 场) { 混沌之气伤害(场, 全局数据::数据.混沌之气, 500); }),
        条目(11, "凡级聚灵", 100, "攻击使凡品混沌之气增加【10】点",
             [](const 技能场合&) { 全局数据::数据.凡品混沌之气 += 10; }),
        条目(12, "灵级聚灵", 100, "攻击使灵品混沌之气增加【2】点",
             [](const 技能场合&) { 全局数据::数据.灵品混沌之气 += 2; }),
        条目(13, "圣级聚灵", 80, "攻击有80%概率使圣品混沌之气增加【1】点",
             [](const 技能场合&) { 全局数据::数据.圣品混沌之气 += 1; }),
        条目(14, "仙级聚灵", 40, "攻击有40%概率使仙品混沌之气增加【1】点",
             [](const 技能场合&) { 全局数据::数据.仙品混沌之气 += 1; }),
        条目(15, "神级聚灵", 20, "攻击有20%的概率使神品混沌之气增加【1】点",
             [](const 技能场合&) { 全局数据::数据.神品混沌之气 += 1; }),
        条目(16, "混沌聚灵", 10, "攻击有10%的概率使混沌之气增加【1】点",
             [](const 技能场合&) { 全局数据::数据.混沌之气 += 1; }),
        条目(17, "笨鸟先飞", 100, "攻击会增加【攻击力等级x攻击速度】的攻击力",
             // the stored attack interval, not the effective one
             [](const 技能场合& 场) {
                 if (角色* h = 英雄(场)) h->攻击力 += h->攻击速度 * h->攻击力等级;
             }),
        条目(18, "集训", 100, "攻击使所有友方增加【攻击力等级10%】的攻击力",
             // every hero, the attacker included, gains a tenth of the attacker's attack level (fractions stay)
             [](const 技能场合& 场) {
                 const 角色* h = 英雄(场);
                 if (!h) return;
                 const int 攻击力等级 = h->攻击力等级;
                 for (auto& 队友 : 全局数据::数据.角色) 队友.攻击力 += 攻击力等级 * 0.1;
             }),
        条目(19, "训练", 100, "攻击使所有友方增加【成长值10%】的攻击力",
             // every hero, the attacker included, gains a tenth of the attacker's growth
             [](const 技能场合& 场) {
                 const 角色* h = 英雄(场);
                 if (!h) return;
                 const double 成长值 = h->成长值;
                 for (auto& 队友 : 全局数据::数据.角色) 队友.攻击力 += 成长值 * 0.1;
             }),
        条目(20, "天选之人", 100, "攻击增加【成长值】点的攻击力",
             [](const 技能场合& 场) {
                 if (角色* h = 英雄(场)) h->攻击力 += h->成长值;
             }),
        条目(21, "脆弱", 100, "攻击都会使BOSS增加一层易伤",
             [](const 技能场合&) { 全局数据::数据.BOSS易伤 += 1; }),
        条目(22, "伤害波动", 100, "攻击额外附加【攻击伤害50%~攻击伤害200%】的额外伤害",
             // the multiplier is p / 100 for a whole p drawn from 50 to 199, so 200 % is never reached
             [](const 技能场合& 场) {
                 const int p = engine::Random::Range(50, 200);
                 场.额外伤害(场.数组下标, p / 100.0 * 场.伤害);
             }),
        条目(23, "苦命的人", 100, "攻击会增加【成长值级x攻击速度】点的攻击力",
             [](const 技能场合& 场) {
                 if (角色* h = 英雄(场)) h->攻击力 += h->成长值 * h->攻击速度;
             }),
        条目(24, "薄弱", 10, "每次有10%的概率使BOSS增加十层易伤",
             [](const 技能场合&) { 全局数据::数据.BOSS易伤 += 10; }),
        条目(25, "财迷", 10, "攻击时额外获得【攻击力x10】的金币",
             // gold without the gold bonus and without rounding
             [](const 技能场合& 场) {
                 if (const 角色* h = 英雄(场)) 封顶::加(全局数据::数据.金币, h->攻击力 * 10);
             }),
    };
}
