#include "game/equipment/zhuangbei.h"
#include "game/equipment/zhuangbeixianshi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/equipment/装备卡片夹具.h"

namespace {

using engine::Color;

class 新装备卡 : public test_support::装备卡片夹具 {};

TEST_F(新装备卡, 品质颜色白绿蓝紫其余为白) {
    const zhuangbeixianshi& c = *新装备;
    const std::vector<std::pair<int, Color>> 表 = {{0, c.白色}, {1, c.绿色}, {2, c.蓝色}, {3, c.紫色}, {4, c.白色}, {-1, c.白色}};
    for (auto [品质, 色] : 表) EXPECT_EQ(新装备->返回装备品质(品质), 色) << 品质;
    // As drawn: white, green, the page's readable blue, and the purple as magenta.
    EXPECT_EQ(c.白色.clamped(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(c.绿色.clamped(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(c.蓝色, 主题::色::可读蓝);
    EXPECT_EQ(c.紫色.clamped(), (Color{1, 0, 1, 1}));
}

TEST_F(新装备卡, 属性行的标签数值与结尾) {
    struct Case {
        std::vector<装备属性> 属性;
        std::string 文本;
    };
    // Attack prints as a plain number, while the other codes are multiplied by 100 and keep a
    // decimal if needed, so 0.355 reads 35.5%. An unknown code such as 9 takes the attack label
    // without colon or plus, but with a percent sign. Repeated codes keep separate lines.
    const std::vector<Case> 表 = {
        {{{0, 512}}, "攻击力：+512\n"},
        {{{1, 0.35}}, "伤害加深：+35%\n"},
        {{{2, 0.07}}, "攻击伤害加成：+7%\n"},
        {{{3, 0.01}}, "攻击速度：+1%\n"},
        {{{4, 0.355}}, "点击伤害加成：+35.5%\n"},
        {{{5, 1}}, "金币加成：+100%\n"},
        {{{9, 0.5}}, "攻击力50%\n"},
        {{{0, 1234567}, {5, 0.12}, {0, 40}}, "攻击力：+1234567\n金币加成：+12%\n攻击力：+40\n"},
        {{}, ""},
    };
    for (const Case& c : 表) EXPECT_EQ(zhuangbeixianshi::属性文本(c.属性), c.文本) << c.文本;
}

TEST_F(新装备卡, 新物品填写并移到中心点击任意处左移四千) {
    全局数据::数据.武器.push_back(物品(3, 0, {{0, 512}}));
    新装备->装备获得显示(0, "武器");
    EXPECT_EQ(新装备->transform().position(), (engine::Vector3{540, 1170, 0}));
    EXPECT_EQ(新装备->装备名称->text(), "一把剑");
    EXPECT_EQ(新装备->装备属性->text(), "攻击力：+512\n");
    EXPECT_EQ(新装备->装备名称->color(), 新装备->白色);
    EXPECT_EQ(新装备->装备属性->color(), 新装备->白色);
    ASSERT_NE(新装备->装备图标->sprite, nullptr);
    EXPECT_EQ(新装备->装备图标->sprite->path, "wuqi/Sword_17");

    新装备->点击任意出();
    // 4000 to the left of the centre: 540 - 4000 = -3460.
    EXPECT_EQ(新装备->transform().position(), (engine::Vector3{-3460, 1170, 0}));

    // The icon path names no picture, so the sword left over from the first item has to be
    // cleared.
    全局数据::数据.手套.push_back(物品(5, 3, {{4, 0.2}, {3, 0.03}}, "一双手套", "没有这张图"));
    新装备->装备获得显示(0, "手套");
    EXPECT_EQ(新装备->装备名称->text(), "一双手套");
    EXPECT_EQ(新装备->装备属性->text(), "点击伤害加成：+20%\n攻击速度：+3%\n");
    EXPECT_EQ(新装备->装备属性->color(), 新装备->紫色);
    EXPECT_EQ(新装备->装备图标->sprite, nullptr) << "a path that names no picture leaves none";
}

TEST_F(新装备卡, 未知种类只移到中心内容不变) {
    全局数据::数据.衣服.push_back(物品(1, 1, {{1, 0.05}}, "一件衣服", "yifu/Chest_3"));
    // A valid item goes first, so that there is content for the unknown kind to leave unchanged.
    新装备->装备获得显示(0, "衣服");
    新装备->点击任意出();
    新装备->装备获得显示(0, "帽子");
    EXPECT_EQ(新装备->transform().position(), (engine::Vector3{540, 1170, 0}));
    EXPECT_EQ(新装备->装备名称->text(), "一件衣服");
    EXPECT_EQ(新装备->装备属性->text(), "伤害加深：+5%\n");
    EXPECT_EQ(新装备->装备名称->color(), 新装备->绿色);
}

TEST_F(新装备卡, 种类名称与下标) {
    const std::vector<std::string> 名 = {"武器", "衣服", "裤子", "鞋子", "手套"};
    基础& d = 全局数据::数据;
    // Comparing addresses shows that the lookup returns the save's own lists, so changes made
    // through it reach the save.
    const std::vector<std::vector<装备>*> 列表 = {&d.武器, &d.衣服, &d.裤子, &d.鞋子, &d.手套};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(zhuangbei::类型下标(名[static_cast<std::size_t>(k)]), k);
        EXPECT_EQ(zhuangbei::装备列表(名[static_cast<std::size_t>(k)]), 列表[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(zhuangbei::类型下标(""), -1);
    EXPECT_EQ(zhuangbei::装备列表("帽子"), nullptr);
}

}  // namespace
