#include "game/scenes/装备界面.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/equipment/zhuangbei.h"
#include "game/equipment/zhuangbeiduibi.h"
#include "game/equipment/zhuangbeishuxingxianshi.h"
#include "game/equipment/zhuangbeixianshi.h"
#include "game/scenes/美术资源.h"
#include "game/state/全局数据.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/样品装备.h"

namespace {

using engine::GameObject;

using test_support::样品装备;

/// The page built into a content object laid out as the main scene lays it out (centre of a 1080 ×
/// 2340 screen, 90 units above the middle).
class 装备界面Test : public test_support::EngineFixture {
protected:
    装备界面Test() {
        // The item lists and 已装备 are global and would leak from one test into the next; the
        // destructor resets them again.
        全局数据::数据 = 基础{};
        全局数据::数据.宝箱等级 = 1;
        engine::Resources::clear();
        // The cards' sprites are compared by path below, so the placeholder art has to be
        // registered before the page is built.
        美术资源::注册占位美术();
        页面 = &scene->createObject("装备界面");
        页面->transform().localPosition = {540, 1260, 0};
        页面->transform().size = {1080, 2160};
        内容 = &页面->createChild("装备界面1");
        内容->transform().size = {1080, 2160};
        // Comes last because the page is built into the content object, whose position and size
        // are set above.
        页 = 装备界面::构建(*内容);
    }
    ~装备界面Test() override {
        全局数据::数据 = 基础{};
        engine::Resources::clear();
    }

    zhuangbei& 卡(int k) { return *页.卡片[static_cast<std::size_t>(k)]; }
    engine::Text& 按钮文字(int k) { return *卡(k).装备按钮->find("装备文字")->GetComponent<engine::Text>(); }
    engine::Button& 装备按钮(int k) { return *卡(k).装备按钮->GetComponent<engine::Button>(); }
    // Gives an empty string when the button has no sprite, so a comparison fails instead of
    // reading through null.
    std::string 按钮图(int k) {
        auto* image = 卡(k).装备按钮->GetComponent<engine::Image>();
        return image->sprite ? image->sprite->path : "";
    }
    /// Switches to the item list showing kind `种类` (0 weapons ... 4 gloves) and refreshes.
    void 看(int 种类) {
        // The tab is chosen first, then the kind; the five kinds form one group, so switching one
        // on switches the previous one off. The frame lets the cards redraw.
        页.装备页签->setIsOn(true);
        页.种类[static_cast<std::size_t>(种类)]->setIsOn(true);
        engine.frames(1);
    }

    GameObject* 页面 = nullptr;
    GameObject* 内容 = nullptr;
    装备界面::部件 页;
    test_support::LogCapture 日志静音;
};

TEST_F(装备界面Test, 二十张卡片按名字接好共享字段) {
    ASSERT_EQ(zhuangbei::Instance(), &卡(19)) << "the card that woke last";
    for (int k = 0; k < 装备界面::卡片数; ++k) {
        zhuangbei& c = 卡(k);
        EXPECT_EQ(c.gameObject().name, std::to_string(k));
        for (const void* f : {static_cast<const void*>(c.装备图片框), static_cast<const void*>(c.装备图片),
                              static_cast<const void*>(c.装备名称), static_cast<const void*>(c.装备等级),
                              static_cast<const void*>(c.装备按钮), static_cast<const void*>(c.滑动条),
                              static_cast<const void*>(c.宝箱阴影), static_cast<const void*>(c.装备阴影),
                              static_cast<const void*>(c.装备获取界面), static_cast<const void*>(c.木质宝箱价格),
                              static_cast<const void*>(c.青铜宝箱价格), static_cast<const void*>(c.黄金宝箱价格),
                              static_cast<const void*>(c.钻石宝箱价格), static_cast<const void*>(c.魂晶显示文本),
                              static_cast<const void*>(c.背包上限), static_cast<const void*>(c.宝箱等级文本)})
            EXPECT_NE(f, nullptr) << k;
        // The cards differ in their own picture and texts but share the page's labels, so any card
        // can be asked for them.
        EXPECT_EQ(c.魂晶显示文本, 卡(0).魂晶显示文本);
        EXPECT_EQ(c.宝箱是否选中, 页.宝箱页签);
        EXPECT_EQ(c.手套是否选中, 页.种类[4]);
        EXPECT_NE(c.装备按钮->find("装备文字"), nullptr);
    }
    engine::ToggleGroup* 组 = 页.种类[0]->group();
    ASSERT_NE(组, nullptr);
    for (engine::Toggle* t : 页.种类) EXPECT_EQ(t->group(), 组) << "the five kinds are one group";
    EXPECT_TRUE(页.宝箱页签->isOn());
    EXPECT_TRUE(页.种类[0]->isOn());
    EXPECT_EQ(zhuangbeixianshi::Instance(), 页.新装备);
    EXPECT_EQ(zhuangbeishuxingxianshi::Instance(), 页.详情);
    EXPECT_EQ(zhuangbeiduibi::Instance(), 页.对比);
}

TEST_F(装备界面Test, 宝箱页显示共享标签与价格) {
    基础& d = 全局数据::数据;
    d.魂晶 = 1234;
    d.宝箱等级 = 3;
    d.通关最大关卡数 = 7;
    // Two weapons and one pair of gloves: the bag label counts all kinds together, hence 3/20
    // below.
    d.武器 = {样品装备("一把剑", "wuqi/Sword_1", 1, 0, {{0, 10}}), 样品装备("一把剑", "wuqi/Sword_2", 1, 0, {{0, 11}})};
    d.手套 = {样品装备("一双手套", "shoutao/Gloves_1", 1, 0, {{4, 0.01}})};
    engine.frames(1);
    const zhuangbei& c = 卡(5);
    EXPECT_EQ(c.魂晶显示文本->text(), "1234");
    EXPECT_EQ(c.宝箱等级文本->text(), "宝箱等级:3(7)");
    EXPECT_EQ(c.背包上限->text(), "3/20");
    // The prices are the chest level times 10, 15, 20 and 25, here with level 3.
    EXPECT_EQ(c.木质宝箱价格->text(), "30");
    EXPECT_EQ(c.青铜宝箱价格->text(), "45");
    EXPECT_EQ(c.黄金宝箱价格->text(), "60");
    EXPECT_EQ(c.钻石宝箱价格->text(), "75");
    d.宝箱等级 = INT_MAX;  // an edited save: the labels show the 64-bit price that is charged
    engine.frames(1);
    // 2147483647 × 10, which no longer fits in 32 bits; the diamond price below is the same level
    // times 25.
    EXPECT_EQ(c.木质宝箱价格->text(), "21474836470");
    EXPECT_EQ(c.钻石宝箱价格->text(), "53687091175");
    d.宝箱等级 = 3;
    EXPECT_TRUE(c.装备获取界面->activeSelf());
    // Two canvas groups take turns. The hidden one must also stop blocking rays, or it would catch
    // taps meant for the visible one.
    EXPECT_EQ(c.宝箱阴影->alpha, 1);
    EXPECT_TRUE(c.宝箱阴影->blocksRaycasts);
    EXPECT_EQ(c.装备阴影->alpha, 0);
    EXPECT_FALSE(c.装备阴影->blocksRaycasts);

    while (d.武器.size() < 19) d.武器.push_back(d.武器.front());
    // The list now has 19 weapons, and the gloves from above make it 20.
    看(0);
    EXPECT_EQ(c.背包上限->text(), "20/20") << "on the item list too";
    EXPECT_EQ(c.魂晶显示文本->text(), "1234");
    EXPECT_FALSE(c.装备获取界面->activeSelf());
    EXPECT_EQ(c.宝箱阴影->alpha, 0);
    EXPECT_FALSE(c.宝箱阴影->blocksRaycasts);
    EXPECT_EQ(c.装备阴影->alpha, 1);
    EXPECT_TRUE(c.装备阴影->blocksRaycasts);
}

TEST_F(装备界面Test, 卡片按种类显示物品颜色与装备按钮) {
    基础& d = 全局数据::数据;
    d.武器 = {样品装备("一把剑", "wuqi/Sword_3", 3, 0, {{0, 512}}), 样品装备("一把剑", "wuqi/Sword_9", 5, 3, {{0, 900}}, true)};
    d.手套 = {样品装备("一双手套", "shoutao/Gloves_4", 2, 1, {{4, 0.02}})};
    d.已装备[0] = 1;
    看(0);
    EXPECT_EQ(卡(0).装备的类型, "武器");
    EXPECT_EQ(卡(0).装备名称->text(), "一把剑");
    EXPECT_EQ(卡(0).装备等级->text(), "LV:3");
    EXPECT_EQ(卡(0).装备颜色, 卡(0).白色);
    EXPECT_EQ(卡(0).装备图片框->color(), 卡(0).白色);
    EXPECT_EQ(卡(0).装备图片->sprite->path, "wuqi/Sword_3");
    EXPECT_EQ(按钮图(0), "UI/UI_Button_Orange");
    EXPECT_EQ(按钮文字(0).text(), "装备");
    EXPECT_EQ(按钮文字(0).color(), 卡(0).黑色);
    EXPECT_TRUE(装备按钮(0).interactable);

    EXPECT_EQ(卡(1).装备颜色, 卡(1).紫色);
    EXPECT_EQ(卡(1).装备名称->color(), 卡(1).紫色);
    EXPECT_EQ(卡(1).装备等级->color(), 卡(1).紫色);
    EXPECT_EQ(按钮图(1), "UI/UI_Bar");
    EXPECT_EQ(按钮文字(1).text(), "已装备");
    EXPECT_EQ(按钮文字(1).color(), 卡(1).白色);
    EXPECT_FALSE(装备按钮(1).interactable) << "the equipped item's button takes no taps";

    for (int k : {2, 19}) {
        EXPECT_FALSE(卡(k).装备按钮->activeSelf()) << k;
        EXPECT_EQ(卡(k).装备图片->sprite, nullptr) << k;
        EXPECT_EQ(卡(k).装备图片框->color(), 主题::色::空槽框) << k << ": an empty slot is a dim outline";
        EXPECT_EQ(卡(k).装备名称->text(), "") << k;
        EXPECT_EQ(卡(k).装备等级->text(), "") << k;
    }

    看(4);
    EXPECT_EQ(卡(0).装备的类型, "手套");
    EXPECT_EQ(卡(0).装备名称->text(), "一双手套");
    EXPECT_EQ(卡(0).装备颜色, 卡(0).绿色);
    EXPECT_EQ(卡(0).装备图片->sprite->path, "shoutao/Gloves_4");
    EXPECT_FALSE(卡(1).装备按钮->activeSelf());

    看(2);
    EXPECT_FALSE(卡(0).装备按钮->activeSelf()) << "no trousers";

    // An unknown quality keeps the colour the card had.
    d.裤子 = {样品装备("一件裤子", "kuzi/Pants_1", 1, 2, {{2, 0.01}}), 样品装备("一件裤子", "kuzi/Pants_2", 1, 7, {{2, 0.01}})};
    engine.frames(1);
    d.裤子[0].装备品质 = 9;
    engine.frames(1);
    EXPECT_EQ(卡(0).装备颜色, 卡(0).蓝色);
    EXPECT_EQ(卡(1).装备颜色, 卡(1).紫色) << "kept from the purple weapon it showed before";
}

TEST_F(装备界面Test, 装备按钮换下同类其他物品) {
    基础& d = 全局数据::数据;
    d.武器 = {样品装备("一把剑", "wuqi/Sword_3", 3, 0, {{0, 512}}, true), 样品装备("一把剑", "wuqi/Sword_9", 5, 3, {{0, 900}})};
    d.已装备[0] = 0;
    d.鞋子 = {样品装备("一双鞋子", "xiezi/Boots_1", 1, 0, {{3, 0.01}}, true)};
    d.已装备[3] = 0;
    看(0);
    ASSERT_TRUE(装备按钮(1).click());
    // Read before any frame runs: the click itself moves the flag and the index, and only the
    // button texts wait for the next frame.
    EXPECT_FALSE(d.武器[0].是否装备);
    EXPECT_TRUE(d.武器[1].是否装备);
    EXPECT_EQ(d.已装备[0], 1);
    EXPECT_TRUE(d.鞋子[0].是否装备) << "other kinds keep theirs";
    EXPECT_EQ(d.已装备[3], 0);
    engine.frames(1);
    EXPECT_EQ(按钮文字(0).text(), "装备");
    EXPECT_EQ(按钮文字(1).text(), "已装备");
    EXPECT_FALSE(装备按钮(1).click()) << "the equipped item's button refuses";

    // Card 3 shows no item; the argument, not the card, picks the item within the kind on display.
    卡(3).携带装备(1);
    EXPECT_TRUE(d.武器[1].是否装备) << "equipping the equipped item keeps it equipped";
    // With two weapons, 2 is just past the end and -1 lies before the start.
    卡(3).携带装备(2);
    卡(3).携带装备(-1);
    EXPECT_TRUE(d.武器[1].是否装备) << "an index outside the list changes nothing";
    EXPECT_FALSE(d.武器[0].是否装备);
    EXPECT_EQ(d.已装备[0], 1);
}

TEST_F(装备界面Test, 点击卡片打开详情与对比出售后卡片变空) {
    基础& d = 全局数据::数据;
    d.魂晶 = 0;
    d.衣服 = {样品装备("一件衣服", "yifu/Chest_1", 12, 3, {{1, 0.35}}), 样品装备("一件衣服", "yifu/Chest_2", 4, 1, {{1, 0.5}}, true)};
    d.已装备[1] = 1;
    看(1);
    ASSERT_TRUE(卡(0).gameObject().GetComponent<engine::Button>()->click());
    zhuangbeishuxingxianshi& 详情 = *页.详情;
    EXPECT_EQ(详情.transform().position().x, 内容->transform().position().x);
    EXPECT_EQ(详情.装备的类型, "衣服");
    EXPECT_EQ(详情.装备的下标, 0);
    EXPECT_EQ(详情.装备属性->text(), "伤害加深：+35%\n");
    EXPECT_EQ(详情.装备价值->text(), "装备价值：48");
    EXPECT_EQ(页.对比->伤害加深文本->text(), "伤害加深:-15%");

    ASSERT_TRUE(详情.gameObject().find("面板/出售")->GetComponent<engine::Button>()->click());
    EXPECT_EQ(d.魂晶, 48);
    ASSERT_EQ(d.衣服.size(), 1u);
    EXPECT_EQ(d.已装备[1], 0) << "the equipped item moved to the front";
    EXPECT_LT(详情.transform().position().x, -4000) << "a sale hides the card";
    engine.frames(1);
    EXPECT_EQ(按钮文字(0).text(), "已装备");
    EXPECT_FALSE(卡(1).装备按钮->activeSelf()) << "the slot after the last item shows empty";
    EXPECT_EQ(卡(1).装备名称->text(), "");

    // Tapping an empty slot opens nothing.
    详情.装备显示(0, "衣服");
    详情.隐藏();
    const float 隐藏处 = 详情.transform().position().x;
    EXPECT_TRUE(卡(1).gameObject().GetComponent<engine::Button>()->click());
    EXPECT_EQ(详情.transform().position().x, 隐藏处);

    // The equipped one cannot be sold: its sell button is dimmed and refuses.
    ASSERT_TRUE(卡(0).gameObject().GetComponent<engine::Button>()->click());
    EXPECT_FALSE(详情.gameObject().find("面板/出售")->GetComponent<engine::Button>()->click());
    EXPECT_EQ(d.衣服.size(), 1u);
    EXPECT_EQ(d.魂晶, 48);
    ASSERT_TRUE(详情.gameObject().find("面板/关闭")->GetComponent<engine::Button>()->click());
    EXPECT_LT(详情.transform().position().x, -4000);
}

TEST_F(装备界面Test, 没有种类选中时卡片保持原样) {
    基础& d = 全局数据::数据;
    d.武器 = {样品装备("一把剑", "wuqi/Sword_3", 3, 0, {{0, 512}})};
    看(0);
    // Switching the group off as a whole leaves no kind chosen, a state that picking kinds one by
    // one doesn't reach.
    页.种类[0]->group()->SetAllTogglesOff(false);
    // With the list now empty, a card that still redrew would lose its name and button, so the old
    // texts show that it was left alone.
    d.武器.clear();
    engine.frames(1);
    EXPECT_EQ(卡(0).装备名称->text(), "一把剑");
    EXPECT_TRUE(卡(0).装备按钮->activeSelf());
    EXPECT_EQ(卡(0).背包上限->text(), "0/20") << "the shared labels still follow";
}

TEST_F(装备界面Test, 换种类时列表回到顶部) {
    看(0);
    卡(0).滑动条->setValue(0);
    页.种类[3]->setIsOn(true);
    // On this bar 1 is the top and 0 the bottom. No frame runs in between, so the change of kind
    // itself must move it.
    EXPECT_EQ(卡(0).滑动条->value(), 1);
    卡(0).滑动条->setValue(0.3f);
    // Called on card 7 but read through card 0, since the cards share one scrollbar.
    卡(7).滑动条归一();
    EXPECT_EQ(卡(0).滑动条->value(), 1);
}

TEST_F(装备界面Test, 新装备卡点击任意处收起) {
    全局数据::数据.鞋子 = {样品装备("一双鞋子", "xiezi/Boots_5", 1, 2, {{3, 0.01}, {5, 0.07}})};
    页.新装备->装备获得显示(0, "鞋子");
    GameObject& 卡片 = 页.新装备->gameObject();
    EXPECT_EQ(卡片.transform().position().x, 内容->transform().position().x);
    // Each affix gives one line in list order, its fraction shown as a percentage: 0.01 becomes
    // +1% and 0.07 becomes +7%.
    EXPECT_EQ(页.新装备->装备属性->text(), "攻击速度：+1%\n金币加成：+7%\n");
    EXPECT_EQ(页.新装备->装备名称->color(), 页.新装备->蓝色);
    ASSERT_TRUE(卡片.GetComponent<engine::Button>()->click());
    // The card is put away by moving it 4000 units to the left of the page.
    EXPECT_EQ(卡片.transform().position().x, 内容->transform().position().x - 4000);
}

}  // namespace
