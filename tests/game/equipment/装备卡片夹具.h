// The three item cards of the equipment page's builder on a bare scene, with the prompt line and a fresh
// save record. The centre point sits at (540, 1170).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/equipment/zhuangbeiduibi.h"
#include "game/equipment/zhuangbeishuxingxianshi.h"
#include "game/equipment/zhuangbeixianshi.h"
#include "game/scenes/提示行.h"
#include "game/scenes/美术资源.h"
#include "game/scenes/装备界面.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "support/EngineFixture.h"
#include "support/样品装备.h"

namespace test_support {

class 装备卡片夹具 : public EngineFixture {
protected:
    装备卡片夹具() {
        全局数据::数据 = 基础{};
        engine::Resources::clear();
        美术资源::注册占位美术();

        auto& 画布 = scene->createObject("Canvas");
        画布.transform().localPosition = {540, 1170, 0};
        提示行 = &提示行::构建(画布);
        const 装备界面::卡片们 卡 = 装备界面::构建卡片(画布.createChild("装备界面"));
        新装备 = 卡.新装备;
        详情 = 卡.详情;
        对比 = 卡.对比;
    }
    ~装备卡片夹具() override {
        全局数据::数据 = 基础{};
        engine::Resources::clear();
    }

    /// An item with the given level, quality, icon and affixes (code, value).
    static 装备 物品(int 等级, int 品质, std::vector<装备属性> 属性, std::string 名称 = "一把剑",
                     std::string 图标 = "wuqi/Sword_17", bool 已装备 = false) {
        return test_support::样品装备(std::move(名称), std::move(图标), 等级, 品质, std::move(属性), 已装备);
    }

    // Borrowed pointers to components attached to scene objects; tests must not delete them.
    TXTwenben* 提示行 = nullptr;
    zhuangbeixianshi* 新装备 = nullptr;
    zhuangbeishuxingxianshi* 详情 = nullptr;
    zhuangbeiduibi* 对比 = nullptr;
};

}  // namespace test_support
