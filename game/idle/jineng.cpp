#include "game/idle/jineng.h"

#include <cstddef>

#include "engine/core/Random.h"
#include "game/idle/zhandou.h"
#include "game/state/封顶.h"
#include "game/state/全局技能.h"
#include "game/state/全局数据.h"

namespace {

/// The hero at `数组下标`, or null for an index outside the roster.
角色* 英雄(int 数组下标) {
    auto& 名单 = 全局数据::数据.角色;
    if (数组下标 < 0 || static_cast<std::size_t>(数组下标) >= 名单.size()) return nullptr;
    return &名单[static_cast<std::size_t>(数组下标)];
}

/// An extra hit of the attacker; it goes the whole road of damage but rolls no skills.
void 额外伤害(int 数组下标, double 伤害) {
    if (zhandou* 战斗 = zhandou::Instance()) 战斗->Bosskouxue(数组下标, 伤害);
}

/// A chaos-qi hit: only while the stock is above 0 (an empty stock deals no hit at all, not a hit of 0).
void 混沌之气伤害(int 数组下标, double 数量, double 倍数) {
    if (数量 > 0) 额外伤害(数组下标, 数量 * 倍数);
}

}  // namespace

/// The catalogue entry is looked up by number (the first entry carrying it); a roll of 1..100 at or
/// below the chance fires it. The draw happens only for a number the catalogue holds, so a caller's
/// stray number neither reaches past the table nor shifts later draws.
void jineng::技能触发(int 数组下标, int 技能编号, double 伤害) {
    const auto& 目录 = 全局技能::技能;
    if (技能编号 < 0 || static_cast<std::size_t>(技能编号) >= 目录.size()) return;
    if (目录[static_cast<std::size_t>(技能编号)].技能触发类型 != "攻击触发类") return;
    const 技能类型* 条目 = nullptr;
    for (const auto& 技能 : 目录) {
        if (技能.技能编号 == 技能编号) {
            条目 = &技能;
            break;
        }
    }
    if (!条目) return;
    const int r = engine::Random::Range(1, 101);
    if (条目->触发几率 >= r) 技能效果(数组下标, 技能编号, 伤害);
}

bool jineng::技能效果(int 数组下标, int 技能编号, double 伤害) {
    switch (技能编号) {
        case 0: 天命之人(数组下标); return true;
        case 1: 愈战愈强(数组下标); return true;
        case 2: 致命一击(数组下标, 伤害); return true;
        case 3: 附加伤害(数组下标, 伤害); return true;
        case 4: 愈战愈勇(数组下标); return true;
        case 5: 凡级之力(数组下标); return true;
        case 6: 灵级之力(数组下标); return true;
        case 7: 圣级之力(数组下标); return true;
        case 8: 仙级之力(数组下标); return true;
        case 9: 神级之力(数组下标); return true;
        case 10: 混沌之力(数组下标); return true;
        case 11: 凡级聚灵(数组下标); return true;
        case 12: 灵级聚灵(数组下标); return true;
        case 13: 圣级聚灵(数组下标); return true;
        case 14: 仙级聚灵(数组下标); return true;
        case 15: 神级聚灵(数组下标); return true;
        case 16: 混沌聚灵(数组下标); return true;
        case 17: 笨鸟先飞(数组下标); return true;
        case 18: 集训(数组下标); return true;
        case 19: 训练(数组下标); return true;
        case 20: 天选之人(数组下标); return true;
        case 21: 脆弱(数组下标); return true;
        case 22: 伤害波动(数组下标, 伤害); return true;
        case 23: 苦命的人(数组下标); return true;
        case 24: 薄弱(数组下标); return true;
        case 25: 财迷(数组下标); return true;
        default: return false;
    }
}

void jineng::天命之人(int 数组下标) {
    if (角色* h = 英雄(数组下标)) h->攻击力 += h->成长值;
}

void jineng::愈战愈强(int 数组下标) {
    if (角色* h = 英雄(数组下标)) h->攻击力 += h->攻击力等级;
}

void jineng::致命一击(int 数组下标, double 伤害) { 额外伤害(数组下标, 伤害 * 10); }

void jineng::附加伤害(int 数组下标, double 伤害) { 额外伤害(数组下标, 伤害); }

void jineng::愈战愈勇(int 数组下标) {
    if (角色* h = 英雄(数组下标)) h->攻击力 += h->攻击速度等级 * 10;
}

void jineng::凡级之力(int 数组下标) { 混沌之气伤害(数组下标, 全局数据::数据.凡品混沌之气, 2); }
void jineng::灵级之力(int 数组下标) { 混沌之气伤害(数组下标, 全局数据::数据.灵品混沌之气, 10); }
void jineng::圣级之力(int 数组下标) { 混沌之气伤害(数组下标, 全局数据::数据.圣品混沌之气, 30); }
void jineng::仙级之力(int 数组下标) { 混沌之气伤害(数组下标, 全局数据::数据.仙品混沌之气, 80); }
void jineng::神级之力(int 数组下标) { 混沌之气伤害(数组下标, 全局数据::数据.神品混沌之气, 200); }
void jineng::混沌之力(int 数组下标) { 混沌之气伤害(数组下标, 全局数据::数据.混沌之气, 500); }

void jineng::凡级聚灵(int) { 全局数据::数据.凡品混沌之气 += 10; }
void jineng::灵级聚灵(int) { 全局数据::数据.灵品混沌之气 += 2; }
void jineng::圣级聚灵(int) { 全局数据::数据.圣品混沌之气 += 1; }
void jineng::仙级聚灵(int) { 全局数据::数据.仙品混沌之气 += 1; }
void jineng::神级聚灵(int) { 全局数据::数据.神品混沌之气 += 1; }
void jineng::混沌聚灵(int) { 全局数据::数据.混沌之气 += 1; }

/// Uses the stored attack interval, not the effective one.
void jineng::笨鸟先飞(int 数组下标) {
    if (角色* h = 英雄(数组下标)) h->攻击力 += h->攻击速度 * h->攻击力等级;
}

/// Every hero, the attacker included, gains a tenth of the attacker's attack level (fractions stay).
void jineng::集训(int 数组下标) {
    const 角色* h = 英雄(数组下标);
    if (!h) return;
    const int 攻击力等级 = h->攻击力等级;
    for (auto& 队友 : 全局数据::数据.角色) 队友.攻击力 += 攻击力等级 * 0.1;
}

/// Every hero, the attacker included, gains a tenth of the attacker's growth.
void jineng::训练(int 数组下标) {
    const 角色* h = 英雄(数组下标);
    if (!h) return;
    const double 成长值 = h->成长值;
    for (auto& 队友 : 全局数据::数据.角色) 队友.攻击力 += 成长值 * 0.1;
}

void jineng::天选之人(int 数组下标) { 天命之人(数组下标); }

void jineng::脆弱(int) { 全局数据::数据.BOSS易伤 += 1; }

/// The multiplier is p / 100 for a whole p drawn from 50 to 199, so 200 % is never reached.
void jineng::伤害波动(int 数组下标, double 伤害) {
    const int p = engine::Random::Range(50, 200);
    额外伤害(数组下标, p / 100.0 * 伤害);
}

void jineng::苦命的人(int 数组下标) {
    if (角色* h = 英雄(数组下标)) h->攻击力 += h->成长值 * h->攻击速度;
}

void jineng::薄弱(int) { 全局数据::数据.BOSS易伤 += 10; }

/// Gold without the gold bonus and without rounding.
void jineng::财迷(int 数组下标) {
    if (const 角色* h = 英雄(数组下标)) 封顶::加(全局数据::数据.金币, h->攻击力 * 10);
}
