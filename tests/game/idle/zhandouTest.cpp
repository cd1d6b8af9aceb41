/*
 * Exercises the fight: what a hit pays and takes, what a kill gives and unlocks, how taps are
 * paced, and what the screen shows after a step. The centre is Bosskouxue, called directly or by
 * way of a tap, which pays gold, credits the hero, lowers the boss and, at 0 HP, hands out rewards
 * and puts up the next boss. The state lives in the global data, so the tests set stage, HP and
 * bonuses there before hitting. A last fixture loads the page with a save store twice to check
 * what survives a restart.
 */
#include "game/idle/zhandou.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/media/Animator.h"
#include "engine/media/PlaceholderArt.h"
#include "engine/media/Resources.h"
#include "game/dungeon/FuBenZaiRu.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/core/Random.h"
#include "game/idle/BOSS.h"
#include "engine/ui/NumberBatch.h"
#include "game/idle/shoushang.h"
#include "game/idle/TxTshanghaixianshi.h"
#include "game/state/savs.h"
#include "game/state/产品.h"
#include "game/state/全局技能.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "战斗夹具.h"

namespace {

TEST(阿拉伯转汉字, 零到十与范围外) {
    const char* expected[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(zhandou::阿拉伯转汉字(i), expected[i]) << i;
    // The lowest int is spelled as a subtraction because 2147483648 does not fit an int literal
    // before the minus applies.
    for (int n : {11, -1, 100, -2147483647 - 1}) EXPECT_EQ(zhandou::阿拉伯转汉字(n), "零") << n;
}

using 战斗测试 = test_support::战斗夹具;

/// Puts the boss of `关卡` up with `血量` hit points left.
void 设BOSS(int 关卡, double 血量) {
    // Only stage and remaining HP are written; the maximum, the picture and the vulnerability stay
    // as they were until the next boss is put up.
    全局数据::数据.关卡 = 关卡;
    全局数据::数据.BOSS当前血量 = 血量;
}

TEST_F(战斗测试, 各关BOSS血量与图像) {
    engine::Resources::clear();
    auto art = std::make_shared<engine::PlaceholderArt>();
    art->addPrefix("guaiwu/creature_");
    engine::Resources::addProvider(art);
    struct Row {
        int 关卡;
        double 血量;
    };
    // The HP follow 100000 × stage × 1.5^(stage − 1), rounded: stage 3 gives 100000 × 3 × 2.25 =
    // 675000.
    for (Row r : {Row{1, 100000}, Row{2, 300000}, Row{3, 675000}, Row{5, 2531250}, Row{10, 38443359},
                  Row{15, 437893890}, Row{20, 4433675640}, Row{30, 383502118466}, Row{40, 29486219522507},
                  Row{49, 1388597933799486}}) {
        数据().关卡 = r.关卡;
        数据().BOSS易伤 = 7;
        战斗->shuaxingboss();
        EXPECT_EQ(数据().BOSS最大血量, r.血量) << r.关卡;
        EXPECT_EQ(数据().BOSS当前血量, r.血量) << r.关卡;
        EXPECT_EQ(数据().BOSS易伤, 0);
        const std::string path = "guaiwu/creature_" + std::to_string(r.关卡);
        EXPECT_EQ(数据().BOSS图像, path);
        ASSERT_NE(战斗->BOSS图像->sprite, nullptr);
        EXPECT_EQ(战斗->BOSS图像->sprite->path, path);
    }
    engine::Resources::clear();
}

TEST_F(战斗测试, 伤害付金币扣血并记入英雄统计) {
    数据().金币减少 = 0.1;
    // The boss's reduction and the gold reduction are separate: a hit of 1000 costs the boss 800
    // but pays from the full 1000.
    数据().BOSS减伤 = 0.2;
    全局属性加成::金币获得加成 = 0.25;
    const int 经验 = 数据().角色[0].攻击速度经验;
    数据().金币 = 0;

    战斗->Bosskouxue(0, 1000);
    EXPECT_EQ(数据().金币, 1150);  // 1000 - 100 + 250
    EXPECT_EQ(数据().BOSS当前血量, 1000000 - 800);
    EXPECT_EQ(数据().角色[0].攻击速度经验, 经验 + 1);
    ASSERT_EQ(战斗->伤害计算.size(), 1u);
    EXPECT_EQ(战斗->伤害计算[0].名字, "主角");
    EXPECT_EQ(战斗->伤害计算[0].伤害, 800) << "a new entry starts with the damage the boss took";

    战斗->Bosskouxue(0, 1000);
    ASSERT_EQ(战斗->伤害计算.size(), 1u);
    EXPECT_EQ(战斗->伤害计算[0].伤害, 1800) << "a known hero's entry grows by the whole damage";

    // Damage of no hero pays and hurts but leaves the tally and the heroes alone.
    战斗->Bosskouxue(-1, 10);
    EXPECT_EQ(数据().金币, 1150 * 2 + 12);  // round(10 - 1 + 2.5) = round(11.5) = 12
    EXPECT_EQ(数据().BOSS当前血量, 1000000 - 1600 - 8);
    EXPECT_EQ(战斗->伤害计算.size(), 1u);
    EXPECT_EQ(数据().角色[0].攻击速度经验, 经验 + 2);

    // Heroes with the same name share one entry; a new name gets its own.
    auto 同名 = 数据().角色[0];
    数据().角色.push_back(同名);
    数据().角色.push_back(同名);
    // Hero 1 keeps hero 0's name, so its 5 joins that entry, 1800 + 5 = 1805; the renamed hero 2
    // opens a second one.
    数据().角色[2].名字 = "剑客";
    数据().BOSS减伤 = 0;
    战斗->Bosskouxue(1, 5);
    战斗->Bosskouxue(2, 7);
    ASSERT_EQ(战斗->伤害计算.size(), 2u);
    EXPECT_EQ(战斗->伤害计算[0].伤害, 1805);
    EXPECT_EQ(战斗->伤害计算[1].名字, "剑客");
    EXPECT_EQ(战斗->伤害计算[1].伤害, 7);
}

TEST_F(战斗测试, 致命一击按全部伤害付金币) {
    // The boss has 1 HP left, yet gold is paid on all 5000, and the surplus does not carry over to
    // the next boss, which starts full.
    设BOSS(1, 1);
    数据().金币 = 0;
    战斗->Bosskouxue(0, 5000);
    EXPECT_EQ(数据().金币, 5000);
    EXPECT_EQ(数据().关卡, 2);
    EXPECT_EQ(数据().BOSS当前血量, 300000) << "the next boss is up";
    EXPECT_EQ(数据().BOSS最大血量, 300000);
}

TEST_F(战斗测试, 过关奖励文本与解锁) {
    struct Row {
        int 新关卡;
        const char* 文本;
        // The unlock flag the stage should set, as a pointer to member so one loop can clear and
        // compare all four; null where nothing unlocks.
        bool 基础::*开关;
    };
    const Row rows[] = {
        {2, "恭喜你通过第1关！\n并获得了以下资源", nullptr},
        {5, "恭喜你通过第4关！\n\n解锁了英雄功能\n并获得了以下资源", &基础::英雄是否开放},
        {10, "恭喜你通过第9关！\n\n解锁了装备功能\n并获得了以下资源", &基础::装备是否开放},
        {15, "恭喜你通过第14关！\n\n解锁了炼妖\n并获得了以下资源", &基础::炼妖是否开放},
        {20, "恭喜你通过第19关！\n\n解锁了梦境副本\n并获得了以下资源", &基础::梦境副本是否开放},
        {21, "恭喜你通过第20关！\n并获得了以下资源", nullptr},
        {49, "恭喜你通过第48关！\n并获得了以下资源", nullptr},
    };
    bool 基础::*所有开关[] = {&基础::英雄是否开放, &基础::装备是否开放, &基础::炼妖是否开放, &基础::梦境副本是否开放};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.新关卡);
        for (auto f : 所有开关) 数据().*f = false;
        // Switched on first so the check below proves that the stage reward hides it.
        dialog->确定轮回->SetActive(true);
        const int s = r.新关卡 - 1;
        数据().通关最大关卡数 = 60;  // no diamond
        // The stocks carry over from row to row, so the rewards are measured against them:
        // clearing stage 4 adds 40 兽肉, 80 魂晶 and 1 精魄.
        const int 兽肉 = 数据().兽肉, 魂晶 = 数据().魂晶, 精魄 = 数据().精魄;
        设BOSS(s, 1);
        战斗->Bosskouxue(-1, 1);

        EXPECT_EQ(数据().关卡, r.新关卡);
        EXPECT_EQ(数据().兽肉, 兽肉 + 10 * s);
        EXPECT_EQ(数据().魂晶, 魂晶 + 20 * s);
        EXPECT_EQ(数据().精魄, 精魄 + 1);
        EXPECT_EQ(标题(), "恭喜过关");
        EXPECT_EQ(正文(), r.文本);
        EXPECT_EQ(dialog->兽肉文本->text(), std::to_string(10 * s));
        EXPECT_EQ(dialog->魂晶文本->text(), std::to_string(20 * s));
        EXPECT_EQ(dialog->钻石文本->text(), "0");
        EXPECT_FALSE(dialog->确定轮回->activeSelf());
        EXPECT_EQ(dialog->transform().position(), dialog->canvas->position());
        for (auto f : 所有开关) EXPECT_EQ(数据().*f, f == r.开关);
        EXPECT_EQ(数据().BOSS易伤, 0);
    }
}

TEST_F(战斗测试, 达到最高关卡才给钻石) {
    struct Row {
        int 关卡, 最高, 钻石, 新最高;
    };
    // The diamond is paid once the stage reached, not the one cleared, is at least the record:
    // clearing 9 reaches 10 and pays, clearing 8 does not. The record itself rises only when
    // passed, so it stays 10 there and becomes 11 after clearing 10.
    for (Row r : {Row{8, 10, 0, 10}, Row{9, 10, 1, 10}, Row{10, 10, 1, 11}, Row{3, 30, 0, 30}, Row{1, 1, 1, 2}}) {
        SCOPED_TRACE(r.关卡);
        数据().钻石 = 100;
        数据().通关最大关卡数 = r.最高;
        设BOSS(r.关卡, 0);
        战斗->Bosskouxue(-1, 0);  // a hit of 0 on a boss at 0 HP kills it
        EXPECT_EQ(数据().钻石, 100 + r.钻石);
        EXPECT_EQ(dialog->钻石文本->text(), std::to_string(r.钻石));
        EXPECT_EQ(数据().通关最大关卡数, r.新最高);
    }
}

TEST_F(战斗测试, 通过第49关付奖励后自动轮回) {
    数据().通关最大关卡数 = 49;
    数据().轮回所需关卡 = 30;
    数据().兽肉 = 1;
    数据().魂晶 = 2;
    数据().钻石 = 3;
    设BOSS(49, 1);
    战斗->Bosskouxue(-1, 1);
    // Both payments arrive in one hit: 10 × 49 = 490 for the stage, then 12750 for the
    // reincarnation that reaching stage 50 sets off. The dialog is left showing the second one
    // alone.
    EXPECT_EQ(数据().兽肉, 1 + 490 + 12750);
    EXPECT_EQ(数据().魂晶, 2 + 980 + 25500);
    EXPECT_EQ(数据().钻石, 3 + 1 + 10);
    EXPECT_EQ(数据().通关最大关卡数, 50);
    EXPECT_EQ(数据().轮回所需关卡, 30) << "a reincarnation at stage 50 does not raise it";
    EXPECT_EQ(数据().关卡, 1);
    EXPECT_EQ(数据().BOSS当前血量, 100000);
    EXPECT_EQ(数据().BOSS最大血量, 100000);
    EXPECT_EQ(标题(), "轮回成功");
    EXPECT_EQ(正文(), "恭喜你通过轮回\n并获得了以下资源");
    EXPECT_EQ(dialog->兽肉文本->text(), "12750");
    EXPECT_EQ(dialog->魂晶文本->text(), "25500");
    EXPECT_EQ(dialog->钻石文本->text(), "10");
}

// Values an edited save can hold: the stage, the stocks and gold are held at their types' limits (they
// used to wrap negative, and gold became infinite and then was lost as null in the save).
TEST_F(战斗测试, 存档里的极大值不溢出) {
    数据().通关最大关卡数 = INT_MAX;
    // Five below the limit, so that the addition itself has to cross it; the others start on it.
    数据().兽肉 = INT_MAX - 5;
    数据().魂晶 = INT_MAX;
    数据().钻石 = INT_MAX;
    数据().精魄 = INT_MAX;
    设BOSS(INT_MAX, 0);
    战斗->Bosskouxue(-1, 0);
    EXPECT_EQ(数据().兽肉, INT_MAX);
    EXPECT_EQ(数据().魂晶, INT_MAX);
    EXPECT_EQ(数据().钻石, INT_MAX);
    EXPECT_EQ(数据().精魄, INT_MAX);
    EXPECT_EQ(数据().通关最大关卡数, INT_MAX);
    EXPECT_EQ(数据().关卡, 1) << "the highest stage reincarnates as stage 50 does";

    数据().金币 = std::numeric_limits<double>::max();
    设BOSS(3, 1e308);
    战斗->Bosskouxue(0, 1e308);
    // An infinite hit must leave the stored gold finite, at the largest double.
    战斗->Bosskouxue(0, std::numeric_limits<double>::infinity());
    EXPECT_EQ(数据().金币, std::numeric_limits<double>::max());

    // A hit credited to a place past the roster still hits, and credits no one.
    设BOSS(3, 100);
    const auto 名册 = 数据().角色.size();
    战斗->Bosskouxue(static_cast<int>(名册) + 5, 10);
    EXPECT_EQ(数据().BOSS当前血量, 90);
    EXPECT_EQ(数据().角色.size(), 名册);
}

TEST_F(战斗测试, 受伤动画仅在非低损耗模式下播放) {
    战斗->Bosskouxue(0, 10);
    EXPECT_TRUE(战斗->角色受伤->GetBool("shoushang"));
    engine.frames(30);  // half a second of frames: the clip has ended and cleared its parameter
    EXPECT_FALSE(战斗->角色受伤->GetBool("shoushang"));

    数据().低损耗模式 = true;
    数据().金币 = 0;
    数据().BOSS当前血量 = 1000000;
    战斗->Bosskouxue(0, 10);
    EXPECT_FALSE(战斗->角色受伤->GetBool("shoushang"));
    EXPECT_EQ(数据().BOSS当前血量, 1000000 - 10) << "the hit itself is the same";
    EXPECT_EQ(数据().金币, 10);
}

TEST_F(战斗测试, 点击冷却在第六步放行) {
    // The cooldown counts in single precision: 5 × 0.02f is not above 0.1, 6 × 0.02f is.
    战斗->点击间隔 = 1;
    // The 1 set above is past the cooldown, so this tap is accepted and puts the timer back to 0.
    战斗->dianji();
    ASSERT_EQ(战斗->点击间隔, 0.0f);
    int 放行 = 0;
    for (int 轮 = 0; 轮 < 3; ++轮) {
        int 步数 = 0;
        float 上次 = 0;
        // An accepted tap is recognised by the timer being 0 again. It is also 0 as the round
        // begins, so the step count forces the first pass.
        while (战斗->点击间隔 != 0.0f || 步数 == 0) {
            engine.fixedSteps(1);
            ++步数;
            上次 = 战斗->点击间隔;
            战斗->dianji();
            ASSERT_LE(步数, 10);
        }
        EXPECT_EQ(步数, 6) << "round " << 轮;
        EXPECT_GT(上次, 0.1);
        ++放行;
    }
    EXPECT_EQ(device->playCount("swish"), 1 + 放行) << "the swish plays on every accepted tap";
    EXPECT_EQ(数据().BOSS当前血量, 1000000 - 10 * (1 + 放行));

    // A refused tap changes nothing at all.
    engine.fixedSteps(5);
    // Five steps bring the timer to about 0.1, one step short of what the next tap needs.
    const double 金币 = 数据().金币;
    战斗->dianji();
    EXPECT_EQ(数据().金币, 金币);
    EXPECT_EQ(device->playCount("swish"), 1 + 放行);
}

TEST_F(战斗测试, 点击伤害公式与新手教程) {
    数据().角色[0].攻击力 = 10;
    全局属性加成::攻击力 = 5;
    全局属性加成::点击伤害加成 = 0.5;
    全局属性加成::伤害加成 = 0.2;
    数据().伤害减免 = 0.1;
    数据().BOSS易伤 = 3;
    数据().新手教程 = 7;
    战斗->点击间隔 = 1;
    战斗->dianji();
    // 15 → 22.5 → 27 → 24.3 → 24, plus 3 vulnerability.
    EXPECT_EQ(数据().BOSS当前血量, 1000000 - 27);
    EXPECT_EQ(数据().新手教程, 8);
    ASSERT_EQ(战斗->伤害计算.size(), 1u);
    EXPECT_EQ(战斗->伤害计算[0].伤害, 27) << "taps count as hits of hero 0";

    for (int 步 : {0, 3, 8}) {
        数据().新手教程 = 步;
        战斗->点击间隔 = 1;
        战斗->dianji();
        EXPECT_EQ(数据().新手教程, 步);
    }
}

TEST_F(战斗测试, 点击后按顺序试主角的技能) {
    全局技能::技能初始化();
    auto& 主角 = 数据().角色[0];
    主角.攻击力 = 100;
    主角.技能一 = 3;   // 附加伤害, 100 %
    主角.技能二 = 2;   // 致命一击, 10 %
    主角.技能三 = -1;
    数据().低损耗模式 = true;  // floating numbers draw their x from the same source
    struct Row {
        double 第一, 第二, 扣血;
    };
    // A roll up to the chance succeeds. Skill one adds the tap's 100 each time; skill two adds ten
    // times that, 1000, on a roll of 10 but not on 11.
    for (Row r : {Row{100, 11, 100 + 100}, Row{1, 10, 100 + 100 + 1000}, Row{50, 1, 100 + 100 + 1000}}) {
        数据().BOSS当前血量 = 1000000;
        engine::Random::script({r.第一, r.第二});
        战斗->点击间隔 = 1;
        战斗->dianji();
        EXPECT_EQ(engine::Random::scriptedLeft(), 0u) << "one roll per skill, skill one first";
        EXPECT_EQ(数据().BOSS当前血量, 1000000 - r.扣血) << r.第二;
    }
}

TEST_F(战斗测试, 每次显示的伤害都飘出数字) {
    auto& 对象 = scene->createObject("伤害数字");
    对象.transform().localPosition = {540, 1500, 0};
    auto& 批 = 对象.AddComponent<engine::NumberBatch>();
    auto& 生成 = 对象.AddComponent<shoushang>();
    生成.数字批 = &批;
    // A quarter of 10 is 2.5, which rounds to the even 2, so the number shown is 8.
    数据().伤害减免 = 0.25;
    engine::Random::script({300});
    战斗->Bosskouxue(0, 10);  // shows 10 - round(2.5) = 8
    ASSERT_EQ(批.entries().size(), 1u);
    EXPECT_EQ(批.entries()[0].view(), "8");
    EXPECT_EQ(批.entries()[0].speed, 200);
    EXPECT_EQ(批.entries()[0].lifeMicros, 500000);

    数据().低损耗模式 = true;
    战斗->Bosskouxue(0, 10);
    EXPECT_EQ(批.entries().size(), 1u) << "no number in low-cost mode";
}

TEST_F(战斗测试, 点击区域把玩家的点击交给战斗) {
    战斗->点击间隔 = 1;
    auto& 区域 = *战斗->BOSS图像->gameObject().find("点击区域");
    const auto 中心 = 区域.transform().position();
    // The ray has to meet the tap area itself at its centre; an object drawn over it would take
    // the player's taps.
    EXPECT_EQ(engine::EventSystem::raycast(*scene, {中心.x, 中心.y}), &区域);
    ASSERT_TRUE(engine::EventSystem::click(区域));
    EXPECT_EQ(数据().BOSS当前血量, 1000000 - 10);
}

TEST_F(战斗测试, 上阵人数决定伤害减免) {
    struct Row {
        int 上阵;
        double 减免;
    };
    // Each hero in the line-up beyond five adds 0.1, held at 0.9 from the fourteenth on. The
    // products are spelled out so that the exact comparison sees the same rounding.
    for (Row r : {Row{0, 0}, Row{5, 0}, Row{6, 0.1}, Row{10, (10 - 5) * 0.1}, Row{14, (14 - 5) * 0.1}, Row{15, 0.9},
                  Row{20, 0.9}}) {
        auto 英雄 = 数据().角色[0];
        数据().角色.assign(20, 英雄);
        for (int i = 0; i < 20; ++i) 数据().角色[static_cast<std::size_t>(i)].是否上阵 = i < r.上阵;
        战斗->加成计算();
        EXPECT_EQ(数据().伤害减免, r.减免) << r.上阵;
    }
}

TEST_F(战斗测试, 伤害减免每半秒重算一次) {
    engine.fixedSteps(1);
    auto 英雄 = 数据().角色[0];
    数据().角色.assign(6, 英雄);
    int 变化步 = 0;
    // The timer's phase is unknown here, so the first change may come at any step up to 25. The
    // second count starts right after a computation and must be 25 exactly. Six heroes give 0.1
    // and five give 0, which makes each computation visible.
    for (int 步 = 1; 步 <= 60 && 变化步 == 0; ++步) {
        engine.fixedSteps(1);
        if (数据().伤害减免 != 0) 变化步 = 步;
    }
    数据().角色[5].是否上阵 = false;
    int 再变化步 = 0;
    for (int 步 = 1; 步 <= 60 && 再变化步 == 0; ++步) {
        engine.fixedSteps(1);
        if (数据().伤害减免 == 0) 再变化步 = 步;
    }
    EXPECT_GE(变化步, 1);
    EXPECT_LE(变化步, 25);
    EXPECT_EQ(再变化步, 25) << "25 fixed steps of 0.02 s between two computations";
}

TEST_F(战斗测试, 每步刷新标签血条与轮回按钮) {
    数据().金币 = 1234.5;
    数据().钻石 = 7;
    数据().关卡 = 3;
    数据().双倍时间 = 12.6;
    数据().金币减少 = 0.15;
    数据().BOSS减伤 = 0.07;
    数据().BOSS易伤 = 2;
    数据().BOSS最大血量 = 675000;
    数据().BOSS当前血量 = 168750;
    auto 英雄 = 数据().角色[0];
    // Eight heroes in the line-up yield (8 − 5) × 0.1, the 30% expected below; it is computed by
    // the fight, not set here.
    数据().角色.assign(8, 英雄);
    engine.fixedSteps(2);
    EXPECT_EQ(战斗->jinbibiaoqian->text(), "1235");
    EXPECT_EQ(战斗->钻石显示文本->text(), "7");
    EXPECT_EQ(战斗->guankabiaoqian->text(), "关卡: 3");
    EXPECT_EQ(战斗->双倍收益文本->text(), "双倍收益:13秒");
    EXPECT_EQ(战斗->金币减免文本->text(), "金币减免:15%");
    EXPECT_EQ(战斗->伤害减免文本->text(), "伤害减免:30%");
    EXPECT_EQ(战斗->BOSS减伤文本->text(), "BOSS减伤:7%");
    EXPECT_EQ(战斗->BOSS易伤文本->text(), "BOSS易伤:2");
    EXPECT_EQ(战斗->血量显示->text(), "168750 / 675000");
    EXPECT_FLOAT_EQ(战斗->血量百分比->value(), 0.25f);

    数据().BOSS最大血量 = 1E+16;
    数据().BOSS当前血量 = 1.5E+15;
    engine.fixedSteps(1);
    EXPECT_EQ(战斗->血量显示->text(), "1.5E+15 / 1E+16");

    EXPECT_FALSE(战斗->轮回按钮->activeSelf());
    // The button shows once the stage has reached 轮回所需关卡, so raising that to 16 hides it again at
    // stage 15.
    数据().关卡 = 15;
    engine.fixedSteps(1);
    EXPECT_TRUE(战斗->轮回按钮->activeSelf());
    数据().轮回所需关卡 = 16;
    engine.fixedSteps(1);
    EXPECT_FALSE(战斗->轮回按钮->activeSelf());
}

TEST_F(战斗测试, 梦境副本未解锁时提示) {
    战斗->载入梦境副本();
    EXPECT_EQ(prompt->文本->text(), "梦境副本暂未解锁，通关20关解锁梦境副本！");
    EXPECT_EQ(prompt->时间, 1.0f);
    EXPECT_FALSE(战斗->梦境副本->activeSelf());

    数据().梦境副本是否开放 = true;
    战斗->载入梦境副本();
    EXPECT_TRUE(战斗->梦境副本->activeSelf());
    // The button opens the entry page itself, every time.
    ASSERT_NE(FuBenZaiRu::Instance(), nullptr);
    EXPECT_TRUE(FuBenZaiRu::Instance()->gameObject().activeSelf());
    FuBenZaiRu::Instance()->返回主界面();
    EXPECT_FALSE(战斗->梦境副本->activeSelf());
    战斗->载入梦境副本();
    EXPECT_TRUE(FuBenZaiRu::Instance()->gameObject().activeSelf());
    EXPECT_EQ(FuBenZaiRu::Instance()->预制体数组.size(), 数据().角色.size());
}

TEST_F(战斗测试, 礼包界面移到战斗的位置) {
    战斗->礼包界面 = &scene->createObject("礼包界面");
    战斗->礼包界面->SetActive(false);
    战斗->礼包界面->transform().localPosition = {4000, -300, 0};
    战斗->载入礼包();
    EXPECT_TRUE(战斗->礼包界面->activeSelf());
    EXPECT_EQ(战斗->礼包界面->transform().position(), 战斗->transform().position());
}

TEST_F(战斗测试, 版面缩放取自屏幕大小) {
    EXPECT_EQ(战斗->高度缩放, 1.0f);
    EXPECT_EQ(战斗->宽度缩放, 1.0f);
    // The scale is taken when the component wakes, so the size is changed before it is created and
    // restored right after, ahead of the checks, for the tests that follow.
    engine::Screen::setSize(540, 1170);
    auto& 另一个 = scene->createObject("另一个").AddComponent<zhandou>();
    engine::Screen::setSize(产品::参考宽度, 产品::参考高度);
    EXPECT_EQ(另一个.高度缩放, 2.0f);
    EXPECT_EQ(另一个.宽度缩放, 2.0f);
    EXPECT_EQ(zhandou::Instance(), &另一个) << "the last one woken is the singleton";
}

TEST_F(战斗测试, BOSS测试数值) {
    test_support::LogCapture log;
    auto& holder = scene->createObject("BOSS测试").AddComponent<BOSS>();
    engine.fixedSteps(1);
    EXPECT_EQ(holder.当前关卡数, 10);
    EXPECT_EQ(holder.BOSS最大生命值, 1E+14);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back(), "100000000000000") << "the general form keeps fixed notation below 1E+15";
}

}  // namespace

namespace {

/// The save store and the character page on a temporary data folder, started and restarted.
class 重启测试 : public test_support::EngineFixture {
protected:
    重启测试() {
        engine::Application::setPersistentDataPath(dir.path);
        auto art = std::make_shared<engine::PlaceholderArt>();
        art->addPrefix("guaiwu/creature_");
        engine::Resources::clear();
        engine::Resources::addProvider(art);
        全局属性加成::清零();
        // The builder runs at each load and refills both pointers, which point at destroyed
        // objects between an unload and the next load.
        engine.scenes().registerScene("主", [this](engine::Scene& s) {
            store = &s.createObject("savs").AddComponent<savs>();
            auto& page = s.createObject("角色界面1");
            page.transform().localPosition = {540, 1260, 0};
            战斗 = 角色界面::构建(page, {.存档 = store}).战斗;
        });
    }
    ~重启测试() override {
        // The scenes go first, while the data path is still set; dir itself is destroyed after
        // this body.
        engine.scenes().unloadAll();
        engine::Application::setPersistentDataPath("");
        engine::Resources::clear();
    }

    test_support::TempDir dir;
    savs* store = nullptr;
    zhandou* 战斗 = nullptr;
};

TEST_F(重启测试, 重启后是同一个BOSS同样的血量) {
    engine.scenes().loadScene("主");
    auto& d = 全局数据::数据;
    // Without skills no roll can add a hit, so the boss loses just what the test deals.
    for (auto& 英雄 : d.角色) 英雄.技能一 = 英雄.技能二 = 英雄.技能三 = -1;
    ASSERT_EQ(d.BOSS当前血量, 1000000) << "a new game's first boss";
    战斗->Bosskouxue(0, 1000000);
    ASSERT_EQ(d.BOSS当前血量, 300000) << "the second boss";
    战斗->Bosskouxue(0, 300000);
    战斗->Bosskouxue(0, 12345);
    ASSERT_EQ(d.关卡, 3);
    // Game time passes for the store to save in, and the wait lets that write finish before the
    // scene is unloaded and the save is read back.
    engine.fixedSteps(60);
    store->等待写入();
    engine.scenes().unloadAll();

    // The global data outlives the scenes, so it is reset to defaults; what is checked afterwards
    // must come from the save.
    全局数据::数据 = 基础{};
    engine.scenes().loadScene("主");
    engine.fixedSteps(1);
    EXPECT_EQ(全局数据::数据.关卡, 3);
    EXPECT_EQ(全局数据::数据.BOSS最大血量, 675000);
    EXPECT_EQ(全局数据::数据.BOSS当前血量, 675000 - 12345);
    EXPECT_EQ(战斗->血量显示->text(), "662655 / 675000");
    EXPECT_EQ(战斗->guankabiaoqian->text(), "关卡: 3");
    ASSERT_NE(战斗->BOSS图像->sprite, nullptr);
    EXPECT_EQ(战斗->BOSS图像->sprite->path, "guaiwu/creature_3");
    EXPECT_TRUE(战斗->伤害计算.empty()) << "the tally is not saved";
}

}  // namespace
