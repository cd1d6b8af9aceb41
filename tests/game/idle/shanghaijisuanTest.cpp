/*
 * Checks how the damage tally is ordered, worded and shown. Sorting and wording are tried on their
 * own with literal lists; the rest runs through the component, which on each fixed step sorts the
 * fight's shared tally in place and rewrites the label from it. Hits reach that tally through
 * Bosskouxue, so a test hits first, then steps, then reads.
 */
#include "game/idle/shanghaijisuan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/idle/英雄夹具.h"

namespace {

std::string 名次(const std::vector<伤害计算>& 列表) {
    std::string s;
    for (const auto& e : 列表) s += e.名字;
    return s;
}

TEST(shanghaijisuan排序, 交换排序从高到低且相等的不直接交换) {
    struct 例 {
        std::vector<伤害计算> 列表;
        std::string 结果;
    };
    const std::vector<例> 表 = {
        {{}, ""},
        {{{"a", 1}}, "a"},
        {{{"a", 1}, {"b", 3}, {"c", 2}}, "bca"},
        // a and b tie; c passes both. a stable sort would give cab.
        {{{"a", 5}, {"b", 5}, {"c", 9}}, "cba"},
        {{{"a", 2}, {"b", 2}}, "ab"},
        {{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}, "dcba"},
    };
    // The loop copies each case because the sort works in place. For 5, 5, 9 the 9 changes places
    // with the first 5, giving c, b, a, and the tie that is left is not swapped.
    for (auto e : 表) {
        shanghaijisuan::排序(e.列表);
        EXPECT_EQ(名次(e.列表), e.结果);
    }
}

TEST(shanghaijisuan文本, 每行名字伤害数值用通用格式) {
    EXPECT_EQ(shanghaijisuan::列表文本({{"主角", 1500}, {"英雄1", 1e15}, {"英雄2", 2.5}}),
              "主角造成了:1500伤害\n英雄1造成了:1E+15伤害\n英雄2造成了:2.5伤害\n");
    // Fifteen significant digits are kept, so the digits 345678 at the end round up to 346.
    EXPECT_EQ(shanghaijisuan::列表文本({{"甲", 123456789012345678.0}}), "甲造成了:1.23456789012346E+17伤害\n");
}

class shanghaijisuanTest : public test_support::英雄夹具 {
protected:
    shanghaijisuanTest() {
        auto& o = scene->createObject("shanghaijisuan");
        统计 = &o.AddComponent<shanghaijisuan>();
        统计->伤害文本 = &o.createChild("伤害文本").AddComponent<engine::Text>();
        auto& 中心 = scene->createObject("中心");
        中心.transform().localPosition = {540, 1170, 0};
        统计->中心位置 = &中心.transform();
        统计->伤害显示 = &scene->createObject("伤害显示");
        统计->伤害显示->transform().localPosition = {9000, 100, 5};
    }
    shanghaijisuan* 统计 = nullptr;
};

TEST_F(shanghaijisuanTest, 每步排序并刷新文本) {
    统计->伤害文本->setText("原来的");
    engine.fixedSteps(1);
    EXPECT_EQ(统计->伤害文本->text(), "原来的") << "an empty tally leaves the label as it is";

    战斗->Bosskouxue(2, 100);
    战斗->Bosskouxue(1, 300);
    战斗->Bosskouxue(2, 250);
    engine.fixedSteps(1);
    EXPECT_EQ(统计->伤害文本->text(), "英雄2造成了:350伤害\n英雄1造成了:300伤害\n");
    EXPECT_EQ(名次(战斗->伤害计算), "英雄2英雄1") << "the tally itself is sorted";

    // Also while the panel is hidden.
    统计->隐藏面板();
    // Hero 1 reaches 400 and passes hero 2's 350, so this step has to swap the two entries.
    战斗->Bosskouxue(1, 100);
    engine.fixedSteps(1);
    EXPECT_EQ(统计->伤害文本->text(), "英雄1造成了:400伤害\n英雄2造成了:350伤害\n");
}

TEST_F(shanghaijisuanTest, 时间从零到一循环) {
    engine.fixedSteps(1);
    EXPECT_FLOAT_EQ(统计->时间, 0.02f);
    int 归零 = 0;
    // A round takes a little over 50 steps of 0.02, so 200 steps hold at least three resets; the
    // 1.03 bound leaves room for one step past 1.
    for (int i = 0; i < 200; ++i) {
        engine.fixedSteps(1);
        if (统计->时间 == 0) ++归零;
        ASSERT_LT(统计->时间, 1.03f);
    }
    EXPECT_GE(归零, 3);
}

TEST_F(shanghaijisuanTest, 显示与隐藏面板) {
    统计->显示面板();
    EXPECT_TRUE(统计->伤害显示->activeSelf());
    EXPECT_EQ(统计->伤害显示->transform().position(), (engine::Vector3{540, 1170, 5}));
    统计->隐藏面板();
    EXPECT_FALSE(统计->伤害显示->activeSelf());
    // Hiding also moves the panel 3000 left of the centre, 540 − 3000 = −2460; both calls keep its
    // own z of 5.
    EXPECT_EQ(统计->伤害显示->transform().position(), (engine::Vector3{-2460, 1170, 5}));
}

}  // namespace
