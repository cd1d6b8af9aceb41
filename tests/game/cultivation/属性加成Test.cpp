#include "game/cultivation/属性加成.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/equipment/jiachenglei.h"
#include "game/idle/juese0.h"
#include "game/idle/zhandou.h"
#include "game/scenes/主场景夹具.h"
#include "game/state/全局数据.h"
#include "game/state/全局属性加成.h"

namespace {

constexpr const char* 页 = "Canvas/灵气界面/灵气界面1/";

class 属性加成测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }

    static 基础& 数据() { return 全局数据::数据; }
    属性加成& 加成() { return 组件<属性加成>(std::string(页) + "属性加成"); }
    std::string 文本(const std::string& path) { return 组件<engine::Text>(页 + path).text(); }
    std::string 结果() { return 文本("炼妖面板/升级提示文本"); }
    /// One period of the recomputation: 0.3 s.
    void 等一轮() { engine.fixedSteps(15); }
};

TEST_F(属性加成测试, 新存档总加成为零标签显示零) {
    for (double v : {全局属性加成::攻击力, 全局属性加成::伤害加成, 全局属性加成::攻击伤害加成, 全局属性加成::点击伤害加成,
                     全局属性加成::攻击速度加成, 全局属性加成::金币获得加成, 全局属性加成::灵气获得加成,
                     全局属性加成::金币消耗减少})
        EXPECT_EQ(v, 0);

    const std::vector<std::pair<std::string, std::string>> 标签 = {
        {"加成面板/buff攻击力文本", "攻击力总加成:0"},
        {"加成面板/buff伤害加成文本", "伤害总加成:0%"},
        {"加成面板/buff攻击伤害加成文本", "攻击伤害总加成:0%"},
        {"加成面板/buff点击伤害加成文本", "点击伤害总加成:0%"},
        {"加成面板/buff攻击速度加成文本", "攻击速度总加成:0%"},
        {"加成面板/buff金币获得加成文本", "金币获得总加成:0%"},
        {"加成面板/buff灵气获得加成文本", "灵气获得总加成:0%"},
        {"加成面板/buff金币消耗减少文本", "金币消耗减少总加成:0%"},
        {"炼妖面板/伤害加成文本", "伤害加成+0%"},
        {"炼妖面板/金币加成文本", "金币加成+0%"},
        {"炼妖面板/灵气获得加成文本", "灵气获得加成+0%"},
        {"炼妖面板/金币消耗减少文本", "金币消耗减少+0%"},
        {"炼妖面板/精魄数量文本", "精魄:0"},
        {"炼妖面板/解锁升级英雄文本", "解锁凡品混沌之气升级英雄-消耗10精魄"},
    };
    for (const auto& [path, text] : 标签) EXPECT_EQ(文本(path), text) << path;
}

// The levels reach the totals and both panels within one period of 0.3 s, and the period is exactly 15
// fixed steps. A save edited past the cap still reduces gold costs by at most 90 %.
TEST_F(属性加成测试, 等级在零点三秒内进入总加成) {
    数据().灵魂加成数组 = {3, 2, 4, 95, 0};
    数据().精魄 = 7;
    int 步 = 0;
    while (全局属性加成::伤害加成 == 0 && 步 < 20) {
        engine.fixedSteps(1);
        ++步;
    }
    EXPECT_LE(步, 15);
    EXPECT_DOUBLE_EQ(全局属性加成::伤害加成, 0.15);
    EXPECT_DOUBLE_EQ(全局属性加成::金币获得加成, 0.10);
    EXPECT_DOUBLE_EQ(全局属性加成::灵气获得加成, 0.20);
    EXPECT_EQ(全局属性加成::金币消耗减少, 0.9);
    EXPECT_EQ(文本("加成面板/buff伤害加成文本"), "伤害总加成:15%");
    EXPECT_EQ(文本("加成面板/buff金币获得加成文本"), "金币获得总加成:10%");
    EXPECT_EQ(文本("加成面板/buff灵气获得加成文本"), "灵气获得总加成:20%");
    EXPECT_EQ(文本("加成面板/buff金币消耗减少文本"), "金币消耗减少总加成:90%");
    EXPECT_EQ(文本("炼妖面板/伤害加成文本"), "伤害加成+15%");  // 3 × 0.05 × 100 in the general form
    EXPECT_EQ(文本("炼妖面板/金币加成文本"), "金币加成+10%");
    EXPECT_EQ(文本("炼妖面板/灵气获得加成文本"), "灵气获得加成+20%");
    EXPECT_EQ(文本("炼妖面板/金币消耗减少文本"), "金币消耗减少+95%");
    EXPECT_EQ(文本("炼妖面板/精魄数量文本"), "精魄:7");

    数据().灵魂加成数组[0] = 5;
    engine.fixedSteps(14);
    EXPECT_DOUBLE_EQ(全局属性加成::伤害加成, 0.15);
    engine.fixedSteps(1);
    EXPECT_DOUBLE_EQ(全局属性加成::伤害加成, 0.25);
}

TEST_F(属性加成测试, 三种加成每级一精魄精魄不足不动) {
    struct 例 {
        void (属性加成::*升级)();
        std::size_t 下标;
        const char* 标签;
        const char* 一级;
    };
    const std::vector<例> 例们 = {
        {&属性加成::伤害加成升级, 0, "炼妖面板/伤害加成文本", "伤害加成+5%"},
        {&属性加成::金币加成升级, 1, "炼妖面板/金币加成文本", "金币加成+5%"},
        {&属性加成::灵气获得加成升级, 2, "炼妖面板/灵气获得加成文本", "灵气获得加成+5%"},
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.标签);
        数据().灵魂加成数组 = {0, 0, 0, 0, 0};
        数据().精魄 = 0;
        (加成().*e.升级)();
        EXPECT_EQ(结果(), "升级失败！精魄不足！");
        EXPECT_EQ(数据().灵魂加成数组, (std::vector<int>{0, 0, 0, 0, 0}));

        数据().精魄 = 2;
        (加成().*e.升级)();
        EXPECT_EQ(结果(), "升级成功！");
        EXPECT_EQ(数据().精魄, 1);
        EXPECT_EQ(数据().灵魂加成数组[e.下标], 1);
        加成().文本刷新();
        EXPECT_EQ(文本(e.标签), e.一级);
    }
    // Every level costs one essence, however high it is.
    数据().灵魂加成数组[0] = 500;
    数据().精魄 = 1;
    加成().伤害加成升级();
    EXPECT_EQ(数据().灵魂加成数组[0], 501);
    EXPECT_EQ(数据().精魄, 0);
}

TEST_F(属性加成测试, 金币消耗减少到九十级为止且先查精魄) {
    数据().灵魂加成数组[3] = 89;
    数据().精魄 = 5;
    加成().金币消耗减少升级();
    EXPECT_EQ(结果(), "升级成功！");
    EXPECT_EQ(数据().灵魂加成数组[3], 90);
    EXPECT_EQ(数据().精魄, 4);
    加成().属性计算();
    EXPECT_EQ(全局属性加成::金币消耗减少, 0.9);

    加成().金币消耗减少升级();
    EXPECT_EQ(结果(), "升级失败！已升至上限！");
    EXPECT_EQ(数据().灵魂加成数组[3], 90);
    EXPECT_EQ(数据().精魄, 4);

    数据().精魄 = 0;
    加成().金币消耗减少升级();
    EXPECT_EQ(结果(), "升级失败！精魄不足！");
}

// The six rows of the unlock table, each refused one essence short and bought at its exact price.
TEST_F(属性加成测试, 解锁表六行价格与满级) {
    const std::vector<std::string> 文字 = {
        "解锁凡品混沌之气升级英雄-消耗10精魄", "解锁灵品混沌之气升级英雄-消耗20精魄", "解锁圣品混沌之气升级英雄-消耗30精魄",
        "解锁仙品混沌之气升级英雄-消耗40精魄", "解锁神品混沌之气升级英雄-消耗50精魄", "解锁混沌之气升级英雄-消耗60精魄",
    };
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(属性加成::已解锁升级层数(), n);
        加成().文本刷新();
        EXPECT_EQ(文本("炼妖面板/解锁升级英雄文本"), 文字[static_cast<std::size_t>(n)]);

        const int 价格 = 10 * n + 10;
        数据().精魄 = 价格 - 1;
        加成().解锁升级英雄();
        EXPECT_EQ(结果(), "解锁失败！精魄不足！");
        EXPECT_EQ(数据().精魄, 价格 - 1);
        EXPECT_EQ(数据().灵魂加成数组[4], n);

        数据().精魄 = 价格;
        加成().解锁升级英雄();
        EXPECT_EQ(结果(), "解锁成功！");
        EXPECT_EQ(数据().精魄, 0);
        EXPECT_EQ(数据().灵魂加成数组[4], n + 1);
    }
    加成().文本刷新();
    EXPECT_EQ(文本("炼妖面板/解锁升级英雄文本"), "已满级");
    EXPECT_EQ(属性加成::已解锁升级层数(), 6);
    数据().精魄 = 1000;
    加成().解锁升级英雄();
    EXPECT_EQ(结果(), "已升至满级。");
    EXPECT_EQ(数据().精魄, 1000);
    EXPECT_EQ(数据().灵魂加成数组[4], 6);

    // An edited save past the table reads as full too, and a negative count never pays the player.
    数据().灵魂加成数组[4] = 9;
    加成().文本刷新();
    EXPECT_EQ(文本("炼妖面板/解锁升级英雄文本"), "已满级");
    数据().灵魂加成数组[4] = -3;
    加成().文本刷新();
    EXPECT_EQ(文本("炼妖面板/解锁升级英雄文本"), "解锁凡品混沌之气升级英雄-消耗10精魄");
    数据().精魄 = 10;
    加成().解锁升级英雄();
    EXPECT_EQ(数据().精魄, 0);
    EXPECT_EQ(数据().灵魂加成数组[4], -2);
}

// An edited save may carry a shorter level array: the missing levels count as 0 and a purchase fills
// the array up instead of writing past its end.
TEST_F(属性加成测试, 短的等级数组按零算) {
    数据().灵魂加成数组 = {2};
    等一轮();
    EXPECT_DOUBLE_EQ(全局属性加成::伤害加成, 0.1);
    EXPECT_EQ(全局属性加成::金币消耗减少, 0);
    EXPECT_EQ(属性加成::已解锁升级层数(), 0);
    EXPECT_EQ(文本("炼妖面板/金币消耗减少文本"), "金币消耗减少+0%");

    数据().精魄 = 1;
    加成().金币消耗减少升级();
    EXPECT_EQ(数据().灵魂加成数组, (std::vector<int>{2, 0, 0, 1, 0}));
}

// What the player sees in the fight: damage and gold follow the spirit levels within 0.3 s, and so
// does the gold cost reduction that the upgrade prices read.
TEST_F(属性加成测试, 灵气加成零点三秒内改变战斗) {
    auto& 主角 = 数据().角色[0];
    主角.攻击力 = 100;
    主角.技能一 = 主角.技能二 = 主角.技能三 = -1;
    数据().金币减少 = 0;
    数据().伤害减免 = 0;
    数据().BOSS减伤 = 0;
    数据().BOSS易伤 = 0;
    zhandou& 战斗 = *zhandou::Instance();

    auto 点一下 = [&] {
        const double 血 = 数据().BOSS当前血量;
        const double 金 = 数据().金币;
        战斗.点击间隔 = 1;
        战斗.dianji();
        return std::pair{血 - 数据().BOSS当前血量, 数据().金币 - 金};
    };
    EXPECT_EQ(点一下(), (std::pair{100.0, 100.0}));

    数据().灵魂加成数组 = {4, 2, 0, 30, 0};
    等一轮();
    EXPECT_EQ(点一下(), (std::pair{120.0, 132.0}));  // 100 + 20 % damage; 120 + 10 % gold
    EXPECT_DOUBLE_EQ(全局属性加成::金币消耗减少, 0.3);
}

// Equipped items reach the totals through the equipment aggregator, each beside the spirit terms; the
// attack speed stays a percent (capped at 100 by the aggregator) and halves the heroes' intervals.
TEST_F(属性加成测试, 装备加成和灵气等级一起进总加成) {
    if (!jiachenglei::Instance()) scene->createObject("jiachenglei").AddComponent<jiachenglei>();
    auto 件 = [](std::vector<装备属性> 词条) {
        装备 e;
        e.是否装备 = true;
        e.装备属性 = std::move(词条);
        return e;
    };
    数据().武器 = {件({{0, 50}, {1, 0.25}})};
    数据().鞋子 = {件({{3, 0.6}})};
    数据().手套 = {件({{3, 0.5}, {2, 0.3}, {4, 0.4}, {5, 0.2}})};
    数据().衣服.push_back(件({{0, 1000}}));
    数据().衣服.back().是否装备 = false;  // carried, not worn: never counts
    数据().灵魂加成数组 = {2, 1, 0, 0, 0};
    engine.frames(1);  // the aggregator sums every frame
    等一轮();

    EXPECT_EQ(全局属性加成::攻击力, 50);
    EXPECT_DOUBLE_EQ(全局属性加成::伤害加成, 0.35);
    EXPECT_DOUBLE_EQ(全局属性加成::攻击伤害加成, 0.3);
    EXPECT_DOUBLE_EQ(全局属性加成::点击伤害加成, 0.4);
    EXPECT_EQ(全局属性加成::攻击速度加成, 100);
    EXPECT_DOUBLE_EQ(全局属性加成::金币获得加成, 0.25);
    EXPECT_EQ(文本("加成面板/buff攻击力文本"), "攻击力总加成:50");
    EXPECT_EQ(文本("加成面板/buff伤害加成文本"), "伤害总加成:35%");
    EXPECT_EQ(文本("加成面板/buff攻击伤害加成文本"), "攻击伤害总加成:30%");
    EXPECT_EQ(文本("加成面板/buff点击伤害加成文本"), "点击伤害总加成:40%");
    EXPECT_EQ(文本("加成面板/buff攻击速度加成文本"), "攻击速度总加成:100%");
    EXPECT_EQ(文本("加成面板/buff金币获得加成文本"), "金币获得总加成:25%");

    ::角色 英雄;
    英雄.攻击速度 = 3;
    EXPECT_EQ(juese0::有效攻击间隔(英雄), 1.5);

    // Taking the items off takes their share away again on the next round.
    for (auto* 列表 : {&数据().武器, &数据().鞋子, &数据().手套}) 列表->front().是否装备 = false;
    engine.frames(1);
    等一轮();
    EXPECT_EQ(全局属性加成::攻击力, 0);
    EXPECT_EQ(全局属性加成::攻击速度加成, 0);
    EXPECT_DOUBLE_EQ(全局属性加成::伤害加成, 0.1);
    EXPECT_DOUBLE_EQ(全局属性加成::金币获得加成, 0.05);
}

TEST_F(属性加成测试, 等级和精魄重启后还在) {
    数据().灵魂加成数组 = {3, 1, 2, 40, 2};
    数据().精魄 = 11;
    engine.fixedSteps(51);  // the next periodic write
    重启();
    EXPECT_EQ(数据().灵魂加成数组, (std::vector<int>{3, 1, 2, 40, 2}));
    EXPECT_EQ(数据().精魄, 11);
    EXPECT_EQ(属性加成::已解锁升级层数(), 2);
    // The new screen computes at once on starting.
    EXPECT_DOUBLE_EQ(全局属性加成::伤害加成, 0.15);
    EXPECT_DOUBLE_EQ(全局属性加成::金币消耗减少, 0.4);
    EXPECT_EQ(文本("炼妖面板/精魄数量文本"), "精魄:11");
    EXPECT_EQ(文本("炼妖面板/解锁升级英雄文本"), "解锁圣品混沌之气升级英雄-消耗30精魄");
}

}  // namespace
