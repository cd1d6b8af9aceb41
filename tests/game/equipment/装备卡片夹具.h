// The three item cards on a bare scene, wired to their own labels and images, with the prompt line and
// a fresh save record. The centre point sits at (540, 1170).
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
#include "game/scenes/美术资源.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "support/EngineFixture.h"
#include "support/样品装备.h"

namespace test_support {

// Base for tests of the item cards. The constructor builds the scene objects in code and hands
// each component its labels and images, so a derived test can use the four pointers below straight
// away.
class 装备卡片夹具 : public EngineFixture {
protected:
    装备卡片夹具() {
        // The save record and the resource store are global and outlive a single test, so both are
        // reset before any component is created.
        全局数据::数据 = 基础{};
        engine::Resources::clear();
        美术资源::注册占位美术();

        auto& 中心 = scene->createObject("中心");
        中心.transform().localPosition = {540, 1170, 0};

        auto& 提示 = scene->createObject("提示");
        提示行 = &提示.AddComponent<TXTwenben>();
        提示行->文本 = &提示.createChild("文本").AddComponent<engine::Text>();

        auto& 新 = scene->createObject("zhuangbeixianshi");
        // 4000 to the left of the centre point (540 − 4000 = −3460), at the same height.
        新.transform().localPosition = {-3460, 1170, 0};
        新装备 = &新.AddComponent<zhuangbeixianshi>();
        新装备->中心位置 = &中心.transform();
        新装备->装备名称 = &标签(新, "装备名称");
        新装备->装备属性 = &标签(新, "装备属性");
        新装备->装备图标 = &图片(新, "装备图标");

        auto& 详 = scene->createObject("zhuangbeishuxingxianshi");
        // 5000 to the left of the centre (540 − 5000 = −4460), so the two cards start at different
        // places.
        详.transform().localPosition = {-4460, 1170, 0};
        详情 = &详.AddComponent<zhuangbeishuxingxianshi>();
        详情->中心位置 = &中心.transform();
        详情->装备框 = &图片(详, "装备框");
        详情->装备图片 = &图片(详, "装备图片");
        详情->装备名称 = &标签(详, "装备名称");
        详情->装备等级 = &标签(详, "装备等级");
        详情->装备属性 = &标签(详, "装备属性");
        详情->装备价值 = &标签(详, "装备价值");

        // A child of the detail card, not of the scene root, so its position is relative to that
        // card.
        auto& 比 = 详.createChild("zhuangbeiduibi");
        对比 = &比.AddComponent<zhuangbeiduibi>();
        // The three arrays are matched by index and must keep the same order: i = 3 pairs "攻击速度"
        // with 攻击速度文本 and 攻击速度图像.
        const char* 行[] = {"攻击力", "伤害加深", "攻击伤害加成", "攻击速度", "点击伤害加成", "金币加成"};
        // Addresses of the member pointers, because the loop assigns the members themselves.
        engine::Text** 文本[] = {&对比->攻击力文本, &对比->伤害加深文本, &对比->攻击伤害加成文本,
                                 &对比->攻击速度文本, &对比->点击伤害加成文本, &对比->金币加成文本};
        engine::Image** 图像[] = {&对比->攻击力图像, &对比->伤害加深图像, &对比->攻击伤害加成图像,
                                  &对比->攻击速度图像, &对比->点击伤害加成图像, &对比->金币加成图像};
        for (int i = 0; i < 6; ++i) {
            *文本[i] = &标签(比, std::string(行[i]) + "文本");
            *图像[i] = &图片(比, std::string(行[i]) + "图像");
        }
    }
    // Resets the same globals for the next test; this body runs before the EngineFixture
    // destructor.
    ~装备卡片夹具() override {
        全局数据::数据 = 基础{};
        engine::Resources::clear();
    }

    static engine::Text& 标签(engine::GameObject& 父, const std::string& 名) {
        return 父.createChild(名).AddComponent<engine::Text>();
    }
    static engine::Image& 图片(engine::GameObject& 父, const std::string& 名) {
        return 父.createChild(名).AddComponent<engine::Image>();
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
