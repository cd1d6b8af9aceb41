/*
 * Writes the header at start, then one row in each fixed step that finds the next mark reached.
 */
#include "game/idle/战况报告.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"

const char* 战况报告::表头() { return "时间,关卡,通关最大关卡数,金币,BOSS当前血量,钻石,兽肉,魂晶,精魄,英雄总攻击力"; }

void 战况报告::Start() {
    输出_ << 表头() << '\n';
    // Lines fall on whole multiples of the interval, counted from the start of the game.
    std::int64_t 间隔 = std::llround(间隔秒数 * 1e6);
    // The mark lies strictly after now: starting at 20 s with a 10 s interval gives 30 s.
    下次_ = (engine::Time::timeMicros() / 间隔 + 1) * 间隔;
}

void 战况报告::FixedUpdate() {
    if (engine::Time::timeMicros() < 下次_) return;
    // Steps from the old mark, not from now, so a late row does not shift later ones.
    下次_ += std::llround(间隔秒数 * 1e6);
    写一行();
}

void 战况报告::写一行() {
    const 基础& d = 全局数据::数据;
    double 总攻击 = 0;
    for (const auto& 英雄 : d.角色) 总攻击 += 英雄.攻击力;
    using 数值格式::通用;
    输出_ << 通用(engine::Time::time()) << ',' << d.关卡 << ',' << d.通关最大关卡数 << ',' << 通用(d.金币) << ','
          << 通用(d.BOSS当前血量) << ',' << d.钻石 << ',' << d.兽肉 << ',' << d.魂晶 << ',' << d.精魄 << ','
          << 通用(总攻击) << '\n';
    输出_.flush();
}
