// Dungeon battle: the enemy table, timers, the damage and heal rules, poison, victory rewards, defeat
// and both exits.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/dungeon/梦境宝物.h"
#include "game/state/存档文本.h"
#include "support/LogCapture.h"
#include "副本夹具.h"

namespace {

using test_support::副本夹具;

// Plays dungeon battles step by step with scripted random draws. A start builds an enemy from the
// run counters and a battle copy of the run fighter; tests then adjust those two, step time or
// call the damage rule, and read the result page. Victory rewards go to the run fighter and the
// save data, not to the copy. Scripts are consumed strictly in call order, so each must match the
// draws of its phase, and the victory script is set only after the start has used its own.
class ZhanDouTest : public 副本夹具 {
protected:
    // Every test begins inside a run. The run fighter is built here from the roster, so a test
    // that changes the roster's growth has to enter again for the run to see it.
    ZhanDouTest() { 进入(); }
    /// Number of floating numbers currently under a parent.
    static std::size_t 飘字数(engine::RectTransform* 父) { return 父->gameObject().children().size(); }
    /// The draws of a battle start: the enemy's interval, then kind 1 index 0 for every skill level.
    static std::vector<double> 敌人抽取(double 攻速, int 技能等级) {
        std::vector<double> v{攻速};
        for (int i = 0; i < 技能等级; ++i) v.insert(v.end(), {1, 0});
        return v;
    }
    /// The draws from the hero's killing hit on: its floating number (x, y), the soul power r, for a boss
    /// the treasure, the nine cards (kind 1 index 0) and for a boss the growth.
    static std::vector<double> 胜利抽取(double r, std::vector<double> 宝物 = {}, std::vector<double> 成长 = {}) {
        // One value too many or too few would shift all later draws, for example feeding a card's
        // kind into the treasure pick.
        std::vector<double> v{0, 0, r};
        v.insert(v.end(), 宝物.begin(), 宝物.end());
        for (int i = 0; i < 9; ++i) v.insert(v.end(), {1, 0});
        v.insert(v.end(), 成长.begin(), 成长.end());
        return v;
    }
    /// A battle the hero wins with one hit and the enemy never attacks in.
    void 一击必胜() {
        // Changes only the battle copy and this enemy, so it has to be called after each battle
        // start.
        战斗->角色.攻击力 = 1e12;
        战斗->敌人.攻击力 = 0;
        战斗->敌人.攻击速度 = 1000;
    }
};

TEST_F(ZhanDouTest, EnemyTableFollowsTheRunCounters) {
    struct 例 {
        ZhanDou::敌人种类 类型;
        int T, B;
        double 生命, 攻击, 防御, 魂力;
        int 最短, 最长, 技能;
    };
    for (const 例 e : {例{ZhanDou::敌人种类::喽啰, 2, 1, 200, 20, 10, 20, 5, 10, 2}, 例{ZhanDou::敌人种类::BOSS, 2, 1, 400, 20, 10, 40, 2, 10, 4},
                       例{ZhanDou::敌人种类::精英, 3, 2, 900, 60, 30, 30, 2, 5, 7}, 例{ZhanDou::敌人种类::喽啰, 40, 6, 24000, 2400, 1200, 400, 0, 1, 40},
                       例{ZhanDou::敌人种类::精英, 40, 6, 36000, 2400, 1200, 400, 0, 1, 76},
                       例{ZhanDou::敌人种类::BOSS, 40, 6, 48000, 2400, 1200, 800, 0, 1, 112}, 例{ZhanDou::敌人种类::喽啰, 3, 1, 300, 30, 15, 30, 5, 10, 3}}) {
        const ZhanDou::敌人数值 表 = ZhanDou::敌人表(e.类型, e.T, e.B);
        EXPECT_EQ(表.生命值, e.生命) << ZhanDou::敌人名称(e.类型) << e.T;
        EXPECT_EQ(表.攻击力, e.攻击) << ZhanDou::敌人名称(e.类型) << e.T;
        EXPECT_EQ(表.防御力, e.防御) << ZhanDou::敌人名称(e.类型) << e.T;
        EXPECT_EQ(表.魂力, e.魂力) << ZhanDou::敌人名称(e.类型) << e.T;
        EXPECT_EQ(表.最短攻速, e.最短) << ZhanDou::敌人名称(e.类型) << e.T;
        EXPECT_EQ(表.最长攻速, e.最长) << ZhanDou::敌人名称(e.类型) << e.T;
        EXPECT_EQ(表.随机技能等级, e.技能) << ZhanDou::敌人名称(e.类型) << e.T;
    }
}

TEST_F(ZhanDouTest, BattleStartBuildsTheCopyAndTheEnemyInDrawOrder) {
    跑者().增加生命值百分比 = 0.5;
    跑者().当前生命值 = 1;  // the hero starts every battle at full HP
    副本->获得技能(2, 1);
    // Interval draw, then per skill level a kind and an index.
    engine::Random::script({10, 3, 4, 3, 4});
    test_support::LogCapture 日志;
    开战(ZhanDou::敌人种类::喽啰);
    const 副本角色& e = 战斗->敌人;
    EXPECT_EQ(e.名字, "喽啰");
    EXPECT_EQ(e.攻击速度, 10);
    EXPECT_EQ(e.最大生命值, 200);
    EXPECT_EQ(e.当前生命值, 200);
    EXPECT_EQ(e.攻击力, 20);
    EXPECT_EQ(e.防御力, 10);
    EXPECT_EQ(e.魂力, 20);
    EXPECT_EQ(e.成长值, 20);
    EXPECT_EQ(e.等级, 2);
    EXPECT_EQ(e.角色下标, -1);
    EXPECT_EQ(e.攻击速度成长, 0.1);
    EXPECT_EQ(e.攻击增幅, 1);
    EXPECT_EQ(e.攻击触发技能->等级(4), 2);
    EXPECT_EQ(日志.count("毒素爆发等级:2"), 1);
    EXPECT_EQ(日志.count("敌人成长:20"), 1);
    EXPECT_EQ(日志.count("敌人攻速:10"), 1);

    const 副本角色& h = 战斗->角色;
    EXPECT_EQ(h.最大生命值, 跑者().最大生命值 * 1.5);
    EXPECT_EQ(h.当前生命值, h.最大生命值);
    EXPECT_EQ(h.增加生命值百分比, 0);
    EXPECT_EQ(h.防御触发技能, 跑者().防御触发技能);  // the copy shares the run fighter's maps
    EXPECT_EQ(h.宝物, 跑者().宝物);
    EXPECT_TRUE(战斗->战斗是否开启);
    EXPECT_TRUE(战斗->IsInvoking(&ZhanDou::每秒技能调用));
    EXPECT_TRUE(战斗->IsInvoking(&ZhanDou::更新UI));
}

TEST_F(ZhanDouTest, IntervalFlooredAt01AttacksOnEverySeventhStep) {
    engine::Random::script(敌人抽取(0, 2));
    开战(ZhanDou::敌人种类::喽啰, 2, 6);  // q = 1: an interval of 0 means the 0.1 s floor
    ASSERT_EQ(战斗->敌人.攻击速度, 0);
    战斗->角色.攻击速度 = 1000;
    战斗->角色.防御力 = 0;
    const double 生命 = 战斗->角色.当前生命值;
    engine.fixedSteps(6);
    EXPECT_EQ(战斗->角色.当前生命值, 生命);
    engine.fixedSteps(1);
    EXPECT_LT(战斗->角色.当前生命值, 生命);
    EXPECT_EQ(战斗->敌人速度, 0);
}

TEST_F(ZhanDouTest, HeroActsFirstWithinAStep) {
    engine::Random::script(敌人抽取(5, 2));
    开战(ZhanDou::敌人种类::喽啰);
    战斗->角色.攻击力 = 1e9;
    战斗->角色.攻击速度 = 0.1;
    战斗->敌人.攻击速度 = 0.1;
    战斗->敌人.攻击力 = 1e9;
    ASSERT_TRUE(打到结果(5));
    EXPECT_TRUE(战斗->战斗成功页面->activeSelf());
    EXPECT_FALSE(战斗->战斗失败页面->activeSelf());
    EXPECT_GT(战斗->角色.当前生命值, 0);  // the enemy's timer ran on, but its hit found the battle over
}

TEST_F(ZhanDouTest, DamageRuleWithDefenceAndTheReductionCap) {
    engine::Random::script(敌人抽取(5, 2));
    开战(ZhanDou::敌人种类::喽啰);
    副本角色& e = 战斗->敌人;
    副本角色& h = 战斗->角色;
    struct 例 {
        double 防御, 减伤, 伤害, 失去;
    };
    for (const 例 c : {例{10, 0, 10, 5}, 例{0, 0, 10, 10}, 例{100, 0, 1, 1.0 / 101}, 例{0, 1.5, 10, 1},
                       例{0, 0.5, 10, 5}, 例{0, 0, 0, 0}, 例{10, 0.2, 0, 0}}) {
        e.防御力 = c.防御;
        e.减伤百分比 = c.减伤;
        e.当前生命值 = 1000;
        const auto 飘字 = 飘字数(战斗->敌人伤害文本父组件);
        战斗->扣除生命值(h, e, c.伤害, ZhanDou::伤害方式::技能伤害);
        EXPECT_NEAR(1000 - e.当前生命值, c.失去, 1e-12) << c.防御 << " " << c.伤害;
        EXPECT_FALSE(std::isnan(e.当前生命值));
        // Hits of 1 or less show no number on the enemy.
        EXPECT_EQ(飘字数(战斗->敌人伤害文本父组件) - 飘字, c.失去 > 1 ? 1u : 0u);
    }
}

TEST_F(ZhanDouTest, SmallHitsNeverEndTheBattleButTheNextBigOneDoes) {
    engine::Random::script(敌人抽取(5, 2));
    开战(ZhanDou::敌人种类::喽啰);
    副本角色& e = 战斗->敌人;
    e.防御力 = 0;
    e.当前生命值 = 0.5;
    战斗->扣除生命值(战斗->角色, e, 1, ZhanDou::伤害方式::技能伤害);
    EXPECT_LE(e.当前生命值, 0);
    EXPECT_TRUE(战斗->战斗是否开启);
    战斗->扣除生命值(战斗->角色, e, 2, ZhanDou::伤害方式::技能伤害);
    EXPECT_FALSE(战斗->战斗是否开启);
    战斗->扣除生命值(战斗->角色, 战斗->角色, 1e12, ZhanDou::伤害方式::技能伤害);  // later hits do nothing
    EXPECT_GT(战斗->角色.当前生命值, 0);
    engine.fixedSteps(25);
    EXPECT_TRUE(战斗->战斗成功页面->activeSelf());
    EXPECT_FALSE(战斗->战斗失败页面->activeSelf());
}

TEST_F(ZhanDouTest, InfiniteHitFellsItsTargetAndHpNeverTurnsNaN) {
    engine::Random::script(敌人抽取(5, 2));
    开战(ZhanDou::敌人种类::喽啰);
    战斗->敌人.防御力 = 0;
    战斗->敌人.减伤百分比 = 0.5;
    战斗->扣除生命值(战斗->角色, 战斗->敌人, INFINITY, ZhanDou::伤害方式::技能伤害);
    EXPECT_TRUE(std::isinf(战斗->敌人.当前生命值));
    EXPECT_LT(战斗->敌人.当前生命值, 0);
    EXPECT_FALSE(战斗->战斗是否开启);
}

TEST_F(ZhanDouTest, HealRuleAddsTheBonusAndStopsAtTheMaximum) {
    副本角色 f;
    f.最大生命值 = 100;
    f.当前生命值 = 50;
    f.治疗加成 = 5;
    // The bonus is a flat amount added to each heal: 50 + 10 + 5 = 65. The next heal would reach
    // 170 and is cut to 100.
    战斗->回复生命值(f, 10);
    EXPECT_EQ(f.当前生命值, 65);
    战斗->回复生命值(f, 100);
    EXPECT_EQ(f.当前生命值, 100);
}

TEST_F(ZhanDouTest, PoisonBitesEverySecondEnemyFirstWithImmunity) {
    engine::Random::script(敌人抽取(10, 2));
    开战(ZhanDou::敌人种类::喽啰);
    战斗->角色.攻击速度 = 战斗->敌人.攻击速度 = 1000;
    战斗->角色.防御力 = 战斗->敌人.防御力 = 0;
    战斗->角色.毒层数 = 7;
    战斗->角色.毒免疫百分比 = 0.5;
    战斗->敌人.毒层数 = 3;
    const double 英雄 = 战斗->角色.当前生命值;
    engine.fixedSteps(50);
    EXPECT_DOUBLE_EQ(英雄 - 战斗->角色.当前生命值, 3.5);
    EXPECT_DOUBLE_EQ(200 - 战斗->敌人.当前生命值, 3);
    engine.fixedSteps(50);
    EXPECT_DOUBLE_EQ(英雄 - 战斗->角色.当前生命值, 7);
    EXPECT_EQ(战斗->角色.毒层数, 7);  // stacks never decay in a battle
}

TEST_F(ZhanDouTest, FloatingNumbersOnBothSides) {
    engine::Random::script(敌人抽取(5, 2));
    开战(ZhanDou::敌人种类::喽啰);
    战斗->敌人.防御力 = 0;
    战斗->角色.防御力 = 0;
    战斗->扣除生命值(战斗->角色, 战斗->敌人, 12.5, ZhanDou::伤害方式::技能伤害);
    战斗->扣除生命值(战斗->敌人, 战斗->角色, 3, ZhanDou::伤害方式::技能伤害);
    auto& 敌方 = 战斗->敌人伤害文本父组件->gameObject().children();
    auto& 我方 = 战斗->角色伤害文本父组件->gameObject().children();
    ASSERT_EQ(敌方.size(), 1u);
    ASSERT_EQ(我方.size(), 1u);
    EXPECT_EQ(敌方[0]->GetComponent<engine::Text>()->text(), "-12");  // rounded, halves to even
    EXPECT_EQ(我方[0]->GetComponent<engine::Text>()->text(), "-3");
}

TEST_F(ZhanDouTest, EliteVictoryPaysSoulPowerWithTheBonusAndLevelsUp) {
    engine::Random::script(敌人抽取(2, 7));
    开战(ZhanDou::敌人种类::精英, 3, 2);
    战斗->角色.魂力获取加成百分百 = 0.5;
    一击必胜();
    engine::Random::script(胜利抽取(40));
    ASSERT_TRUE(打到结果(10));
    EXPECT_EQ(跑者().魂力, 120);
    EXPECT_EQ(跑者().等级, 2);
    EXPECT_EQ(战斗->战斗成功文本->text(), "战斗胜利！\n等级提升一级\n获得魂力:<color=#401c44>120</color>");
    EXPECT_EQ(战斗->战斗成功升级->text().rfind("等级提升获得以下属性", 0), 0u);
    EXPECT_EQ(战斗->预制体数组.size(), 9u);
    EXPECT_EQ(战斗->技能的选择次数, 3);
    EXPECT_EQ(战斗->技能选择次数->text(), "可选择次数3");
    EXPECT_EQ(战斗->宝物名称->text(), "");
}

TEST_F(ZhanDouTest, MinionSoulPowerIsRoundedButShownUnrounded) {
    engine::Random::script(敌人抽取(5, 2));
    开战(ZhanDou::敌人种类::喽啰);
    战斗->角色.魂力获取加成百分百 = 0.25;
    一击必胜();
    engine::Random::script(胜利抽取(33));
    ASSERT_TRUE(打到结果(10));
    EXPECT_EQ(跑者().魂力, 41);  // 41.25
    EXPECT_EQ(战斗->战斗成功文本->text(), "战斗胜利！\n等级提升一级\n获得魂力:<color=#401c44>41.25</color>");
}

class 首领Test : public ZhanDouTest {
protected:
    /// Wins a boss battle on map `大关卡` with scripted soul power 40, treasure `宝物` and growth 150.
    void 打赢首领(int 大关卡, double 宝物 = 7) {
        engine::Random::script(敌人抽取(0, 2 + 2 * 大关卡 * 大关卡));
        开战(ZhanDou::敌人种类::BOSS, 2, 大关卡);
        一击必胜();
        engine::Random::script(胜利抽取(40, {宝物}, {150}));
        ASSERT_TRUE(打到结果(10));
    }
};

TEST_F(首领Test, BossPaysTreasureGrowthAndWindPills) {
    数据().角色[0].成长值 = 50;
    // The run begun by the constructor still has the old growth, so it is started again.
    进入();
    const int 疾风丹 = 数据().疾风丹, 潜力丹 = 数据().潜力丹;
    打赢首领(3);
    EXPECT_EQ(*跑者().宝物, std::vector<int>{7});
    EXPECT_EQ(战斗->宝物名称->text(), "击败首领额外获得宝物:防御增幅");
    EXPECT_EQ(战斗->宝物说明->text(), "宝物说明:增加30%的防御增幅(绿字)");
    // A boss pays five times the draw: 40 × 5 = 200, whatever the map.
    EXPECT_EQ(跑者().魂力, 200);
    EXPECT_FLOAT_EQ(static_cast<float>(数据().角色[0].成长值 - 50), 1.5f);
    // The number of wind pills equals the map number. Growth of 50 is not above 200, so no
    // potential pills follow.
    EXPECT_EQ(数据().疾风丹, 疾风丹 + 3);
    EXPECT_EQ(数据().潜力丹, 潜力丹);
    EXPECT_EQ(战斗->战斗成功文本->text(),
              "成功战胜BOSS\n角色成长值永久提升:<color=#00FF01FF>1.5</color>\n获得<color=#00FF01FF>疾风丹3</color>个\n"
              "等级提升一级\n获得魂力:<color=#401c44>200</color>");
}

TEST_F(首领Test, BossAboveGrowth200AlsoPaysPotentialPills) {
    数据().角色[0].成长值 = 250;
    进入();
    const int 疾风丹 = 数据().疾风丹, 潜力丹 = 数据().潜力丹;
    打赢首领(2);
    EXPECT_EQ(数据().疾风丹, 疾风丹 + 2);
    EXPECT_EQ(数据().潜力丹, 潜力丹 + 2);
    EXPECT_EQ(战斗->战斗成功文本->text(),
              "成功战胜BOSS\n角色成长值永久提升:<color=#00FF01FF>1.5</color>\n获得<color=#00FF01FF>疾风丹2</color>个"
              "<color=#00FF01FF>潜力丹2</color>个\n等级提升一级\n获得魂力:<color=#401c44>200</color>");
    // The cap of 200 applies only to the run fighter; the roster's own growth keeps rising past
    // it.
    EXPECT_DOUBLE_EQ(数据().角色[0].成长值, 251.5);
    // The rewards are the save record's own fields, so the next periodic save keeps them.
    auto 读回 = 存档文本::解码存档(存档文本::编码存档(数据()));
    ASSERT_TRUE(读回) << 读回.错误;
    EXPECT_DOUBLE_EQ(读回.值->角色[0].成长值, 251.5);
    EXPECT_EQ(读回.值->疾风丹, 疾风丹 + 2);
    EXPECT_EQ(读回.值->潜力丹, 潜力丹 + 2);
}

TEST_F(首领Test, GrowthIsSkippedWhenTheRosterPlaceHoldsAnotherHero) {
    进入();
    // Changed after the run began, so the ID no longer matches the hero who entered. Only the
    // growth depends on that match; the pills are still paid.
    数据().角色[0].ID = 17;
    const double 成长 = 数据().角色[0].成长值;
    const int 疾风丹 = 数据().疾风丹;
    打赢首领(1);
    EXPECT_EQ(数据().角色[0].成长值, 成长);
    EXPECT_EQ(数据().疾风丹, 疾风丹 + 1);
}

TEST_F(首领Test, ExhaustedTreasuresAreNamedOnThePage) {
    进入();
    for (int p = 3; p <= 16; ++p) 跑者().宝物->push_back(p);
    engine::Random::script(敌人抽取(0, 4));
    开战(ZhanDou::敌人种类::BOSS, 2, 1);
    一击必胜();
    engine::Random::script(胜利抽取(40, {}, {150}));
    ASSERT_TRUE(打到结果(10));
    EXPECT_EQ(战斗->宝物名称->text(), FuBen::宝物已满文本);
    EXPECT_EQ(跑者().宝物->size(), 14u);
    EXPECT_EQ(跑者().魂力, 200);
}

TEST_F(首领Test, FifthBossBuildsMapSixAndTheSixthEndsTheRun) {
    进入();
    打赢首领(5);
    // The rewards are paid by then; this exit is what moves the run on to map 6 and resets the
    // node counter.
    战斗->战斗成功退出事件();
    EXPECT_EQ(副本->大关卡数, 6);
    EXPECT_EQ(副本->小关卡数, 0);
    EXPECT_EQ(地图->事件.size(), 16u);
    EXPECT_FALSE(副本->事件触发中);
    EXPECT_TRUE(根->activeSelf());
    EXPECT_FALSE(副本->战斗事件->activeSelf());

    // The fifth boss already gave treasure 7. Scripting it again would be rejected and the redraw
    // would eat the first card's value.
    打赢首领(6, 8);
    战斗->战斗成功退出事件();
    EXPECT_EQ(副本->大关卡数, 6);
    EXPECT_FALSE(根->activeSelf());
    EXPECT_FALSE(副本->IsInvoking(&FuBen::更新UI));
}

TEST_F(ZhanDouTest, VictoryExitReturnsToTheMapAndClearsTheCards) {
    engine::Random::script(敌人抽取(5, 2));
    开战(ZhanDou::敌人种类::喽啰);
    副本->事件触发中 = true;
    战斗->角色.攻击力 = 1e9;
    ASSERT_TRUE(打到结果(10));
    auto 卡 = 战斗->预制体数组;
    战斗->战斗成功退出事件();
    engine.frames(1);
    EXPECT_TRUE(战斗->预制体数组.empty());
    EXPECT_TRUE(战斗->坐标标识->gameObject().children().empty());
    EXPECT_FALSE(副本->事件触发中);
    EXPECT_FALSE(战斗->IsInvoking(&ZhanDou::更新UI));
    EXPECT_FALSE(战斗->战斗成功页面->activeSelf());
    EXPECT_FALSE(副本->战斗事件->activeSelf());
    EXPECT_EQ(战斗->角色速度, 0);
    EXPECT_TRUE(根->activeSelf());
}

TEST_F(ZhanDouTest, DefeatEndsTheRunAndLeavesTheSaveAlone) {
    engine::Random::script(敌人抽取(5, 2));
    开战(ZhanDou::敌人种类::喽啰);
    战斗->敌人.攻击力 = 1e9;
    战斗->敌人.攻击速度 = 0.1;
    const double 成长 = 数据().角色[0].成长值;
    ASSERT_TRUE(打到结果(10));
    EXPECT_TRUE(战斗->战斗失败页面->activeSelf());
    战斗->战斗失败退出事件();
    engine.frames(1);
    EXPECT_TRUE(地图->事件.empty());
    EXPECT_TRUE(地图->线预制体.empty());
    EXPECT_FALSE(根->activeSelf());
    EXPECT_FALSE(战斗->战斗失败页面->activeSelf());
    EXPECT_EQ(数据().角色[0].成长值, 成长);
}

TEST_F(ZhanDouTest, NoResultCallReachesALaterBattle) {
    engine::Random::script(敌人抽取(5, 2));
    开战(ZhanDou::敌人种类::喽啰);
    战斗->敌人.防御力 = 0;
    战斗->扣除生命值(战斗->角色, 战斗->敌人, 1e9, ZhanDou::伤害方式::技能伤害);  // victory due in 0.5 s
    engine::Random::script(敌人抽取(5, 2));
    开战(ZhanDou::敌人种类::喽啰);  // a new battle cancels it
    engine.fixedSteps(50);
    EXPECT_FALSE(战斗->战斗成功页面->activeSelf());
    EXPECT_EQ(跑者().魂力, 0);
    // Leaving the dungeon ends the battle and its calls.
    战斗->扣除生命值(战斗->角色, 战斗->敌人, 1e9, ZhanDou::伤害方式::技能伤害);
    副本->中途退出副本();
    engine.fixedSteps(50);
    EXPECT_FALSE(战斗->战斗成功页面->activeSelf());
    EXPECT_FALSE(战斗->战斗是否开启);
    EXPECT_EQ(跑者().魂力, 0);
}

TEST_F(ZhanDouTest, BattlePanelEveryTenthOfASecond) {
    engine::Random::script(敌人抽取(5, 2));
    开战(ZhanDou::敌人种类::喽啰);
    战斗->敌人.增加攻击速度百分比 = 0.25;
    战斗->角色.增加攻击力百分比 = 0.125;
    战斗->角色.攻击力 = 100;
    engine.fixedSteps(5);
    EXPECT_EQ(战斗->敌人生命文本->text(), "200/200");
    EXPECT_EQ(战斗->敌人攻击速度文本->text(), "攻击速度:4.38<color=#00FF01FF>(25%)</color>");
    EXPECT_EQ(战斗->角色攻击力文本->text(), "攻击力:112<color=#00FF01FF>(12.5%)</color>");
    EXPECT_FLOAT_EQ(战斗->角色血条->value(), 1);
    // An HP bar whose maximum is 0 or less shows empty; timer bars never divide by zero.
    战斗->角色.最大生命值 = 0;
    战斗->敌人.攻击速度 = 0;
    engine.fixedSteps(5);
    EXPECT_EQ(战斗->角色血条->value(), 0);
    EXPECT_FALSE(std::isnan(战斗->敌人攻击进度->value()));
}

}  // namespace
