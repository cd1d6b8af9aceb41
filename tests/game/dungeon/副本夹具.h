// The dream-dungeon screen of its own builder in a fresh headless engine (its root shown): the run
// controller, the map, the battle page with its result pages, the viewer and the entry page. The live
// record is a new game.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/dungeon/ChaKan.h"
#include "game/dungeon/ChaKanAssts.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/FuBenZaiRu.h"
#include "game/dungeon/XieRuShuJu.h"
#include "game/dungeon/Yuan.h"
#include "game/dungeon/ZhanDou.h"
#include "game/dungeon/ZhandouJiNeng.h"
#include "game/dungeon/anniu.h"
#include "game/idle/zhandou.h"
#include "game/scenes/梦境副本界面.h"
#include "game/state/全局数据.h"
#include "game/state/日期时间.h"
#include "support/EngineFixture.h"

namespace test_support {

class 副本夹具 : public EngineFixture {
protected:
    副本夹具() {
        全局数据::数据 = 基础::新存档(*日期时间::从日期(2024, 3, 1, 12));
        auto& canvas = scene->createObject("Canvas");
        canvas.transform().localPosition = {540, 1170, 0};
        // The main screen's fight only receives the dungeon's root here: it stays asleep.
        auto& 主战斗 = scene->createObject("zhandou");
        主战斗.SetActive(false);
        根 = &梦境副本界面::构建(canvas, 主战斗.AddComponent<zhandou>());
        入口 = 找<FuBenZaiRu>(*根);
        副本 = 找<FuBen>(*根);
        地图 = 找<Yuan>(*根);
        查看 = 找<ChaKan>(*根);
        战斗 = 找<ZhanDou>(*根);
        送宝物 = 副本->送宝物;
        根->SetActive(true);
        engine.fixedSteps(1);
    }

    /// The first component `T` in the subtree of `o`, depth first.
    template <class T>
    static T* 找(engine::GameObject& o) {
        if (T* c = o.GetComponent<T>()) return c;
        for (const auto& k : o.children())
            if (T* c = 找<T>(*k)) return c;
        return nullptr;
    }

    基础& 数据() { return 全局数据::数据; }
    // The fighter that lasts through the run, distinct from 战斗->角色, which fights the current
    // battle. A test must pick the one its check is about.
    副本角色& 跑者() { return 副本->角色; }

    /// Starts a run with hero `下标` through the entry page, as the main screen's dungeon button opens it.
    void 进入(int 下标 = 0) {
        根->SetActive(true);
        入口->载入页面();
        入口->载入副本(下标);
    }
    /// Starts a battle against `类型` on the given counters (after a run was started).
    void 开战(ZhanDou::敌人种类 类型, int 总关卡 = 2, int 大关卡 = 1) {
        副本->总关卡数 = 总关卡;
        副本->大关卡数 = 大关卡;
        副本->战斗事件->SetActive(true);
        战斗->角色属性初始化(类型);
    }
    /// Runs fixed steps until the battle's result page shows (at most `秒` seconds of game time).
    bool 打到结果(double 秒 = 600) {
        for (int i = 0; i < static_cast<int>(秒 * 50); ++i) {
            engine.fixedSteps(1);
            if (战斗->战斗成功页面->activeSelf() || 战斗->战斗失败页面->activeSelf()) return true;
        }
        return false;
    }

    // These pointers do not own anything: the objects belong to the scene tree and are valid only
    // as long as it is.
    engine::GameObject* 根 = nullptr;
    engine::GameObject* 送宝物 = nullptr;
    FuBenZaiRu* 入口 = nullptr;
    FuBen* 副本 = nullptr;
    Yuan* 地图 = nullptr;
    ChaKan* 查看 = nullptr;
    ZhanDou* 战斗 = nullptr;
};

}  // namespace test_support
