// Run controller: catalogues, fighter reset, level-up, skills, starting treasures, random treasures,
// the status panel and closing the dungeon.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/dungeon/梦境宝物.h"
#include "game/dungeon/梦境攻击类技能.h"
#include "game/dungeon/梦境每秒类技能.h"
#include "game/dungeon/梦境被动类技能.h"
#include "game/dungeon/梦境防御类技能.h"
#include "support/LogCapture.h"
#include "副本夹具.h"

namespace {

using test_support::副本夹具;

// Exercises the run controller directly: the fixture starts a run, a controller method changes the
// run fighter, and the checks read that fighter or the panel texts. The catalogues are shared
// static lists that a run start refills, while the fighter's skills and treasures refer to them by
// position. Scripted or seeded random draws make the treasure picks repeatable. Panel texts change
// only after enough fixed steps for the repeating refresh.
class FuBenTest : public 副本夹具 {};

TEST_F(FuBenTest, CataloguesAreRebuiltFreshAtEveryRunStart) {
    进入();
    EXPECT_EQ(梦境每秒类技能::技能.size(), 9u);
    EXPECT_EQ(梦境防御类技能::技能.size(), 6u);
    EXPECT_EQ(梦境攻击类技能::技能.size(), 11u);
    EXPECT_EQ(梦境被动类技能::技能.size(), 5u);
    ASSERT_EQ(梦境宝物::宝物.size(), 17u);
    for (int 类型 = 1; 类型 <= 4; ++类型) {
        const auto& 目录 = *梦境技能目录(类型);
        for (std::size_t i = 0; i < 目录.size(); ++i) EXPECT_EQ(目录[i].技能编号, static_cast<int>(i));
    }
    EXPECT_EQ(梦境攻击类技能::技能[0].技能名称, "致命一击");
    EXPECT_TRUE(梦境攻击类技能::技能[0].是否触发类);
    EXPECT_EQ(梦境攻击类技能::技能[0].触发几率, 10);
    EXPECT_EQ(梦境每秒类技能::技能[8].技能描述, "战斗中每秒减少敌方【技能等级x20】的最大生命值，并且造成同等伤害。");
    // Number 2 is unused: from position 2 on the number is one more than the position.
    EXPECT_EQ(梦境宝物::宝物[1].宝物编号, 1);
    EXPECT_EQ(梦境宝物::宝物[2].宝物名称, "冥想");
    EXPECT_EQ(梦境宝物::宝物[2].宝物编号, 3);
    EXPECT_EQ(梦境宝物::宝物[16].宝物编号, 17);
    EXPECT_EQ(梦境宝物::宝物[16].宝物名称, "钢铁之躯");

    // Spends every once-only flag, so the next initialisation has to restore them all.
    for (auto& 宝物 : 梦境宝物::宝物) 宝物.触发一次 = false;
    副本->梦境副本初始化();
    for (const auto& 宝物 : 梦境宝物::宝物) EXPECT_TRUE(宝物.触发一次) << 宝物.宝物名称;
}

TEST_F(FuBenTest, FighterResetCapsGrowthAt200) {
    struct 例 {
        double 成长值, 生命, 攻击, 防御;
    };
    // Max HP is 5 times the growth, attack equals it and defence is half of it, all after the cap:
    // 250 counts as 200 and gives 1000, 200 and 100, while 1.5 gives 7.5, 1.5 and 0.75.
    for (const 例 e : {例{250, 1000, 200, 100}, 例{1.5, 7.5, 1.5, 0.75}, 例{200, 1000, 200, 100}}) {
        数据().角色[0].成长值 = e.成长值;
        数据().角色[0].攻击速度成长 = 0.05;
        副本->角色数据初始化(0);
        const 副本角色& r = 跑者();
        EXPECT_EQ(r.最大生命值, e.生命);
        EXPECT_EQ(r.当前生命值, e.生命);
        EXPECT_EQ(r.攻击力, e.攻击);
        EXPECT_EQ(r.防御力, e.防御);
        EXPECT_EQ(r.成长值, std::min(e.成长值, 200.0));
        EXPECT_EQ(r.攻击速度, 4);
        EXPECT_EQ(r.攻击速度成长, 0.05);
        EXPECT_EQ(r.等级, 1);
        EXPECT_EQ(r.战斗结算生成技能数量, 9);
        EXPECT_EQ(r.战斗结算技能选择次数, 3);
    }
    EXPECT_EQ(副本->传入角色下标, 0);
}

TEST_F(FuBenTest, RestartingResetsEveryFieldIncludingSkillsAndTreasures) {
    进入();
    副本->宝物选择同归于尽();
    副本->获得技能(3, 4);
    跑者().魂力 = 300;
    跑者().毒层数 = 4;
    跑者().增加攻击力百分比 = 0.5;
    跑者().商品打折 = 0.2;
    跑者().商店额外出售宝物 = 1;
    副本->英雄升级(nullptr);
    // The second start must wipe everything changed above, including the skill and treasure
    // containers.
    进入();
    const 副本角色& r = 跑者();
    EXPECT_EQ(r.魂力, 0);
    EXPECT_EQ(r.毒层数, 0);
    EXPECT_EQ(r.增加攻击力百分比, 0);
    EXPECT_EQ(r.商品打折, 0);
    EXPECT_EQ(r.商店额外出售宝物, 0);
    EXPECT_EQ(r.等级, 1);
    EXPECT_TRUE(r.攻击触发技能->empty());
    EXPECT_TRUE(r.宝物->empty());
}

TEST_F(FuBenTest, LevelUpShortensTheIntervalDownToItsLimit) {
    副本->角色数据初始化(0);
    副本角色& r = 跑者();
    // 0.35 − 0.1 = 0.25 stays above the 0.2 limit, so the first level-up takes the full step. The
    // second would reach 0.15 and is held at 0.2, with a different text.
    r.攻击速度 = 0.35;
    r.攻击速度成长 = 0.1;
    const double 攻击 = r.攻击力, 生命 = r.最大生命值, 当前 = r.当前生命值, 防御 = r.防御力;
    EXPECT_EQ(副本->英雄升级(副本->等级文本),
              "等级提升获得以下属性\n生命值提升:50点\n攻击力提升:10点\n防御力提升:5点\n攻击间隔减少:0.1");
    EXPECT_EQ(副本->等级文本->text(), "等级提升获得以下属性\n生命值提升:50点\n攻击力提升:10点\n防御力提升:5点\n攻击间隔减少:0.1");
    EXPECT_DOUBLE_EQ(r.攻击速度, 0.25);
    EXPECT_EQ(r.攻击力, 攻击 + 10);
    EXPECT_EQ(r.最大生命值, 生命 + 50);
    EXPECT_EQ(r.当前生命值, 当前 + 50);
    EXPECT_EQ(r.防御力, 防御 + 5);
    EXPECT_EQ(r.等级, 2);
    const std::string 上限 = "等级提升获得以下属性\n生命值提升:50点+\n攻击力提升:10点\n防御力提升:5点\n攻击速度已达到上限";
    EXPECT_EQ(副本->英雄升级(nullptr), 上限);
    EXPECT_EQ(r.攻击速度, 0.2);
    r.攻击速度 = 0.3;  // 0.3 − 0.1 is not above 0.2
    EXPECT_EQ(副本->英雄升级(nullptr), 上限);
    EXPECT_EQ(r.攻击速度, 0.2);
    EXPECT_EQ(r.等级, 4);
}

TEST_F(FuBenTest, SkillGainRaisesLevelsPerKindInTheOrderGained) {
    进入();
    副本->获得技能(1, 3);
    副本->获得技能(1, 3);
    副本->获得技能(3, 3);
    副本->获得技能(1, 0);
    副本->获得技能(5, 0);  // no such kind
    副本->获得技能(0, 0);
    const auto& 每秒 = *跑者().每秒触发技能;
    EXPECT_EQ(每秒.等级(3), 2);
    EXPECT_EQ(每秒.等级(0), 1);
    EXPECT_EQ(每秒.等级(5), 0);
    EXPECT_EQ(跑者().攻击触发技能->等级(3), 1);
    ASSERT_EQ(每秒.size(), 2u);
    // Skill 3 was gained before skill 0 and stays in front, so the container keeps the order of
    // gain and does not sort by index.
    EXPECT_EQ(每秒.begin()->first, 3);
    EXPECT_TRUE(跑者().防御触发技能->empty());
    EXPECT_TRUE(跑者().被动触发技能->empty());
}

TEST_F(FuBenTest, StartingTreasureIsTakenOnceAndClosesTheGift) {
    进入();
    EXPECT_TRUE(送宝物->activeSelf());
    副本->宝物选择先发制人();
    副本->宝物选择先发制人();
    EXPECT_EQ(*跑者().宝物, std::vector<int>{0});
    EXPECT_FALSE(送宝物->activeSelf());
    // Closing the gift also moves it far off to the side, besides switching it off.
    EXPECT_GE(送宝物->transform().position().x, 10000);
}

TEST_F(FuBenTest, RandomTreasureSkipsOwnedPositionsAndStopsWhenAllAreOwned) {
    进入();
    跑者().宝物->assign({0, 5});
    // Both draws of 5 hit an owned position and are drawn again; 16 is free and is taken.
    engine::Random::script({5, 5, 16});
    EXPECT_TRUE(副本->模拟获得宝物());
    EXPECT_EQ(*跑者().宝物, (std::vector<int>{0, 5, 16}));

    跑者().宝物->clear();
    // Positions 3 to 16 are the whole random pool, so these 14 entries exhaust it although 0 to 2
    // are not owned.
    for (int p = 3; p <= 16; ++p) 跑者().宝物->push_back(p);
    test_support::LogCapture 日志;
    const auto 抽取 = engine::Random::draws();
    EXPECT_FALSE(副本->模拟获得宝物());
    // The full pool is noticed before drawing. Redrawing until a free position turns up would
    // never end here.
    EXPECT_EQ(engine::Random::draws(), 抽取);
    EXPECT_EQ(跑者().宝物->size(), 14u);
    EXPECT_EQ(日志.count(FuBen::宝物已满文本), 1);
}

TEST_F(FuBenTest, RandomTreasureDrawsCoverBothEndsAndNeverPosition2) {
    进入();
    engine::Random::seed(7);
    std::vector<int> 见过(17, 0);
    // Fourteen picks without repeats from a pool of fourteen must hit each of 3 to 16 exactly
    // once, whatever the seed.
    for (int i = 0; i < 14; ++i) {
        ASSERT_TRUE(副本->模拟获得宝物());
        ++见过[static_cast<std::size_t>(跑者().宝物->back())];
    }
    for (int p = 0; p < 17; ++p) EXPECT_EQ(见过[static_cast<std::size_t>(p)], p >= 3 ? 1 : 0) << p;
    EXPECT_FALSE(副本->模拟获得宝物());
}

TEST_F(FuBenTest, StatusPanelShowsTheRunFighterEverySecond) {
    数据().角色[0].成长值 = 12.345;
    进入();
    副本角色& r = 跑者();
    r.增加生命值百分比 = 0.255;
    r.增加攻击力百分比 = 0.5;
    r.增加攻击速度百分比 = 0.125;
    r.魂力 = 42;
    r.魂力获取加成百分百 = 0.5;
    副本->大关卡数 = 6;
    // Fifty fixed steps make one second, the refresh period. With growth 12.345, HP is 61.725 ×
    // 1.255 = 77.46, shown as 77, and attack is 12.345 × 1.5 = 18.52, shown as 19.
    engine.fixedSteps(50);
    EXPECT_EQ(副本->角色名文本->text(), "角色名:" + r.名字);
    EXPECT_EQ(副本->等级文本->text(), "等级:1");
    EXPECT_EQ(副本->成长值文本->text(), "成长值:12.35");
    EXPECT_EQ(副本->生命值文本->text(), "生命值:77<color=#00FF01FF>(26%)</color>");
    EXPECT_EQ(副本->攻击力文本->text(), "攻击力:19<color=#00FF01FF>(50%)</color>");
    EXPECT_EQ(副本->防御力文本->text(), "防御力:6<color=#00FF01FF>(0%)</color>");
    // The shown interval is 4 × (1 − 0.125 / 2) = 3.75: half of the bonus shortens it, while the
    // brackets show the full 12.5%.
    EXPECT_EQ(副本->攻击速度文本->text(), "攻击速度:3.75<color=#00FF01FF>(12.5%)</color>");
    EXPECT_EQ(副本->魂力文本->text(), "魂力:42<color=#00FF01FF>(50%)</color>");
    EXPECT_EQ(副本->当前大关卡文本->text(), "当前进度:梦境六");
}

TEST_F(FuBenTest, LeavingClosesTheScreenAndStopsTheRefresh) {
    进入();
    EXPECT_TRUE(副本->IsInvoking(&FuBen::更新UI));
    EXPECT_TRUE(根->activeSelf());
    副本->中途退出副本();
    EXPECT_FALSE(副本->IsInvoking(&FuBen::更新UI));
    EXPECT_FALSE(根->activeSelf());
    EXPECT_FALSE(副本->战斗事件->activeSelf());
    EXPECT_TRUE(副本->退出副本按钮事件->activeSelf());
    EXPECT_EQ(副本->退出副本按钮事件->transform().position().x, 副本->transform().position().x);
    // A run start never doubles the refresh.
    进入();
    进入();
    engine.fixedSteps(1);
    EXPECT_TRUE(副本->IsInvoking(&FuBen::更新UI));
}

}  // namespace
