// A character page built by its scene builder into a fresh headless engine, with the notice dialog and the
// prompt line of their own builders and a recording audio device; the live record is a new game with the main hero's skills
// cleared (so a tap is a plain hit) and the global bonuses at 0.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioSource.h"
#include "engine/media/NullAudioDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/idle/zhandou.h"
#include "game/idle/轮回.h"
#include "game/scenes/提示框.h"
#include "game/scenes/提示行.h"
#include "game/scenes/梦境副本界面.h"
#include "game/scenes/角色界面.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局属性加成.h"
#include "game/state/全局数据.h"
#include "game/state/功能性提示.h"
#include "support/EngineFixture.h"

namespace test_support {

class 战斗夹具 : public EngineFixture {
protected:
    战斗夹具() {
        engine::AudioDevice::setCurrent(device);
        全局属性加成::清零();
        全局数据::数据 = 基础::新存档(*日期时间::从日期(2024, 3, 1, 12));
        for (auto& 英雄 : 全局数据::数据.角色) 英雄.技能一 = 英雄.技能二 = 英雄.技能三 = -1;

        auto& centre = scene->createObject("canvas");
        centre.transform().localPosition = {540, 1170, 0};
        const 提示框::部件 提示 = 提示框::构建(centre);
        dialog = 提示.对话框;
        prompt = &提示行::构建(centre);

        swish = &scene->createObject("背景音效").AddComponent<engine::AudioSource>();
        swish->clip = "swish";

        page = &scene->createObject("角色界面1");
        page->transform().localPosition = {540, 1260, 0};
        战斗 = 角色界面::构建(*page, {.剑击声音 = swish, .确定轮回 = 提示.确定轮回}).战斗;
        梦境副本界面::构建(centre, *战斗);
    }
    ~战斗夹具() override {
        engine.scenes().unloadAll();
        engine::AudioDevice::setCurrent(nullptr);
        全局属性加成::清零();
    }

    基础& 数据() { return 全局数据::数据; }
    /// The reincarnation component on the page's reincarnation button.
    ::轮回* 轮回面板() const { return 战斗->轮回按钮->GetComponent<::轮回>(); }
    /// Shortcut for the dialog's labels.
    std::string 标题() const { return dialog->文本标题->text(); }
    std::string 正文() const { return dialog->文本组件->text(); }

    std::shared_ptr<engine::NullAudioDevice> device = std::make_shared<engine::NullAudioDevice>();
    功能性提示* dialog = nullptr;
    TXTwenben* prompt = nullptr;
    engine::AudioSource* swish = nullptr;
    engine::GameObject* page = nullptr;
    zhandou* 战斗 = nullptr;
};

}  // namespace test_support
