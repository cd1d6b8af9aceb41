/*
 * Tests the reincarnation reset at three levels: the reward formula as a function of the stage
 * alone, the reset called straight on the fight component, and the button with its confirmation
 * dialog. The fixture tests work on one live record that the reset edits in place, so each sets
 * fields, acts and reads the same record back. A tap on the button only fills the dialog with a
 * preview; confirming there runs the reset, and the same dialog then reports success.
 */
#include "game/idle/轮回.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/ui/EventSystem.h"
#include "战斗夹具.h"

namespace {

TEST(轮回奖励, 按关卡计算) {
    struct Row {
        int 关卡, 兽肉, 魂晶, 钻石;
    };
    // 兽肉 follows 5 × n × (n + 1) and 魂晶 is twice that: stage 15 gives 5 × 15 × 16 = 1200 and 2400.
    // 钻石 is a fifth of the stage rounded to nearest, so 12 gives 2 and 13 gives 3. At -3 the first
    // two stay 0, where the bare formula would give 30, while -0.6 rounds to -1.
    for (Row r : {Row{15, 1200, 2400, 3}, Row{20, 2100, 4200, 4}, Row{30, 4650, 9300, 6}, Row{49, 12250, 24500, 10},
                  Row{50, 12750, 25500, 10}, Row{12, 780, 1560, 2}, Row{13, 910, 1820, 3}, Row{1, 10, 20, 0},
                  Row{0, 0, 0, 0}, Row{-3, 0, 0, -1}}) {
        const auto 奖励 = 轮回::计算奖励(r.关卡);
        EXPECT_EQ(奖励.兽肉, r.兽肉) << r.关卡;
        EXPECT_EQ(奖励.魂晶, r.魂晶) << r.关卡;
        EXPECT_EQ(奖励.钻石, r.钻石) << r.关卡;
    }
    // A stage from an edited save: the sums are held at the largest int instead of wrapping.
    const auto 奖励 = 轮回::计算奖励(INT_MAX);
    EXPECT_EQ(奖励.兽肉, INT_MAX);
    EXPECT_EQ(奖励.魂晶, INT_MAX);
    EXPECT_EQ(轮回::计算奖励(20000).兽肉, 2000100000) << "5 × 20000 × 20001 still fits";
}

using 轮回测试 = test_support::战斗夹具;

TEST_F(轮回测试, 重置周目并保留成长技能与货币) {
    auto& d = 数据();
    auto 英雄 = d.角色[0];
    英雄.名字 = "剑客";
    英雄.成长值 = 1.2345;
    英雄.升级次数 = {3, 1, 0, 0, 0, 0, 2};
    英雄.等级 = 40;
    英雄.攻击力 = 99999;
    英雄.基础攻击速度 = 3;
    英雄.攻击速度 = 1.5;
    英雄.攻击速度经验 = 70;
    英雄.攻击力等级 = 12;
    英雄.攻击速度等级 = 8;
    英雄.技能一 = 4;
    英雄.技能二更换次数 = 2;
    英雄.当前升级 = 2;
    英雄.是否上阵 = false;
    d.角色.push_back(英雄);
    // The main hero gets the same growth as the copy, so both must reset to 1234; growth raised
    // first, to 2.2345, would give an attack near 2234.
    d.角色[0].成长值 = 1.2345;
    d.角色[0].攻击力 = 500;

    d.关卡 = 30;
    d.轮回所需关卡 = 20;
    d.金币 = 123456;
    d.周目 = 4;
    d.兽肉 = 1;
    d.魂晶 = 2;
    d.钻石 = 3;
    d.精魄 = 9;
    d.通关最大关卡数 = 31;
    d.英雄是否开放 = true;
    d.凡品聚灵阵等级 = d.混沌聚灵阵等级 = 5;
    d.凡品混沌之气 = d.灵品混沌之气 = d.圣品混沌之气 = d.仙品混沌之气 = d.神品混沌之气 = d.混沌之气 = 7;
    d.灵品聚灵阵等级 = d.圣品聚灵阵等级 = d.仙品聚灵阵等级 = d.神品聚灵阵等级 = 2;
    d.BOSS易伤 = 4;

    战斗->轮回();

    EXPECT_EQ(d.关卡, 1);
    EXPECT_EQ(d.金币, 0);
    EXPECT_EQ(d.BOSS血条, 4);
    EXPECT_EQ(d.轮回所需关卡, 21);
    EXPECT_EQ(d.兽肉, 1 + 4650);
    EXPECT_EQ(d.魂晶, 2 + 9300);
    EXPECT_EQ(d.钻石, 3 + 6);
    EXPECT_EQ(d.精魄, 9);
    EXPECT_EQ(d.通关最大关卡数, 31);
    EXPECT_TRUE(d.英雄是否开放);
    for (int 等级 : {d.凡品聚灵阵等级, d.灵品聚灵阵等级, d.圣品聚灵阵等级, d.仙品聚灵阵等级, d.神品聚灵阵等级, d.混沌聚灵阵等级})
        EXPECT_EQ(等级, 0);
    for (double 气 : {d.凡品混沌之气, d.灵品混沌之气, d.圣品混沌之气, d.仙品混沌之气, d.神品混沌之气, d.混沌之气})
        EXPECT_EQ(气, 0);
    EXPECT_EQ(d.BOSS最大血量, 100000);
    EXPECT_EQ(d.BOSS当前血量, 100000);
    EXPECT_EQ(d.BOSS易伤, 0);

    const auto& h = d.角色[1];
    EXPECT_EQ(h.攻击力, 1234) << "1234.5 rounds to the even neighbour";
    EXPECT_EQ(h.升级次数, std::vector<int>(7, 0));
    EXPECT_EQ(h.等级, 0);
    // The current speed returns from 1.5 to this hero's own base of 3.
    EXPECT_EQ(h.攻击速度, 3);
    EXPECT_EQ(h.攻击速度经验, 0);
    EXPECT_EQ(h.攻击力等级, 0);
    EXPECT_EQ(h.攻击速度等级, 0);
    EXPECT_EQ(h.名字, "剑客");
    EXPECT_EQ(h.成长值, 1.2345);
    EXPECT_EQ(h.技能一, 4);
    EXPECT_EQ(h.技能二更换次数, 2);
    EXPECT_EQ(h.当前升级, 2);
    EXPECT_FALSE(h.是否上阵);
    EXPECT_EQ(d.角色[0].攻击力, 1234) << "the main hero's attack is reset before its growth rises";
    EXPECT_EQ(d.角色[0].成长值, 1.2345 + 1);

    EXPECT_EQ(标题(), "轮回成功");
    EXPECT_EQ(正文(), "恭喜你通过轮回\n并获得了以下资源");
    EXPECT_EQ(dialog->兽肉文本->text(), "4650");
    EXPECT_EQ(dialog->魂晶文本->text(), "9300");
    EXPECT_EQ(dialog->钻石文本->text(), "6");
    EXPECT_FALSE(dialog->确定轮回->activeSelf());
}

TEST_F(轮回测试, 所需关卡只在49关以内且未到50时加一) {
    struct Row {
        int 关卡, 所需, 之后;
    };
    // The reset puts the stage back to 1, so both inputs are set again for each row. 49/50 shows
    // the cap, and 50/30 that stage 50 leaves even a low requirement unchanged.
    for (Row r : {Row{15, 15, 16}, Row{49, 49, 50}, Row{49, 50, 50}, Row{50, 30, 30}, Row{50, 49, 49}}) {
        数据().关卡 = r.关卡;
        数据().轮回所需关卡 = r.所需;
        战斗->轮回();
        EXPECT_EQ(数据().轮回所需关卡, r.之后) << r.关卡 << " / " << r.所需;
    }
}

TEST_F(轮回测试, 按钮在关卡不够时什么都不做) {
    数据().关卡 = 14;
    dialog->文本组件->setText("旧");
    // The fixture parks the dialog away from the canvas centre, so an unchanged position means it
    // never opened.
    const auto 位置 = dialog->transform().position();
    轮回面板()->轮回点击();
    EXPECT_EQ(正文(), "旧");
    EXPECT_EQ(dialog->transform().position(), 位置);
}

TEST_F(轮回测试, 确认后轮回并显示轮回成功) {
    数据().关卡 = 20;
    数据().轮回所需关卡 = 18;
    engine.fixedSteps(1);
    ASSERT_TRUE(战斗->轮回按钮->activeSelf());
    ASSERT_TRUE(engine::EventSystem::click(*战斗->轮回按钮));

    EXPECT_EQ(标题(), "是否确定轮回？");
    EXPECT_EQ(正文(),
              "当前轮回所需关卡:18\n轮回后你的轮回所需关卡+1(上限50) \n每日轮回所需关卡-1\n你的金币将清零\n你的英雄等级清零\n"
              "英雄各项属性恢复初始值\n英雄成长值,技能保留\n你的兽肉、魂晶、钻石将保留。\n并且你额外获得以下物资。");
    // The preview counts from the current stage 20, not the required 18: 5 × 20 × 21 = 2100.
    EXPECT_EQ(dialog->兽肉文本->text(), "2100");
    EXPECT_EQ(dialog->魂晶文本->text(), "4200");
    EXPECT_EQ(dialog->钻石文本->text(), "4");
    EXPECT_TRUE(dialog->确定轮回->activeSelf());
    EXPECT_EQ(数据().关卡, 20) << "nothing happens before the confirmation";

    ASSERT_TRUE(engine::EventSystem::click(*dialog->确定轮回)) << "the builder binds the dialog's confirm button";
    EXPECT_EQ(数据().关卡, 1);
    EXPECT_EQ(数据().轮回所需关卡, 19);
    EXPECT_EQ(标题(), "轮回成功");
    EXPECT_EQ(dialog->transform().position(), dialog->canvas->position()) << "the success notice stays on screen";
    EXPECT_FALSE(dialog->确定轮回->activeSelf());
}

}  // namespace
