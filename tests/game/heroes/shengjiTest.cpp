#include "game/heroes/shengji.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/heroes/shengji夹具.h"
#include "game/state/全局属性加成.h"
#include "game/state/全局技能.h"
#include "game/state/数值格式.h"

namespace {

class shengjiTest : public test_support::shengji夹具 {};

// Prices per tier: gold pays base + attack term less the reduction; chaos qi pays the base of its own
// tier's count only. The attack term rounds halves to even.
TEST_F(shengjiTest, 价格按档位计算) {
    struct 例 {
        int 档;
        std::vector<int> 次数;
        double 成长值;
        int 攻击力等级;
        double 减少;
        double 增加;
        double 价格;
        const char* 价格文本;
    };
    const std::vector<例> 表 = {
        {0, {0, 0, 0, 0, 0, 0, 0}, 2.5, 0, 0, 2, 103, "103"},       // nearest(2.5) = 2: 1 + 0 + 100 + 2
        {0, {0, 0, 0, 0, 0, 0, 0}, 3.5, 0, 0, 4, 105, "105"},       // nearest(3.5) = 4
        {0, {10, 0, 0, 0, 0, 0, 0}, 1, 0, 0, 1, 1103, "1103"},      // nearest(1.06^10 ≈ 1.79) = 2: 2 + 1000 + 100
        {0, {0, 0, 0, 0, 0, 0, 0}, 2.5, 0, 0.5, 2, 51.5, "52"},     // 103 − 51.5; shown without decimals
        {0, {0, 0, 0, 0, 0, 0, 0}, 2.5, 2, 0, 8, 109, "109"},       // nearest(2.5 × 3) = 8
        {3, {10, 0, 0, 5, 0, 0, 0}, 2.5, 0, 0.5, 2, 601, "601"},    // tier 3's own count 5, no term, no reduction
        {6, {10, 0, 0, 0, 0, 0, 0}, 2.5, 4, 0, 12, 101, "101"},
    };
    for (const 例& e : 表) {
        SCOPED_TRACE(testing::Message() << "tier " << e.档 << ", growth " << e.成长值 << ", reduction " << e.减少);
        角色(1).当前升级 = e.档;
        角色(1).升级次数 = e.次数;
        角色(1).成长值 = e.成长值;
        角色(1).攻击力等级 = e.攻击力等级;
        全局属性加成::金币消耗减少 = e.减少;
        打开(1);
        EXPECT_EQ(s->升级增加的攻击力, e.增加);
        EXPECT_EQ(s->升级所需金币, e.价格);
        EXPECT_EQ(文(s->升级攻击力所需金币), e.价格文本);
        EXPECT_EQ(文(s->增加的攻击力), "增加的攻击力： " + 数值格式::通用(e.增加));
    }
}

TEST_F(shengjiTest, 标签显示选中英雄) {
    ::角色& h = 角色(1);
    h.名字 = "范统";
    h.等级 = 7;
    h.攻击力 = 1233.5;
    h.攻击速度 = static_cast<double>(5.1f);
    h.攻击速度成长 = 0.05;
    h.攻击力等级 = 4;
    h.攻击速度等级 = 3;
    h.攻击速度经验 = 12;
    h.成长值 = 2.345;
    打开(1);
    EXPECT_EQ(文(s->角色名称), "范统");
    EXPECT_EQ(文(s->角色等级), "等级:7");
    EXPECT_EQ(文(s->攻击力), "攻击力:1234");
    EXPECT_EQ(文(s->攻击速度), "攻击速度:5.100");
    EXPECT_EQ(文(s->攻击力等级), "攻击力等级:4");
    EXPECT_EQ(文(s->攻击速度等级), "攻击速度等级:3");
    EXPECT_EQ(文(s->成长值), "成长值:2.35");
    EXPECT_EQ(文(s->增加的攻击速度), "增加的攻击速度： 0.05");
    EXPECT_EQ(文(s->升级攻击速度所需金币), "12/40");
    EXPECT_EQ(文(s->升级消耗文本), "金币");

    h.攻击速度 = 0.1;
    engine.frames(1);
    EXPECT_EQ(文(s->攻击速度), "攻击速度: 0.1");

    选中的角色::数组下标 = -1;
    h.名字 = "别人";
    engine.frames(1);
    EXPECT_EQ(文(s->角色名称), "范统") << "no hero selected: the panel is left as it was";
}

TEST_F(shengjiTest, 升级攻击力付费并提升一级) {
    ::角色& h = 角色(1);
    h.成长值 = 2.5;
    h.攻击力 = 1000;
    数据().金币 = 103;
    数据().新手教程 = 1;
    打开(1);
    s->攻击力升级按钮();
    EXPECT_EQ(数据().金币, 0) << "a price equal to the stock leaves 0";
    EXPECT_EQ(h.攻击力, 1002);
    EXPECT_EQ(h.攻击力等级, 1);
    EXPECT_EQ(h.等级, 1);
    EXPECT_EQ(h.升级次数, (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(数据().新手教程, 2);
    EXPECT_EQ(提示(), "");
    EXPECT_EQ(文(s->升级攻击力所需金币), "206") << "n 1: 1 + 100 + 100, term nearest(2.5 × 2) = 5";

    // Short by one: refused with the message, nothing changes; the tutorial step does not move back.
    数据().金币 = 205;
    s->攻击力升级按钮();
    EXPECT_EQ(提示(), "资源不足！");
    EXPECT_EQ(数据().金币, 205);
    EXPECT_EQ(h.攻击力, 1002);
    EXPECT_EQ(h.等级, 1);
    EXPECT_EQ(数据().新手教程, 2);

    // Chaos-qi tier: its own stock pays, gold stays.
    h.当前升级 = 2;
    数据().灵品混沌之气 = 101;
    s->攻击力升级按钮();
    EXPECT_EQ(数据().灵品混沌之气, 0);
    EXPECT_EQ(数据().金币, 205);
    EXPECT_EQ(h.升级次数, (std::vector<int>{1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(h.攻击力, 1007);
}

TEST_F(shengjiTest, 教程只从第一步进到第二步) {
    for (int 步 : {0, 2, 5}) {
        数据().新手教程 = 步;
        打开(1);
        s->攻击力升级按钮();
        EXPECT_EQ(数据().新手教程, 步);
    }
}

// The tier-0 attack term is taken once per press: three steps at 103, 203 and 303 (term 2 each time)
// fit 614 gold, where recomputed terms (2, 5, 8) would cost 103 + 206 + 309.
TEST_F(shengjiTest, 一键升级冻结攻击项) {
    ::角色& h = 角色(1);
    h.成长值 = 2.5;
    h.攻击力 = 0;
    数据().金币 = 614;
    数据().新手教程 = 1;
    打开(1);
    s->一键升级攻击力();
    EXPECT_EQ(h.升级次数[0], 3);
    EXPECT_EQ(数据().金币, 5);
    EXPECT_EQ(h.攻击力, 2 + 5 + 8) << "the attack gained is recomputed for every level";
    EXPECT_EQ(h.攻击力等级, 3);
    EXPECT_EQ(数据().新手教程, 1) << "one-key upgrade leaves the tutorial alone";
    EXPECT_EQ(提示(), "") << "it ends silently";

    // With a reduction each step pays I − I × 0.5 of its own base and the frozen term: at attack level 3
    // the term is nearest(2.5 × 4) = 10, so (101 + 10) / 2 and (201 + 10) / 2.
    h.升级次数[0] = 0;
    h.攻击力等级 = 3;
    全局属性加成::金币消耗减少 = 0.5;
    数据().金币 = 55.5 + 105.5;
    s->一键升级攻击力();
    EXPECT_EQ(h.升级次数[0], 2);
    EXPECT_EQ(数据().金币, 0);

    // Chaos qi: base prices only, 101 + 201.
    h.当前升级 = 1;
    数据().凡品混沌之气 = 302;
    s->一键升级攻击力();
    EXPECT_EQ(h.升级次数[1], 2);
    EXPECT_EQ(数据().凡品混沌之气, 0);
}

TEST_F(shengjiTest, 攻速升级用经验或疾风丹) {
    ::角色& h = 角色(1);
    h.攻击速度 = 4;
    h.攻击速度成长 = 0.05;
    h.攻击速度等级 = 1;
    h.攻击速度经验 = 19;
    数据().新手教程 = 2;
    打开(1);
    s->攻击速度升级按钮();
    EXPECT_EQ(提示(), "攻速经验不足，升级失败！");
    EXPECT_EQ(h.攻击速度经验, 19);
    EXPECT_EQ(h.攻击速度, 4);
    EXPECT_EQ(数据().新手教程, 3) << "the press moves the tutorial even when refused";

    h.攻击速度经验 = 25;
    s->攻击速度升级按钮();
    EXPECT_EQ(h.攻击速度经验, 5);
    EXPECT_EQ(h.攻击速度等级, 2);
    EXPECT_EQ(h.等级, 1);
    EXPECT_EQ(h.攻击速度, 4 - 0.05);
    EXPECT_EQ(文(s->升级攻击速度所需金币), "5/30");

    s->疾风丹升级按钮();
    EXPECT_EQ(提示(), "缺少疾风丹，升级失败！");
    EXPECT_EQ(h.攻击速度等级, 2);

    h.攻击速度经验 = 0;
    数据().疾风丹 = 1;
    s->疾风丹升级按钮();
    EXPECT_EQ(数据().疾风丹, 0);
    EXPECT_EQ(h.攻击速度经验, 0) << "a wind pill needs no experience";
    EXPECT_EQ(h.攻击速度等级, 3);
    EXPECT_EQ(h.等级, 2);
    EXPECT_EQ(h.攻击速度, 4 - 0.05 - 0.05);
    EXPECT_EQ(数据().新手教程, 3);
}

// 0.25 − 0.1 would go below 0.2: the upgrade takes only what lies above, then both buttons refuse.
TEST_F(shengjiTest, 攻速不低于零点二) {
    ::角色& h = 角色(1);
    h.攻击速度 = 0.25;
    h.攻击速度成长 = 0.1;
    h.攻击速度经验 = 100;
    数据().疾风丹 = 5;
    打开(1);
    EXPECT_TRUE(s->升级速度按钮->interactable);
    EXPECT_TRUE(s->疾风丹按钮->interactable);
    EXPECT_DOUBLE_EQ(s->升级增加的攻击速度, 0.05);
    EXPECT_EQ(文(s->增加的攻击速度), "增加的攻击速度： 0.1") << "the label shows the gain before the floor";
    ASSERT_TRUE(s->升级速度按钮->click());
    EXPECT_DOUBLE_EQ(h.攻击速度, 0.2);
    EXPECT_FALSE(s->升级速度按钮->interactable) << "disabled at once, not only on the next frame";
    EXPECT_FALSE(s->疾风丹按钮->interactable);
    EXPECT_FALSE(s->升级速度按钮->click());
    EXPECT_FALSE(s->疾风丹按钮->click());
    engine.frames(1);
    EXPECT_FALSE(s->升级速度按钮->interactable);
    EXPECT_DOUBLE_EQ(h.攻击速度, 0.2);
    EXPECT_EQ(数据().疾风丹, 5);

    h.攻击速度 = 0.2000001;
    engine.frames(1);
    EXPECT_TRUE(s->疾风丹按钮->interactable);
}

TEST_F(shengjiTest, 切换档位受炼妖解锁限制) {
    ::角色& h = 角色(1);
    打开(1);
    s->右边();
    EXPECT_EQ(提示(), "尚未解锁！炼妖处可解锁新的升级方式。");
    EXPECT_EQ(h.当前升级, 0);
    s->左边();
    EXPECT_EQ(h.当前升级, 0) << "tier 0 is the lowest";

    数据().灵魂加成数组[4] = 2;
    s->右边();
    s->右边();
    EXPECT_EQ(h.当前升级, 2);
    EXPECT_EQ(提示(), "");
    EXPECT_EQ(文(s->升级消耗文本), "灵品混沌之气");
    engine::Image& 图标 = *s->升级图标[0];
    EXPECT_EQ(图标.sprite, engine::Resources::Load("UI/Quest_115"));
    EXPECT_EQ(图标.color(), (engine::Color{0, 1, 0, 1}));
    s->右边();
    EXPECT_EQ(提示(), "尚未解锁！炼妖处可解锁新的升级方式。");
    EXPECT_EQ(h.当前升级, 2);

    s->左边();
    s->左边();
    EXPECT_EQ(h.当前升级, 0);
    EXPECT_EQ(文(s->升级消耗文本), "金币");
    EXPECT_EQ(图标.sprite, engine::Resources::Load("UI/UI_Graphic_Resource_Coins"));
    EXPECT_EQ(图标.color(), (engine::Color{1, 1, 1, 1})) << "the coin loses the chaos-qi tint";

    数据().灵魂加成数组[4] = 6;
    h.当前升级 = 6;
    s->右边();
    EXPECT_EQ(h.当前升级, 6);
    EXPECT_EQ(提示(), "") << "at the top tier the button only refreshes the icon";
    EXPECT_EQ(文(s->升级消耗文本), "混沌之气");
    EXPECT_EQ(图标.color(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(shengjiTest, 档位图标和颜色) {
    const std::vector<std::pair<const char*, engine::Color>> 表 = {
        {"金币", {1, 1, 1, 1}},         {"凡品混沌之气", {1, 1, 1, 1}}, {"灵品混沌之气", {0, 1, 0, 1}},
        {"圣品混沌之气", {0, 1, 1, 1}}, {"仙品混沌之气", {1, 0, 1, 1}}, {"神品混沌之气", {1, 1, 0, 1}},
        {"混沌之气", {1, 0, 0, 1}},
    };
    for (int 档 = 0; 档 <= 6; ++档) {
        EXPECT_EQ(shengji::货币名称(档), 表[static_cast<std::size_t>(档)].first);
        EXPECT_EQ(shengji::图标颜色(档), 表[static_cast<std::size_t>(档)].second) << 档;
    }
}

// Opened for another hero, the icon and currency name follow that hero's tier.
TEST_F(shengjiTest, 图标跟随打开的英雄) {
    角色(2).当前升级 = 3;
    打开(1);
    EXPECT_EQ(文(s->升级消耗文本), "金币");
    s->dianji();
    打开(2);
    EXPECT_EQ(文(s->升级消耗文本), "圣品混沌之气");
    EXPECT_EQ(s->升级图标[0]->color(), (engine::Color{0, 1, 1, 1}));
}

TEST_F(shengjiTest, 关闭面板) {
    打开(1);
    面板.对象->transform().setPosition({540, 1170, 0});
    s->dianji();
    EXPECT_EQ(选中的角色::数组下标, -1);
    EXPECT_FALSE(面板.对象->activeSelf());
    EXPECT_EQ(面板.对象->transform().position().x, 540 - 5000);
    EXPECT_EQ(面板.对象->transform().position().y, 1170);
}

TEST_F(shengjiTest, 空技能栏和技能名称) {
    角色(1).技能一 = 3;
    角色(1).技能二 = -1;
    角色(1).技能三 = 0;
    打开(1);
    EXPECT_EQ(文(s->技能一名称), 全局技能::技能[3].技能名称);
    EXPECT_EQ(文(s->技能一描述), 全局技能::技能[3].技能描述);
    EXPECT_EQ(文(s->技能二名称), "无");
    EXPECT_EQ(文(s->技能二描述), "该技能栏暂时没有技能，点击此处技能栏可以抽取技能。");
    EXPECT_EQ(文(s->技能三名称), 全局技能::技能[0].技能名称);
}

// Each slot counts its own draws: 1, then 2 diamonds on slot two; slot three starts again at 1.
TEST_F(shengjiTest, 更换技能按栏计价) {
    ::角色& h = 角色(1);
    数据().钻石 = 4;
    数据().新手教程 = 5;
    打开(1);
    s->更换技能二();
    EXPECT_EQ(数据().新手教程, 6);
    EXPECT_TRUE(s->更换技能->activeSelf());
    EXPECT_EQ(s->更换的技能编号, 2);
    EXPECT_EQ(文(s->更换消耗的钻石), "-1");
    engine::Random::script({7});
    s->queding();
    EXPECT_EQ(数据().新手教程, 7);
    EXPECT_EQ(h.技能二, 7);
    EXPECT_EQ(h.技能二更换次数, 1);
    EXPECT_EQ(数据().钻石, 3);
    EXPECT_FALSE(s->更换技能->activeSelf());
    EXPECT_EQ(s->更换的技能编号, 0);
    EXPECT_EQ(提示(), "") << "a successful draw shows no message";
    EXPECT_EQ(文(s->技能二名称), 全局技能::技能[7].技能名称);

    s->更换技能二();
    EXPECT_EQ(文(s->更换消耗的钻石), "-2");
    engine::Random::script({25});
    s->queding();
    EXPECT_EQ(h.技能二, 25);
    EXPECT_EQ(数据().钻石, 1);

    数据().新手教程 = 5;
    s->更换技能三();
    EXPECT_EQ(数据().新手教程, 5) << "slot three leaves the tutorial alone";
    EXPECT_EQ(文(s->更换消耗的钻石), "-1");
    engine::Random::script({1});
    s->queding();
    EXPECT_EQ(h.技能三, 1);
    EXPECT_EQ(h.技能三更换次数, 1);
    EXPECT_EQ(数据().钻石, 0) << "exactly the price leaves 0";
    EXPECT_EQ(h.技能二更换次数, 2);
}

TEST_F(shengjiTest, 更换技能的拒绝) {
    ::角色& h = 角色(1);
    h.技能二 = 4;
    打开(1);

    s->更换技能一();
    EXPECT_EQ(提示(), "天赋技能不支持更换！");
    EXPECT_FALSE(s->更换技能->activeSelf());
    EXPECT_EQ(s->更换的技能编号, 0);

    数据().钻石 = 0;
    s->更换技能二();
    s->queding();
    EXPECT_EQ(提示(), "技能更换失败！钻石不足！");
    EXPECT_EQ(h.技能二, 4);
    EXPECT_EQ(h.技能二更换次数, 0);
    EXPECT_FALSE(s->更换技能->activeSelf()) << "a refused draw still closes the dialog";

    数据().钻石 = 5;
    s->更换技能三();
    s->quxiao();
    EXPECT_FALSE(s->更换技能->activeSelf());
    EXPECT_EQ(s->更换的技能编号, 0);
    // Confirming with no slot pending keeps the last price (1) and names the slot in the error.
    s->queding();
    EXPECT_EQ(提示(), "技能更换失败！错误代码-0");
    EXPECT_EQ(数据().钻石, 5);
    s->更换的技能编号 = 1;
    s->queding();
    EXPECT_EQ(提示(), "天赋技能不支持更换！");
    EXPECT_EQ(数据().钻石, 5);
}

TEST_F(shengjiTest, 对话框按钮接到确定和取消) {
    数据().钻石 = 1;
    打开(1);
    s->更换技能二();
    ASSERT_TRUE(s->取消更换技能->click());
    EXPECT_FALSE(s->更换技能->activeSelf());
    s->更换技能二();
    engine::Random::script({9});
    ASSERT_TRUE(s->确定更换技能->click());
    EXPECT_EQ(角色(1).技能二, 9);
    EXPECT_EQ(数据().钻石, 0) << "bound once: one press pays once";
}

TEST_F(shengjiTest, 锻炼价格随成长值) {
    for (auto [成长, 价] : {std::pair{2.5, 2}, {3.5, 4}, {0.4, 0}, {10.49, 10}}) {
        角色(1).成长值 = 成长;
        打开(1);
        EXPECT_EQ(s->需要的兽肉, 价) << 成长;
        EXPECT_EQ(文(s->需要的兽肉文本), std::to_string(价));
    }
}

// Growth from an edited save: the price is held at the 64-bit limit instead of wrapping negative (the
// training then "succeeded" by adding beast meat), and is never affordable.
TEST_F(shengjiTest, 巨大成长值的锻炼价格不可负担) {
    for (double 成长 : {3e9, 1e300}) {
        角色(1).成长值 = 成长;
        数据().兽肉 = INT_MAX;
        打开(1);
        EXPECT_GT(s->需要的兽肉, INT_MAX) << 成长;
        s->提高成长值();
        EXPECT_EQ(提示(), "兽肉不足！") << 成长;
        EXPECT_EQ(数据().兽肉, INT_MAX) << 成长;
        EXPECT_EQ(角色(1).成长值, 成长);
    }
    角色(1).成长值 = 3e9;
    打开(1);
    EXPECT_EQ(文(s->需要的兽肉文本), "3000000000");
}

TEST_F(shengjiTest, 锻炼提高成长值和攻击力) {
    ::角色& h = 角色(1);
    h.成长值 = 2.5;
    h.攻击力 = 1000;
    数据().兽肉 = 3;
    数据().新手教程 = 3;
    打开(1);
    // 0.555 in single precision is 0.55500000715...: two decimals give 0.56.
    engine::Random::script({0.555});
    s->提高成长值();
    EXPECT_EQ(数据().新手教程, 4);
    EXPECT_EQ(数据().兽肉, 1);
    EXPECT_DOUBLE_EQ(h.成长值, 2.5 + 0.56);
    EXPECT_EQ(h.攻击力, 1000 + 560) << "attack level 0: only nearest(g × 1000)";
    EXPECT_EQ(提示(), "提升成功！");

    // Price now nearest(3.06) = 3, one short.
    s->提高成长值();
    EXPECT_EQ(提示(), "兽肉不足！");
    EXPECT_EQ(数据().兽肉, 1);
    EXPECT_DOUBLE_EQ(h.成长值, 3.06);

    // Attack level 3: nearest(0.75), nearest(0.765), nearest(0.7803) add one each.
    h.攻击力等级 = 3;
    h.攻击力 = 0;
    数据().兽肉 = 100;
    engine::Random::script({0.75});
    s->提高成长值();
    EXPECT_EQ(h.攻击力, 3 + 750);

    // Attack level 40, g = 1: 1.02^i rounds to 1 for i ≤ 20 and to 2 for 21 ≤ i ≤ 39.
    h.攻击力等级 = 40;
    h.攻击力 = 0;
    engine::Random::script({1.0});
    s->提高成长值();
    EXPECT_EQ(h.攻击力, 21 + 19 * 2 + 1000);
}

TEST_F(shengjiTest, 潜力丹锻炼不用兽肉) {
    ::角色& h = 角色(1);
    h.成长值 = 5;
    h.攻击力 = 0;
    数据().兽肉 = 0;
    数据().潜力丹 = 0;
    数据().新手教程 = 3;
    打开(1);
    s->潜力丹提高成长值();
    EXPECT_EQ(提示(), "潜力丹不足！");
    EXPECT_EQ(h.成长值, 5);

    数据().潜力丹 = 1;
    engine::Random::script({0.01});
    s->潜力丹提高成长值();
    EXPECT_EQ(数据().潜力丹, 0);
    EXPECT_DOUBLE_EQ(h.成长值, 5.01);
    EXPECT_EQ(h.攻击力, 10);
    EXPECT_EQ(数据().兽肉, 0);
    EXPECT_EQ(数据().新手教程, 3) << "the pill leaves the tutorial alone";
    EXPECT_EQ(提示(), "提升成功！");
}

// The panel's own buttons reach the component; a tap on the second skill slot opens its dialog.
TEST_F(shengjiTest, 面板按钮接好) {
    数据().金币 = 1000;
    数据().钻石 = 1;
    打开(1);
    ASSERT_TRUE(面板.攻击力升级->click());
    EXPECT_EQ(角色(1).攻击力等级, 1);
    ASSERT_TRUE(面板.更换技能二->click());
    EXPECT_TRUE(s->更换技能->activeSelf());
    ASSERT_TRUE(面板.确定更换->click());
    EXPECT_EQ(数据().钻石, 0);
    ASSERT_NE(面板.滑动条, nullptr);
    EXPECT_FLOAT_EQ(面板.滑动条->value(), 1) << "the panel opens scrolled to the top";
    ASSERT_TRUE(面板.对象->find("关闭")->GetComponent<engine::Button>()->click());
    EXPECT_FALSE(面板.对象->activeSelf());
}

}  // namespace

namespace {

// The held stock reads in the price's own form, whole digits at 15 significant ones, however large (the
// general form would turn it into "1.23456789012346E+15" beside a price written out in full).
TEST_F(shengjiTest, 库存与价格同一数字形式) {
    全局数据::数据.金币 = 1234567890123456.0;
    打开(1);
    EXPECT_EQ(文(s->库存文本).rfind("金币:1234567890123460 ", 0), 0u) << 文(s->库存文本);
    EXPECT_EQ(文(s->库存文本).find('E'), std::string::npos);
}

}  // namespace
