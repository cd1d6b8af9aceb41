// The dungeon's components wired by hand into a fresh headless engine: the run controller with its
// status labels, the map with node and line templates, the battle page with its result pages and
// labels, the viewer and the entry page, all under one dungeon root. The live record is a new game.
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
        根 = &canvas.createChild("梦境副本");
        auto 标签 = [](engine::GameObject& o, const char* name) { return &o.createChild(name).AddComponent<engine::Text>(); };

        auto& 入口页 = 根->createChild("入口");
        入口 = &入口页.AddComponent<FuBenZaiRu>();
        入口->Canvas = &canvas.transform();
        入口->梦境副本 = &根->transform();
        入口->坐标标识 = &入口页.createChild("坐标标识").transform();
        入口->载入英雄预制体 = [](engine::GameObject& o) {
            auto& c = o.AddComponent<XieRuShuJu>();
            for (auto [name, field] : {std::pair{"英雄名", &XieRuShuJu::英雄名}, {"成长值", &XieRuShuJu::成长值},
                                       {"攻速成长", &XieRuShuJu::攻速成长}, {"技能一", &XieRuShuJu::技能一},
                                       {"初始攻速", &XieRuShuJu::初始攻速}, {"副本进入次数", &XieRuShuJu::副本进入次数}})
                c.*field = &o.createChild(name).AddComponent<engine::Text>();
            c.选择按钮 = &o.createChild("选择按钮").AddComponent<engine::Button>();
        };

        auto& 地图页 = 根->createChild("地图");
        副本 = &地图页.AddComponent<FuBen>();
        副本->Canvas = &canvas.transform();
        副本->梦境副本 = 根;
        for (auto [name, field] : {std::pair{"角色名", &FuBen::角色名文本}, {"等级", &FuBen::等级文本},
                                   {"成长值", &FuBen::成长值文本}, {"生命值", &FuBen::生命值文本},
                                   {"攻击力", &FuBen::攻击力文本}, {"防御力", &FuBen::防御力文本},
                                   {"攻击速度", &FuBen::攻击速度文本}, {"魂力", &FuBen::魂力文本},
                                   {"大关卡", &FuBen::当前大关卡文本}})
            副本->*field = 标签(地图页, name);
        地图 = &地图页.AddComponent<Yuan>();
        地图->总体坐标标识 = &地图页.createChild("总体坐标标识").transform();
        地图->预制体父组件 = &地图页.createChild("节点").transform();
        地图->事件预制体 = [](engine::GameObject& o) {
            o.AddComponent<engine::Image>();
            o.AddComponent<engine::Button>().interactable = false;
            o.AddComponent<anniu>();
            o.createChild("图片").AddComponent<engine::Image>();
        };
        地图->linePrefab = [](engine::GameObject& o) { o.AddComponent<engine::Image>(); };

        送宝物 = &根->createChild("送宝物");
        入口->送宝物 = &送宝物->transform();
        副本->送宝物 = 送宝物;
        副本->退出副本按钮事件 = &根->createChild("退出副本按钮事件");

        auto& 查看页 = 根->createChild("查看");
        查看 = &查看页.AddComponent<ChaKan>();
        查看->父物体 = &查看页;
        查看->起始位置 = &查看页.createChild("起始位置").transform();
        查看->技能预制体 = [](engine::GameObject& o) {
            auto& r = o.AddComponent<ChaKanAssts>();
            r.技能名称文本 = &o.createChild("名称").AddComponent<engine::Text>();
            r.技能描述文本 = &o.createChild("描述").AddComponent<engine::Text>();
            r.技能等级文本 = &o.createChild("等级").AddComponent<engine::Text>();
        };
        副本->查看技能宝物 = &查看页;

        auto& 战斗页 = 根->createChild("战斗");
        战斗 = &战斗页.AddComponent<ZhanDou>();
        副本->战斗事件 = &战斗页;
        战斗->角色伤害文本父组件 = &战斗页.createChild("角色伤害").transform();
        战斗->敌人伤害文本父组件 = &战斗页.createChild("敌人伤害").transform();
        战斗->伤害文本预制体 = [](engine::GameObject& o) { o.AddComponent<engine::Text>(); };
        战斗->战斗成功页面 = &战斗页.createChild("成功");
        战斗->战斗失败页面 = &战斗页.createChild("失败");
        战斗->战斗成功页面->SetActive(false);
        战斗->战斗失败页面->SetActive(false);
        战斗->战斗成功文本 = 标签(*战斗->战斗成功页面, "文本");
        战斗->战斗成功升级 = 标签(*战斗->战斗成功页面, "升级");
        战斗->宝物名称 = 标签(*战斗->战斗成功页面, "宝物名称");
        战斗->宝物说明 = 标签(*战斗->战斗成功页面, "宝物说明");
        战斗->技能选择次数 = 标签(*战斗->战斗成功页面, "次数");
        战斗->坐标标识 = &战斗->战斗成功页面->createChild("坐标标识").transform();
        战斗->技能预制体 = [](engine::GameObject& o) { o.AddComponent<ZhandouJiNeng>(); };
        for (auto [name, field] : {std::pair{"角色生命", &ZhanDou::角色生命文本}, {"敌人生命", &ZhanDou::敌人生命文本},
                                   {"角色攻击力", &ZhanDou::角色攻击力文本}, {"敌人攻击速度", &ZhanDou::敌人攻击速度文本}})
            战斗->*field = 标签(战斗页, name);
        战斗->角色血条 = &战斗页.createChild("角色血条").AddComponent<engine::Slider>();
        战斗->敌人攻击进度 = &战斗页.createChild("敌人攻击进度").AddComponent<engine::Slider>();
        engine.fixedSteps(1);
    }

    基础& 数据() { return 全局数据::数据; }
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

    engine::GameObject* 根 = nullptr;
    engine::GameObject* 送宝物 = nullptr;
    FuBenZaiRu* 入口 = nullptr;
    FuBen* 副本 = nullptr;
    Yuan* 地图 = nullptr;
    ChaKan* 查看 = nullptr;
    ZhanDou* 战斗 = nullptr;
};

}  // namespace test_support
