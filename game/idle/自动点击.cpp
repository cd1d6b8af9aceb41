/*
 * Adds up part taps each fixed step and spends the whole ones, even when no fight exists.
 */
#include "game/idle/自动点击.h"

#include "engine/core/Time.h"
#include "game/idle/zhandou.h"

void 自动点击::FixedUpdate() {
    累计_ += 每秒次数 * static_cast<double>(engine::Time::kFixedStepMicros) / 1e6;
    for (; 累计_ >= 1; 累计_ -= 1)
        if (zhandou* 战斗 = zhandou::Instance()) 战斗->dianji();
}
