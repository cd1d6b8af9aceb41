/*
 * Presets a sample boss at start and logs its hit points.
 */
#include "game/idle/BOSS.h"

#include "engine/core/Debug.h"
#include "game/state/数值格式.h"

// Leaves BOSS当前生命值 untouched.
void BOSS::Start() {
    当前关卡数 = 10;
    BOSS最大生命值 = 1E+14;
    engine::Debug::Log(数值格式::通用(BOSS最大生命值));
}
