/*
 * Exercises the card that compares an item in a list with the equipped item of the same kind, row
 * by row for the six affix codes. Each test fills a list, points 已装备 at the equipped item where
 * there is one, calls 装备对比显示 with the item's index and kind, and passes the expected texts and
 * directions to 检查. A row's text and icon must agree in colour, and the arrow must match the
 * direction.
 */
#include "game/equipment/zhuangbeiduibi.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/equipment/装备卡片夹具.h"

namespace {

enum 方向 { 降, 升, 平 };

class 对比卡 : public test_support::装备卡片夹具 {
protected:
    // Same row order as 图像(), since 检查 pairs a text with its icon by index.
    std::array<engine::Text*, 6> 文本() const {
        return {对比->攻击力文本, 对比->伤害加深文本, 对比->攻击伤害加成文本,
                对比->攻击速度文本, 对比->点击伤害加成文本, 对比->金币加成文本};
    }
    std::array<engine::Image*, 6> 图像() const {
        return {对比->攻击力图像, 对比->伤害加深图像, 对比->攻击伤害加成图像,
                对比->攻击速度图像, 对比->点击伤害加成图像, 对比->金币加成图像};
    }
    /// Checks the six rows' texts and that text and icon carry the colour and sprite of each direction.
    void 检查(const std::array<std::string, 6>& 期望文本, const std::array<方向, 6>& 期望方向) {
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(文本()[i]->text(), 期望文本[i]) << i;
            // Direction means better or worse for the player, not the sign of the printed number:
            // red for worse, green for better, white for equal.
            const engine::Color 色 = 期望方向[i] == 降 ? 对比->红色 : (期望方向[i] == 升 ? 对比->绿色 : 对比->白色);
            const std::string 图 = 期望方向[i] == 降 ? "UI/UI_Icon_ArrowDown"
                                 : 期望方向[i] == 升 ? "UI/UI_Icon_ArrowUp" : "UI/UI_Icon_ArrowLeftRight";
            EXPECT_EQ(文本()[i]->color(), 色) << i;
            EXPECT_EQ(图像()[i]->color(), 色) << i;
            ASSERT_NE(图像()[i]->sprite, nullptr) << i;
            EXPECT_EQ(图像()[i]->sprite->path, 图) << i;
        }
    }
};

TEST_F(对比卡, 攻击速度行符号与颜色相反) {
    基础& d = 全局数据::数据;
    d.鞋子.push_back(物品(5, 0, {{3, 0.12}}, "一双鞋子", "xiezi/Boots_1", true));
    d.鞋子.push_back(物品(5, 0, {{3, 0.05}}, "一双鞋子", "xiezi/Boots_2"));
    d.鞋子.push_back(物品(5, 0, {{3, 0.2}}, "一双鞋子", "xiezi/Boots_3"));
    d.已装备[3] = 0;

    对比->装备对比显示(1, 3);
    // This row prints equipped minus candidate: 0.12 - 0.05 is +0.07, yet the item is slower and
    // the row is red. The second item gives 0.12 - 0.2, so -0.08 in green.
    EXPECT_EQ(对比->攻击速度文本->text(), "攻击速度:+0.07") << "less speed reads plus";
    检查({"攻击力:0", "伤害加深:0%", "攻击伤害加成:0", "攻击速度:+0.07", "点击伤害加成:0", "金币加成:0"},
         {平, 平, 平, 降, 平, 平});

    对比->装备对比显示(2, 3);
    检查({"攻击力:0", "伤害加深:0%", "攻击伤害加成:0", "攻击速度:-0.08", "点击伤害加成:0", "金币加成:0"},
         {平, 平, 平, 升, 平, 平});
}

TEST_F(对比卡, 没有已装备时与零相比) {
    基础& d = 全局数据::数据;
    d.武器.push_back(物品(3, 3, {{0, 512}, {1, 0.35}, {3, 0.02}, {4, 0.1}}));
    对比->装备对比显示(0, 0);
    // The speed row keeps its reversed sign here too: 0 - 0.02 prints as -0.02 with an upward
    // arrow.
    检查({"攻击力:+512", "伤害加深:+35%", "攻击伤害加成:0", "攻击速度:-0.02", "点击伤害加成:+10%", "金币加成:0"},
         {升, 升, 平, 升, 升, 平});
}

TEST_F(对比卡, 较差的物品逐行下降且同码相加) {
    基础& d = 全局数据::数据;
    d.手套.push_back(物品(9, 3, {{0, 900}, {2, 0.5}, {5, 0.3}, {5, 0.2}, {4, 0.25}}, "一双手套", "shoutao/Gloves_1", true));
    d.手套.push_back(物品(9, 2, {{0, 100.5}, {2, 0.25}, {1, 0.1}, {7, 99}}, "一双手套", "shoutao/Gloves_2"));
    d.已装备[4] = 0;
    对比->装备对比显示(1, 4);
    // Attack is 100.5 - 900 = -799.5. The equipped gloves' two code 5 affixes add up to 0.5, and
    // the candidate has none, so that row reads -50%. Code 7 belongs to no row and is ignored.
    检查({"攻击力:-799.5", "伤害加深:+10%", "攻击伤害加成:-25%", "攻击速度:0", "点击伤害加成:-25%", "金币加成:-50%"},
         {降, 升, 降, 平, 降, 降});
}

TEST_F(对比卡, 已装备的与自己相比六行相等) {
    基础& d = 全局数据::数据;
    d.裤子.push_back(物品(4, 2, {{2, 0.33}, {0, 77}, {3, 0.03}}, "一件裤子", "kuzi/Pants_4", true));
    d.已装备[2] = 0;
    对比->装备对比显示(0, 2);
    // At zero no sign is printed, and the percent sign remains on the 伤害加深 row alone.
    检查({"攻击力:0", "伤害加深:0%", "攻击伤害加成:0", "攻击速度:0", "点击伤害加成:0", "金币加成:0"},
         {平, 平, 平, 平, 平, 平});
}

}  // namespace
