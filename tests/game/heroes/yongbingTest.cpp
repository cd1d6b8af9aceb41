#include "game/heroes/yongbing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/EventSystem.h"
#include "game/state/全局技能.h"
#include "game/heroes/英雄界面夹具.h"

namespace {

class yongbingTest : public test_support::英雄界面夹具 {
protected:
    yongbingTest() {
        数据().招募等级 = 5;
        数据().通关最大关卡数 = 10;
        数据().兽肉 = 0;
    }
    void 打开对话框() { EXPECT_TRUE(engine::EventSystem::click(物体("英雄界面/英雄界面1/招募卡/招募按钮"))); }
    bool 对话框开着() { return 物体("英雄界面/英雄界面1/购买提示").activeSelf(); }
    /// Fills the roster up to `n` heroes.
    void 名册(std::size_t n) {
        while (数据().角色.size() < n) 数据().角色.push_back(test_support::英雄("凑数", 1, 5, false));
    }
};

TEST_F(yongbingTest, 醒来即登记并且每帧刷新标签) {
    EXPECT_EQ(yongbing::Instance(), &招募());
    数据().兽肉 = 123;
    engine.frames(1);
    EXPECT_EQ(文("英雄界面/英雄界面1/招募卡/招募等级文本"), "招募等级:5(10)");
    EXPECT_EQ(文("英雄界面/英雄界面1/招募卡/兽肉1"), "50");
    EXPECT_EQ(文("英雄界面/英雄界面1/购买提示/需要的兽肉"), "50");
    EXPECT_EQ(文("英雄界面/英雄界面1/兽肉"), "123");
    for (const char* 未写 : {"兽肉2", "兽肉6"}) EXPECT_EQ(文(std::string("英雄界面/英雄界面1/招募卡/") + 未写), "");

    EXPECT_FALSE(对话框开着());
    打开对话框();
    EXPECT_TRUE(对话框开着());
    EXPECT_TRUE(engine::EventSystem::click(物体("英雄界面/英雄界面1/购买提示/取消购买")));
    EXPECT_FALSE(对话框开着());
    EXPECT_EQ(数据().角色.size(), 3u);
}

// Name, growth, interval k, interval gain m, first skill: the draws in that order, with the growth
// rounded to two decimals, the attack from the rounded growth, the divisions in single precision.
TEST_F(yongbingTest, 抽取顺序与数值) {
    数据().兽肉 = 50;
    engine::Random::script({73, 2.345, 51, 87, 7});
    打开对话框();
    EXPECT_TRUE(engine::EventSystem::click(物体("英雄界面/英雄界面1/购买提示/确定购买")));
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    ASSERT_EQ(数据().角色.size(), 4u);
    const ::角色& h = 数据().角色.back();
    EXPECT_EQ(h.名字, "王司妮");
    EXPECT_DOUBLE_EQ(h.成长值, 2.35);
    EXPECT_EQ(h.攻击力, 2350);
    EXPECT_EQ(h.基础攻击速度, static_cast<double>(5.1f));
    EXPECT_EQ(h.基础攻击速度, 5.099999904632568);
    EXPECT_EQ(h.攻击速度, h.基础攻击速度);
    EXPECT_EQ(h.攻击速度成长, 0.087);
    EXPECT_EQ(h.技能一, 7);
    EXPECT_EQ(h.技能二, -1);
    EXPECT_EQ(h.技能三, -1);
    EXPECT_EQ(h.等级, 0);
    EXPECT_EQ(h.攻击力等级, 0);
    EXPECT_EQ(h.攻击速度等级, 0);
    EXPECT_EQ(h.攻击速度经验, 0);
    EXPECT_EQ(h.技能二更换次数, 0);
    EXPECT_EQ(h.副本进入次数, 5);
    EXPECT_FALSE(h.是否上阵);
    EXPECT_EQ(h.当前升级, 0);
    EXPECT_EQ(h.升级次数, std::vector<int>(7, 0));
    EXPECT_EQ(数据().兽肉, 0) << "beast meat exactly equal to the price is enough";
    EXPECT_EQ(提示(), "购买成功！");
    EXPECT_FALSE(对话框开着());
    EXPECT_EQ(yongbing::名字表.front(), std::string("张三"));
    EXPECT_EQ(yongbing::名字表[37], std::string("侯辟谷"));
}

// Many seeded recruits: every value stays in its range, and the integer ends are both reached.
TEST_F(yongbingTest, 随机范围) {
    struct 例 {
        int G, 最大关卡;
        double 成长下限, 成长上限;
    };
    const int N = static_cast<int>(全局技能::技能.size());
    for (const 例 e : {例{2, 1, 0.2, 3.0}, 例{10, 10, 1.0, 20.0}, 例{30, 10, 3.0, 40.0}}) {
        engine::Random::seed(12345);
        std::set<std::string> 名字;
        std::set<double> 间隔, 成长;
        std::set<int> 技能;
        double 最小 = 1e9, 最大 = -1;
        for (int i = 0; i < 4000; ++i) {
            ::角色 h = yongbing::新英雄(e.G, e.最大关卡);
            名字.insert(h.名字);
            间隔.insert(h.基础攻击速度);
            成长.insert(h.攻击速度成长);
            技能.insert(h.技能一);
            最小 = std::min(最小, h.成长值);
            最大 = std::max(最大, h.成长值);
            EXPECT_EQ(h.攻击力, std::nearbyint(h.成长值 * 1000));
        }
        EXPECT_GE(最小, e.成长下限) << e.G;
        EXPECT_LE(最大, e.成长上限) << e.G;
        EXPECT_LT(最小, e.成长下限 + 0.05 * (e.成长上限 - e.成长下限)) << e.G;
        EXPECT_GT(最大, e.成长上限 - 0.05 * (e.成长上限 - e.成长下限)) << e.G;
        EXPECT_EQ(名字.size(), 74u);
        EXPECT_EQ(间隔.size(), 51u);
        EXPECT_EQ(*间隔.begin(), 5.0);
        EXPECT_EQ(*间隔.rbegin(), 10.0);
        EXPECT_EQ(成长.size(), 51u);
        EXPECT_EQ(*成长.begin(), 0.05);
        EXPECT_EQ(*成长.rbegin(), 0.1);
        EXPECT_EQ(static_cast<int>(技能.size()), N - 1);
        EXPECT_EQ(*技能.begin(), 1) << "entry 0 is never drawn";
        EXPECT_EQ(*技能.rbegin(), N - 1);
    }
}

// 招募等级 5, highest stage 10: price 50; "钻石" pays nothing here and grows from stage × 3, "白嫖" is
// free and grows from level × 2 like a beast-meat recruit; any other tag pays beast meat.
TEST_F(yongbingTest, 货币类型) {
    struct 例 {
        std::string 标签;
        int 兽肉前;
        bool 成功;
        int 兽肉后;
        int G;
    };
    const std::vector<例> 例子 = {
        {"兽肉", 50, true, 0, 10},   {"兽肉", 49, false, 49, 0}, {"钻石", 0, true, 0, 30}, {"钻石", 100, true, 100, 30},
        {"白嫖", 0, true, 0, 10},    {"白嫖", 100, true, 100, 10}, {"", 60, true, 10, 10},  {"金币", 10, false, 10, 0},
    };
    for (const 例& e : 例子) {
        数据().角色.resize(3);
        数据().兽肉 = e.兽肉前;
        招募().属性成长 = 0;
        招募().英雄(1);
        招募().确定购买(e.标签);
        EXPECT_EQ(数据().角色.size(), e.成功 ? 4u : 3u) << e.标签 << e.兽肉前;
        EXPECT_EQ(数据().兽肉, e.兽肉后) << e.标签 << e.兽肉前;
        EXPECT_EQ(招募().属性成长, e.G) << e.标签 << e.兽肉前;
        // A hero from the shop (free or for diamonds) is named on the line; a recruit's shows in its dialog.
        const bool 商店 = e.标签 == yongbing::钻石标签 || e.标签 == yongbing::白嫖标签;
        EXPECT_EQ(提示(), !e.成功 ? "购买失败！兽肉不足！"
                          : 商店   ? "购买成功！" + 数据().角色.back().名字 + " 加入了队伍"
                                   : "购买成功！")
            << e.标签 << e.兽肉前;
        EXPECT_FALSE(对话框开着()) << e.标签;
    }
}

// A recruitment level from an edited save: the price is computed in 64 bits (it used to wrap negative
// and pay beast meat out), and such a price is never affordable.
TEST_F(yongbingTest, 巨大招募等级的价格不溢出) {
    EXPECT_EQ(yongbing::价格(INT_MAX), 21474836470);
    数据().角色.resize(3);
    数据().招募等级 = INT_MAX;
    数据().通关最大关卡数 = INT_MAX;
    数据().兽肉 = INT_MAX;
    招募().英雄(1);
    招募().确定购买("兽肉");
    EXPECT_EQ(提示(), "购买失败！兽肉不足！");
    EXPECT_EQ(数据().兽肉, INT_MAX);
    EXPECT_EQ(数据().角色.size(), 3u);
    招募().英雄(1);
    招募().确定购买("钻石");
    EXPECT_EQ(招募().属性成长, INT_MAX) << "3 × the highest stage, held";
    engine.frames(1);
    EXPECT_EQ(文("英雄界面/英雄界面1/购买提示/需要的兽肉"), "21474836470");
}

// With 20 heroes every tag is refused with the cap message before the price is looked at; with 19 the
// recruit goes through and the roster holds 20.
TEST_F(yongbingTest, 英雄上限先于价格) {
    名册(20);
    for (const char* 标签 : {"兽肉", "钻石", "白嫖"}) {
        数据().兽肉 = 0;
        招募().英雄(1);
        招募().确定购买(标签);
        EXPECT_EQ(提示(), "英雄数量已达上限，请出售或合成多余的英雄！") << 标签;
        EXPECT_EQ(数据().角色.size(), 20u);
        EXPECT_FALSE(对话框开着());
    }
    数据().兽肉 = 500;
    招募().确定购买("兽肉");
    EXPECT_EQ(数据().兽肉, 500) << "a refused recruit costs nothing";

    数据().角色.pop_back();
    招募().确定购买("兽肉");
    EXPECT_EQ(提示(), "购买成功！");
    EXPECT_EQ(数据().角色.size(), 20u);
    EXPECT_EQ(数据().兽肉, 450);
}

// For each held hero the smallest number in 0…19 other than its ID; the last hero decides.
TEST_F(yongbingTest, ID规则) {
    auto 带ID = [](std::vector<int> ids) {
        std::vector<::角色> r;
        for (int id : ids) {
            r.emplace_back();
            r.back().ID = id;
        }
        return r;
    };
    EXPECT_EQ(yongbing::新ID({}), 0);
    EXPECT_EQ(yongbing::新ID(带ID({0})), 1);
    EXPECT_EQ(yongbing::新ID(带ID({0, 3})), 0);
    EXPECT_EQ(yongbing::新ID(带ID({3, 0})), 1);
    EXPECT_EQ(yongbing::新ID(带ID({0, 1, 2})), 0);

    for (auto& h : 数据().角色) h.ID = 0;
    数据().兽肉 = 50;
    招募().确定购买("兽肉");
    EXPECT_EQ(数据().角色.back().ID, 1);
}

TEST_F(yongbingTest, 招募等级在一与最大关卡之间) {
    auto& 加 = 物体("英雄界面/英雄界面1/招募卡/增加招募等级");
    auto& 减 = 物体("英雄界面/英雄界面1/招募卡/减少招募等级");
    数据().招募等级 = 1;
    engine::EventSystem::click(减);
    EXPECT_EQ(数据().招募等级, 1);
    engine::EventSystem::click(加);
    EXPECT_EQ(数据().招募等级, 2);
    数据().招募等级 = 10;
    engine::EventSystem::click(加);
    EXPECT_EQ(数据().招募等级, 10);
    engine::EventSystem::click(减);
    EXPECT_EQ(数据().招募等级, 9);
    engine.frames(1);
    EXPECT_EQ(文("英雄界面/英雄界面1/招募卡/兽肉1"), "90");
}

}  // namespace

namespace {

TEST_F(yongbingTest, 招募成功后结果卡写出新英雄且说明尚未上阵) {
    数据().兽肉 = 1000;
    EXPECT_FALSE(物体("英雄界面/英雄界面1/招募结果").activeSelf());
    招募().英雄(1);
    招募().确定购买("兽肉");
    ASSERT_TRUE(物体("英雄界面/英雄界面1/招募结果").activeSelf());
    const ::角色& 新 = 数据().角色.back();
    EXPECT_FALSE(新.是否上阵);
    EXPECT_EQ(招募().招募结果文本->text(), yongbing::招募结果说明(新));

    ::角色 h;
    h.名字 = "阿呆";
    h.成长值 = 3.2;
    h.攻击速度 = 5.099999904632568;
    h.技能一 = 0;
    EXPECT_EQ(yongbing::招募结果说明(h), "阿呆 加入了队伍\n成长值：3.20\n攻击间隔：5.1秒\n天赋技能：" + 全局技能::技能[0].技能名称 +
                                             "\n尚未上阵：请到角色界面，在它的卡片上点击上阵");
    h.技能一 = -1;
    EXPECT_NE(yongbing::招募结果说明(h).find("天赋技能：无"), std::string::npos);
}

}  // namespace
