// A save for the dream dungeon's end-to-end scripts: stage 20 with every feature open and the tutorial
// done, a main hero of growth 200 without idle skills, and low-cost mode, which keeps the idle fight
// from drawing floating numbers, so the seed alone decides the dungeon's maps.
#pragma once

#include "game/state/基础.h"
#include "game/state/日期时间.h"

namespace test_support {

inline 基础 梦境存档() {
    基础 r = 基础::新存档(*日期时间::从日期(2025, 6, 1, 12));
    r.关卡 = r.通关最大关卡数 = 20;
    r.英雄是否开放 = r.装备是否开放 = r.炼妖是否开放 = r.梦境副本是否开放 = true;
    r.新手教程 = 9;
    r.低损耗模式 = true;
    r.角色[0].成长值 = 200;
    r.角色[0].技能一 = r.角色[0].技能二 = r.角色[0].技能三 = -1;
    return r;
}

}  // namespace test_support
