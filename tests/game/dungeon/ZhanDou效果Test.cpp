// Dungeon skills and treasures in battle: every effect at its moment, the order rules within a step and
// within the per-second tick, the one-time treasures across battles and runs, and "钢铁之躯".
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Random.h"
#include "game/dungeon/梦境宝物.h"
#include "support/LogCapture.h"
#include "副本夹具.h"

namespace {

using test_support::副本夹具;

class ZhanDou效果Test : public 副本夹具 {
protected:
    ZhanDou效果Test() {
        进入();
        engine::Random::script({1000, 1, 0, 1, 0});  // a slow minion with two levels of "愈战愈强"
        开战(ZhanDou::敌人种类::喽啰);
        engine::Random::clearScript();
        跑者初始 = 跑者();
        复原();
    }
    /// Plain fighters again: no skills, treasures or defence, so a hit of d takes exactly d; the
    /// treasures' one-time flags up again; no floating numbers left.
    void 复原() {
        for (副本角色* f : {&战斗->角色, &战斗->敌人, &跑者()})
            for (int k = 1; k <= 4; ++k) f->技能表(k)->clear();
        跑者().宝物->clear();
        const auto 宝物 = 跑者().宝物;
        跑者() = 跑者初始;
        跑者().宝物 = 宝物;
        梦境宝物::构建();
        for (auto* 父 : {战斗->敌人伤害文本父组件, 战斗->角色伤害文本父组件})
            for (const auto& c : 父->gameObject().children()) c->Destroy();
        engine.frames(1);
        英雄().最大生命值 = 1000;
        英雄().当前生命值 = 500;
        英雄().攻击力 = 100;
        英雄().增加攻击力百分比 = 0.5;
        英雄().防御力 = 40;
        英雄().增加防御力百分比 = 0.5;
        英雄().魂力 = 50;
        英雄().治疗加成 = 0;
        英雄().减伤百分比 = 英雄().攻击减伤百分比 = 0;
        敌人().最大生命值 = 敌人().当前生命值 = 1e6;
        敌人().攻击力 = 200;
        敌人().增加攻击力百分比 = 0.5;
        敌人().防御力 = 0;
        敌人().增加防御力百分比 = 0;
        敌人().毒层数 = 10;
        战斗->战斗是否开启 = true;
    }
    副本角色& 英雄() { return 战斗->角色; }
    副本角色& 敌人() { return 战斗->敌人; }
    double 敌人损失() const { return 1e6 - 战斗->敌人.当前生命值; }

    副本角色 跑者初始;
};

// Each case starts from the fixture's fighters; the owner has the skill at level 2.
struct 技能例 {
    int 类型, 编号;
    std::vector<double> 抽取;
    std::function<void(副本角色& 主, 副本角色& 对, double 对损失)> 检查;
};

TEST_F(ZhanDou效果Test, EverySkillAtLevelTwo) {
    const std::vector<技能例> 例们 = {
        // attack skills: the hero attacks the enemy
        {3, 0, {9}, [](auto&, auto&, double 损) { EXPECT_DOUBLE_EQ(损, 300); }},  // lucky draw: 100 × 2 × 1.5
        {3, 0, {10}, [](auto&, auto&, double 损) { EXPECT_DOUBLE_EQ(损, 0); }},
        {3, 1, {}, [](auto&, auto&, double 损) { EXPECT_DOUBLE_EQ(损, 20); }},  // 50 × 0.2 × 2
        {3, 2, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.当前生命值, 600); }},
        {3, 3, {}, [](auto&, auto& 对, double) { EXPECT_EQ(对.毒层数, 16); }},
        {3, 4, {}, [](auto&, auto& 对, double 损) { EXPECT_DOUBLE_EQ(损, 4); EXPECT_EQ(对.毒层数, 10); }},
        {3, 5, {}, [](auto&, auto&, double 损) { EXPECT_DOUBLE_EQ(损, 20); }},
        {3, 6, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.最大生命值, 1020); EXPECT_DOUBLE_EQ(主.当前生命值, 520); }},
        {3, 7, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.攻击力, 102); }},
        {3, 8, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.防御力, 42); }},
        {3, 9, {}, [](auto&, auto&, double 损) { EXPECT_DOUBLE_EQ(损, 30); }},
        {3, 10, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.当前生命值, 530); }},
        // defence skills: the hero was hit by the enemy
        {2, 0, {}, [](auto&, auto&, double 损) { EXPECT_DOUBLE_EQ(损, 20); }},
        {2, 1, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.防御力, 44); }},
        {2, 2, {}, [](auto&, auto&, double 损) { EXPECT_DOUBLE_EQ(损, 60); }},  // 1.5 × 40 × 0.5 × 2
        {2, 3, {}, [](auto&, auto&, double 损) { EXPECT_DOUBLE_EQ(损, 60); }},  // 1.5 × 200 × 0.1 × 2
        {2, 4, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.攻击力, 106); }},
        {2, 5, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.当前生命值, 560); EXPECT_DOUBLE_EQ(主.最大生命值, 1060); }},
        // per-second skills: the hero's turn of the tick
        {1, 0, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.攻击力, 104); }},
        {1, 1, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.当前生命值, 520); }},
        {1, 2, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.最大生命值, 1040); EXPECT_DOUBLE_EQ(主.当前生命值, 540); }},
        {1, 3, {}, [](auto&, auto& 对, double) { EXPECT_EQ(对.毒层数, 18); }},
        {1, 4, {}, [](auto&, auto& 对, double) { EXPECT_DOUBLE_EQ(对.攻击力, 196); }},
        {1, 5, {}, [](auto&, auto&, double 损) { EXPECT_DOUBLE_EQ(损, 100); }},
        {1, 6, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.防御力, 42); }},
        {1, 7, {}, [](auto&, auto& 对, double) { EXPECT_DOUBLE_EQ(对.防御力, -2); }},
        {1, 8, {}, [](auto&, auto& 对, double 损) { EXPECT_DOUBLE_EQ(损, 30); EXPECT_DOUBLE_EQ(对.最大生命值, 1e6 - 30); }},
        // passive skills, once at battle start
        {4, 0, {}, [](auto& 主, auto&, double) { EXPECT_EQ(主.治疗加成, 40); }},
        {4, 1, {}, [](auto& 主, auto&, double) { EXPECT_EQ(主.减伤百分比, static_cast<double>(2.0f / 100.0f * 2.0f)); }},
        {4, 2, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.当前生命值, 800); EXPECT_DOUBLE_EQ(主.最大生命值, 1300); }},
        {4, 3, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.攻击力, 160); }},
        {4, 4, {}, [](auto& 主, auto&, double) { EXPECT_DOUBLE_EQ(主.防御力, 70); }},
    };
    for (const 技能例& e : 例们) {
        SCOPED_TRACE(梦境技能目录(e.类型)->at(static_cast<std::size_t>(e.编号)).技能名称);
        复原();
        副本角色& 主 = 英雄();
        副本角色& 对 = 敌人();
        主.技能表(e.类型)->提升(e.编号);
        主.技能表(e.类型)->提升(e.编号);
        engine::Random::script(e.抽取);
        switch (e.类型) {
            case 1: 战斗->每秒类技能(主, 对); break;
            case 2: 战斗->防御类技能(主, 对); break;
            case 3: 战斗->攻击类技能(主, 对); break;
            case 4: 战斗->被动属性技能(主, 对); break;
        }
        EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
        e.检查(主, 对, 敌人损失());
        engine::Random::clearScript();
    }
}

TEST_F(ZhanDou效果Test, AttackSkillsActBeforeTheirAttackInNumberOrder) {
    // "攻击叠加" level 3 raises the attack before "附加伤害" and the normal attack use it.
    for (int i = 0; i < 3; ++i) 英雄().技能表(3)->提升(7);
    英雄().技能表(3)->提升(9);
    engine::Random::script({0, 0, 0, 0});  // the two floating numbers
    战斗->角色攻击();
    EXPECT_DOUBLE_EQ(英雄().攻击力, 103);
    EXPECT_NEAR(敌人损失(), 103 * 1.5 * 0.1 + 103 * 1.5, 1e-6);
}

TEST_F(ZhanDou效果Test, LuckyCriticalHitLandsBeforeTheNormalAttack) {
    英雄().技能表(3)->提升(0);
    英雄().技能表(3)->提升(0);
    engine::Random::script({0, 0, 0, 0, 0});  // the 10 % draw, then two floating numbers
    战斗->角色攻击();
    EXPECT_DOUBLE_EQ(敌人损失(), 300 + 150);
    const auto& 飘字 = 战斗->敌人伤害文本父组件->gameObject().children();
    ASSERT_EQ(飘字.size(), 2u);
    EXPECT_EQ(飘字[0]->GetComponent<engine::Text>()->text(), "-300");
}

TEST_F(ZhanDou效果Test, DefenceSkillsAnswerNormalAttacksOnly) {
    英雄().技能表(2)->提升(1);  // "角质层": +2 defence per attack taken
    engine::Random::script({0, 0, 0, 0});
    战斗->敌人攻击();
    EXPECT_DOUBLE_EQ(英雄().防御力, 42);
    战斗->扣除生命值(敌人(), 英雄(), 50, ZhanDou::伤害方式::技能伤害);  // skill damage: no answer
    英雄().毒层数 = 5;
    战斗->每秒技能调用();  // poison: no answer
    EXPECT_DOUBLE_EQ(英雄().防御力, 42);
}

TEST_F(ZhanDou效果Test, TickOrderHeroSkillsEnemySkillsTreasuresThenPoison) {
    英雄().技能表(1)->提升(0);
    敌人().技能表(1)->提升(6);
    跑者().宝物->push_back(13);  // "气势压制"
    敌人().毒层数 = 0;
    英雄().毒层数 = 0;
    test_support::LogCapture 日志;
    战斗->每秒技能调用();
    std::vector<std::string> 触发;
    for (const auto& l : 日志.lines)
        if (l.find("触发了") != std::string::npos) 触发.push_back(l);
    EXPECT_EQ(触发, (std::vector<std::string>{英雄().名字 + "触发了愈战愈强", "喽啰触发了百战不死",
                                                英雄().名字 + "触发了气势压制"}));
    EXPECT_DOUBLE_EQ(敌人().增加防御力百分比, -0.01);
}

TEST_F(ZhanDou效果Test, PerSecondTreasures) {
    跑者().宝物->assign({2, 12});  // "冥想" (unobtainable, but it keeps its effect) and "杀意波动"
    敌人().毒层数 = 0;
    英雄().当前生命值 = 100;
    engine::Random::script({0, 0});
    战斗->每秒技能调用();
    EXPECT_DOUBLE_EQ(英雄().当前生命值, 200);
    EXPECT_DOUBLE_EQ(敌人损失(), 100);
}

TEST_F(ZhanDou效果Test, PreemptiveStrikeAttacksOnceAtBattleStart) {
    战斗->战斗成功退出事件();
    跑者().宝物->assign({0});
    跑者().攻击力 = 1000;
    副本->事件触发中 = true;
    // interval, two skill levels, then the opening attack's floating number
    engine::Random::script({1000, 1, 0, 1, 0, 0, 0});
    开战(ZhanDou::敌人种类::喽啰);
    EXPECT_LT(敌人().当前生命值, 敌人().最大生命值);
    EXPECT_EQ(战斗->敌人伤害文本父组件->gameObject().children().size(), 1u);
}

TEST_F(ZhanDou效果Test, MutualDestructionOnEveryTapWhileTheBattleRuns) {
    战斗->点击攻击宝物();
    EXPECT_DOUBLE_EQ(敌人损失(), 0) << "without the treasure a tap does nothing";
    跑者().宝物->assign({1});
    英雄().当前生命值 = 1e6;
    const double 英雄前 = 英雄().当前生命值;
    for (int i = 0; i < 3; ++i) {
        engine::Random::script({0, 0, 0, 0});
        战斗->点击攻击宝物();
    }
    EXPECT_DOUBLE_EQ(敌人损失(), 3 * 150);
    EXPECT_LT(英雄().当前生命值, 英雄前);
    战斗->战斗是否开启 = false;
    战斗->点击攻击宝物();
    EXPECT_DOUBLE_EQ(敌人损失(), 3 * 150);
}

TEST_F(ZhanDou效果Test, OneTimeTreasuresReachTheRunFighterOncePerRun) {
    struct 宝物例 {
        int 位置;
        std::function<void(const 副本角色&)> 检查;
    };
    const std::vector<宝物例> 例们 = {
        {3, [](auto& R) { EXPECT_DOUBLE_EQ(R.魂力获取加成百分百, 0.5); }},
        {4, [](auto& R) { EXPECT_DOUBLE_EQ(R.毒免疫百分比, 0.5); }},
        {5, [](auto& R) { EXPECT_DOUBLE_EQ(R.增加生命值百分比, 1); }},
        {6, [](auto& R) { EXPECT_DOUBLE_EQ(R.增加攻击力百分比, 0.5); }},
        {7, [](auto& R) { EXPECT_DOUBLE_EQ(R.增加防御力百分比, 0.3); }},
        {8, [](auto& R) { EXPECT_DOUBLE_EQ(R.增加攻击速度百分比, 0.2); }},
        {9, [](auto& R) { EXPECT_EQ(R.治疗加成, 50); }},
        {10, [](auto& R) { EXPECT_DOUBLE_EQ(R.攻击增幅, 1.5); }},
        {11, [](auto& R) { EXPECT_DOUBLE_EQ(R.减伤百分比, 0.2); }},
        {14, [](auto& R) { EXPECT_EQ(R.战斗结算技能选择次数, 4); }},
        {15, [](auto& R) { EXPECT_EQ(R.战斗结算生成技能数量, 12); }},
        {16, [](auto& R) { EXPECT_DOUBLE_EQ(R.攻击减伤百分比, 0.25); }},
    };
    for (const 宝物例& e : 例们) {
        SCOPED_TRACE(e.位置);
        复原();
        跑者().宝物->push_back(e.位置);
        战斗->触发一次宝物();
        战斗->触发一次宝物();  // a second battle start: the flag is down, nothing more
        e.检查(跑者());
        EXPECT_FALSE(梦境宝物::宝物[static_cast<std::size_t>(e.位置)].触发一次);
    }
    // Treasures without a one-time effect keep their flag.
    跑者().宝物->assign({0, 1, 12, 13});
    战斗->触发一次宝物();
    for (int p : {0, 1, 12, 13}) EXPECT_TRUE(梦境宝物::宝物[static_cast<std::size_t>(p)].触发一次) << p;
}

TEST_F(ZhanDou效果Test, OneTimeFlagsStartFreshInTheNextRun) {
    跑者().宝物->push_back(3);
    战斗->触发一次宝物();
    EXPECT_FALSE(梦境宝物::宝物[3].触发一次);
    战斗->战斗失败退出事件();
    进入();  // a new run rebuilds the catalogue
    EXPECT_TRUE(梦境宝物::宝物[3].触发一次);
    跑者().宝物->push_back(3);
    战斗->触发一次宝物();
    EXPECT_DOUBLE_EQ(跑者().魂力获取加成百分百, 0.5);
}

TEST_F(ZhanDou效果Test, SteelBodySoftensNormalAttacksOnlyAndTheCapHolds) {
    英雄().防御力 = 0;
    英雄().攻击减伤百分比 = 0.25;
    英雄().当前生命值 = 1e6;
    敌人().增加攻击力百分比 = 0;
    engine::Random::script({0, 0});
    战斗->敌人攻击();  // 200 less 25 %
    EXPECT_DOUBLE_EQ(英雄().当前生命值, 1e6 - 150);
    战斗->扣除生命值(敌人(), 英雄(), 200, ZhanDou::伤害方式::技能伤害);  // skill damage: the full 200
    EXPECT_DOUBLE_EQ(英雄().当前生命值, 1e6 - 350);
    英雄().减伤百分比 = 0.8;  // 0.8 + 0.25 counts as 0.9
    战斗->敌人攻击();
    EXPECT_NEAR(英雄().当前生命值, 1e6 - 350 - 20, 1e-6);
}

}  // namespace
