#include "game/idle/juese0.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/idle/英雄夹具.h"
#include "game/state/主题.h"

namespace {

using engine::GameObject;

class juese0Test : public test_support::英雄夹具 {
protected:
    juese0Test() {
        auto& c = scene->createObject("canvas");
        c.transform().localPosition = {540, 1170, 0};
        canvas = &c.transform();
        // The panel is parked at x 3540 with a y other than the canvas's 1170, so a test can tell
        // the x it is given from the y it keeps.
        升级 = &scene->createObject("升级");
        升级->transform().localPosition = {3540, 800, 0};
        升级->SetActive(false);
    }

    /// A card named `名字` with every field wired.
    juese0& 卡(const std::string& 名字) {
        auto& o = scene->createObject(名字);
        auto& c = o.AddComponent<juese0>();
        auto label = [&](const char* n) { return &o.createChild(n).AddComponent<engine::Text>(); };
        c.名称 = label("名称");
        c.等级 = label("等级");
        c.攻击力 = label("攻击力");
        c.攻击速度 = label("攻击速度");
        c.成长值 = label("成长值");
        c.上阵 = label("上阵");
        c.出售按钮 = &o.createChild("出售按钮");
        c.出售 = &c.出售按钮->AddComponent<engine::Button>();
        auto& 上下阵 = o.createChild("上下阵按钮");
        上下阵.AddComponent<engine::Image>();
        c.上下阵按钮 = &上下阵.AddComponent<engine::Button>();
        c.升级 = 升级;
        c.canvas = canvas;
        return c;
    }

    /// Steps until hero `i` has hit `n` times (one attack-speed experience per hit); the steps taken.
    int 步到第几击(int i, int n, int 上限 = 2000) {
        // Counting from the experience already there lets the function be called again for the
        // following hit. The -1 after the limit matches no expected step count.
        const int 起 = 角色(i).攻击速度经验;
        for (int step = 1; step <= 上限; ++step) {
            engine.fixedSteps(1);
            if (角色(i).攻击速度经验 - 起 >= n) return step;
        }
        return -1;
    }

    engine::RectTransform* canvas = nullptr;
    GameObject* 升级 = nullptr;
};

TEST_F(juese0Test, 攻击在计时器达到有效间隔的那一步) {
    struct 例 {
        double 间隔;
        double 速度加成;
        int 第一击;  // steps after the timer was 0
    };
    // 200 additions of 0.02 reach 4.0 and the attacking step adds nothing: every 201st step. Ten additions
    // stay just below 0.2, so a 0.2 s hero needs twelve steps.
    for (例 e : {例{4, 0, 201}, 例{4, 100, 101}, 例{4, 200, 1}, 例{1, 0, 51}, 例{0.2, 0, 12}}) {
        SCOPED_TRACE(testing::Message() << e.间隔 << " s, bonus " << e.速度加成);
        // The effective interval is the stored one × (1 − bonus / 200): 4 s at 100 gives 2 s, so
        // 100 additions and the attacking step make 101; at 200 it is 0 and the first step
        // attacks.
        角色(1).攻击速度 = e.间隔;
        全局属性加成::攻击速度加成 = e.速度加成;
        auto& c = 卡("1");
        EXPECT_EQ(步到第几击(1, 1), e.第一击);
        EXPECT_EQ(c.速度, 0);
        EXPECT_EQ(步到第几击(1, 1), e.第一击) << "and again the same number of steps later";
        // Each case has its own card; without the frame that carries out the destruction, the old
        // one could still attack for hero 1 and spoil the next count.
        c.gameObject().Destroy();
        engine.frames(1);
    }
}

TEST_F(juese0Test, 有效间隔与伤害) {
    角色(1).攻击速度 = 3;
    全局属性加成::攻击速度加成 = 50;
    EXPECT_DOUBLE_EQ(juese0::有效攻击间隔(角色(1)), 2.25);

    // (1000 + 200) × 1.5 × 1.2 × (1 − 0.1) = 1944, then + 7 vulnerability.
    全局属性加成::攻击力 = 200;
    全局属性加成::攻击伤害加成 = 0.5;
    全局属性加成::点击伤害加成 = 10;  // a tap's bonus, not an attack's
    全局属性加成::伤害加成 = 0.2;
    数据().伤害减免 = 0.1;
    数据().BOSS易伤 = 7;
    EXPECT_DOUBLE_EQ(juese0::攻击伤害(角色(1)), 1951);
    角色(1).攻击力 = 0.5;  // (0.5 + 0) rounds to 0 (halves to even) before the vulnerability
    全局属性加成::攻击力 = 0;
    全局属性加成::攻击伤害加成 = 0;
    全局属性加成::伤害加成 = 0;
    数据().伤害减免 = 0;
    EXPECT_DOUBLE_EQ(juese0::攻击伤害(角色(1)), 7);
}

TEST_F(juese0Test, 撤下的英雄计时器停止但间隔缩短后仍攻击一次) {
    角色(1).是否上阵 = false;
    auto& c = 卡("1");
    // A withdrawn hero's timer is not advanced but is still compared: 4 × (1 − 125 / 200) is
    // exactly 1.5, the value held here, so one hit falls due. It resets the timer to 0, where it
    // stays, so 500 more steps bring no second hit.
    c.速度 = 1.5;
    engine.fixedSteps(100);
    EXPECT_EQ(c.速度, 1.5);
    EXPECT_EQ(角色(1).攻击速度经验, 0);

    全局属性加成::攻击速度加成 = 125;  // 4 s becomes 1.5 s
    engine.fixedSteps(1);
    EXPECT_EQ(角色(1).攻击速度经验, 1);
    EXPECT_EQ(c.速度, 0);
    engine.fixedSteps(500);
    EXPECT_EQ(角色(1).攻击速度经验, 1);
}

TEST_F(juese0Test, 标签文字与颜色) {
    角色(1).名字 = "剑客";
    角色(1).等级 = 12;
    角色(1).攻击力 = 1234.5;  // rounds to the even 1234
    角色(1).成长值 = 1.005;
    角色(1).攻击速度 = 2.5;
    全局属性加成::攻击力 = 0.25;
    全局属性加成::攻击速度加成 = 30;
    auto& c = 卡("1");
    engine.fixedSteps(1);
    EXPECT_EQ(c.名称->text(), "剑客");
    EXPECT_EQ(c.等级->text(), "等级: 12");
    EXPECT_EQ(c.攻击力->text(), "攻击力: 1234.25");
    EXPECT_EQ(c.成长值->text(), "成长值:1.01");  // halves away from zero after 15 digits
    EXPECT_EQ(c.攻击速度->text(), "攻击速度: 2.125");
    EXPECT_EQ(c.上阵->text(), "已上阵");
    // The two states differ in caption, colour and button face.
    const auto 底 = [&c] { return c.上下阵按钮->gameObject().GetComponent<engine::Image>()->color(); };
    EXPECT_EQ(c.上阵->color(), 主题::色::已上阵);
    EXPECT_EQ(底(), 主题::色::已上阵底);
    EXPECT_TRUE(c.出售按钮->activeSelf());

    角色(1).是否上阵 = false;
    engine.fixedSteps(1);
    EXPECT_EQ(c.上阵->text(), "未上阵");
    EXPECT_EQ(c.上阵->color(), 主题::色::未上阵);
    EXPECT_EQ(底(), 主题::色::未上阵底);
    EXPECT_NE(主题::色::已上阵底, 主题::色::未上阵底);
}

TEST_F(juese0Test, 名单以外的卡片为空且无出售按钮) {
    auto& 有 = 卡("2");
    auto& 空 = 卡("3");
    空.名称->setText("旧");
    engine.fixedSteps(1);
    EXPECT_EQ(有.名称->text(), "英雄2");
    EXPECT_TRUE(有.出售按钮->activeSelf());
    for (engine::Text* t : {空.名称, 空.等级, 空.攻击力, 空.攻击速度, 空.成长值, 空.上阵}) EXPECT_EQ(t->text(), "");
    EXPECT_FALSE(空.出售按钮->activeSelf());

    // Selling hero 2 empties its card on the next step.
    数据().角色.pop_back();
    engine.fixedSteps(1);
    EXPECT_EQ(有.名称->text(), "");
    EXPECT_FALSE(有.出售按钮->activeSelf());
}

TEST_F(juese0Test, 主角卡片不能出售也不能下阵) {
    auto& 主 = 卡("0");
    auto& 一 = 卡("1");
    engine.fixedSteps(1);
    EXPECT_EQ(主.当前角色, 0);
    EXPECT_EQ(一.当前角色, 1);
    EXPECT_FALSE(主.出售按钮->activeSelf());
    EXPECT_EQ(主.出售->onClick.listenerCount(), 0u);
    EXPECT_EQ(主.上下阵按钮->onClick.listenerCount(), 0u);
    EXPECT_TRUE(一.出售按钮->activeSelf());

    EXPECT_TRUE(一.上下阵按钮->click());
    EXPECT_FALSE(角色(1).是否上阵);
    EXPECT_TRUE(一.上下阵按钮->click());
    EXPECT_TRUE(角色(1).是否上阵);
    EXPECT_TRUE(角色(0).是否上阵);
}

TEST_F(juese0Test, 空卡片上下阵什么也不做) {
    auto& 空 = 卡("7");
    engine.fixedSteps(1);
    // Both are called directly, past the buttons; hero 2 starts out withdrawn, so the flags must
    // still read true, true, false.
    空.上下阵();
    空.chushou();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(角色(i).是否上阵, i != 2);
}

TEST_F(juese0Test, 点击卡片打开升级面板) {
    auto& 主 = 卡("0");
    auto& 二 = 卡("2");
    auto& 空 = 卡("9");
    engine.fixedSteps(1);

    二.dianji();
    EXPECT_EQ(选中的角色::数组下标, 2);
    EXPECT_TRUE(升级->activeSelf());
    EXPECT_EQ(升级->transform().position().x, 540);
    EXPECT_EQ(升级->transform().position().y, 800) << "keeps its own y";
    EXPECT_EQ(数据().新手教程, 0);

    升级->SetActive(false);
    升级->transform().localPosition = {3540, 800, 0};
    // Index 9 is outside the roster: the panel is switched on but neither moved to the canvas nor
    // given a new selection.
    空.dianji();
    EXPECT_TRUE(升级->activeSelf()) << "an empty card still opens the panel";
    EXPECT_EQ(选中的角色::数组下标, 2) << "with the hero selected before";
    EXPECT_EQ(升级->transform().position().x, 3540);

    // A tap on hero 0 moves the tutorial from 0 to 1 but leaves it alone at 3; hero 2's tap above
    // left it at 0.
    数据().新手教程 = 3;
    主.dianji();
    EXPECT_EQ(数据().新手教程, 3);
    EXPECT_EQ(选中的角色::数组下标, 0);
    数据().新手教程 = 0;
    主.dianji();
    EXPECT_EQ(数据().新手教程, 1);
}

TEST_F(juese0Test, 名字不是数字的卡片没有英雄) {
    auto& c = 卡("卡片");
    engine.fixedSteps(1);
    EXPECT_EQ(c.当前角色, -1);
    EXPECT_FALSE(c.出售按钮->activeSelf());
}

}  // namespace
