// A fresh headless engine with the boss fight in the scene and a small roster: the main hero and two
// more, all without skills, global bonuses at 0, the skill catalogue filled and a boss big enough that
// nothing dies unless a test wants it to.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/idle/zhandou.h"
#include "game/state/全局属性加成.h"
#include "game/state/全局技能.h"
#include "game/state/全局数据.h"
#include "game/state/选中的角色.h"
#include "support/EngineFixture.h"

namespace test_support {

inline ::角色 英雄(const std::string& 名字, double 攻击力, double 攻击速度, bool 上阵) {
    ::角色 h;
    h.名字 = 名字;
    h.攻击力 = 攻击力;
    h.基础攻击速度 = 攻击速度;
    h.攻击速度 = 攻击速度;
    h.成长值 = 1;
    h.技能一 = h.技能二 = h.技能三 = -1;
    h.是否上阵 = 上阵;
    return h;
}

class 英雄夹具 : public EngineFixture {
protected:
    英雄夹具() {
        全局属性加成::清零();
        全局技能::技能初始化();
        选中的角色::数组下标 = -1;
        基础 新;
        新.关卡 = 1;
        新.通关最大关卡数 = 1;
        新.轮回所需关卡 = 15;
        新.BOSS最大血量 = 新.BOSS当前血量 = 1e15;
        新.角色 = {英雄("主角", 10, 4, true), 英雄("英雄1", 1000, 4, true), 英雄("英雄2", 500, 2, false)};
        全局数据::数据 = std::move(新);
        战斗 = &scene->createObject("zhandou").AddComponent<zhandou>();
    }
    ~英雄夹具() override {
        engine.scenes().unloadAll();
        engine::Random::clearScript();
        全局属性加成::清零();
    }

    基础& 数据() { return 全局数据::数据; }
    ::角色& 角色(int i) { return 全局数据::数据.角色[static_cast<std::size_t>(i)]; }

    zhandou* 战斗 = nullptr;
};

}  // namespace test_support
