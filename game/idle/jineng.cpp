#include "game/idle/jineng.h"

#include <cstddef>

#include "engine/core/Random.h"
#include "game/idle/zhandou.h"
#include "game/state/全局技能.h"

namespace {

/// An extra hit of the attacker; it goes the whole road of damage but rolls no skills.
void 额外伤害(int 数组下标, double 伤害) {
    if (zhandou* 战斗 = zhandou::Instance()) 战斗->Bosskouxue(数组下标, 伤害);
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
    const auto& 目录 = 全局技能::技能;
    if (技能编号 < 0 || static_cast<std::size_t>(技能编号) >= 目录.size()) return false;
    const auto 效果 = 目录[static_cast<std::size_t>(技能编号)].效果;
    if (!效果) return false;
    效果({数组下标, 伤害, &额外伤害});
    return true;
}
