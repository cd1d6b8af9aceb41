#include "game/heroes/chushouyongbing.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/heroes/英雄界面夹具.h"

namespace {

class chushouyongbingTest : public test_support::英雄界面夹具 {
protected:
    chushouyongbingTest() { 数据().兽肉 = 100; }

    engine::CanvasGroup* 总览组() { return 总览->GetComponent<engine::CanvasGroup>(); }
    bool 对话框开着() { return 物体("出售英雄/出售界面").activeSelf(); }
    bool 总览可用() {
        auto* g = 总览组();
        return g && g->interactable && g->blocksRaycasts;
    }
    std::vector<std::string> 名字() {
        std::vector<std::string> r;
        for (auto& h : 数据().角色) r.push_back(h.名字);
        return r;
    }
    std::vector<std::string> 统计名字() {
        std::vector<std::string> r;
        for (auto& e : 战斗->伤害计算) r.push_back(e.名字);
        return r;
    }
};

TEST_F(chushouyongbingTest, 退款表) {
    struct 例 {
        double 成长值;
        int 退款;
    };
    for (const 例 e : {例{0.8, 1}, 例{0.99, 1}, 例{1.0, 0}, 例{3.0, 0}, 例{5.0, 0}, 例{5.01, 1}, 例{15, 2}, 例{25, 2},
                       例{35, 4}}) {
        EXPECT_EQ(chushouyongbing::退款(e.成长值), e.退款) << e.成长值;
        角色(1).成长值 = e.成长值;
        出售().出售(1);
        EXPECT_EQ(文("出售英雄/出售界面/技能秘典"), "+" + std::to_string(e.退款)) << e.成长值;
        出售().quxiaochushou();
    }
    // The refund is computed again on confirmation, from the growth the hero has then.
    出售().出售(1);
    角色(1).成长值 = 35;
    数据().兽肉 = 0;
    出售().quedingchushou();
    EXPECT_EQ(数据().兽肉, 4);
}

// Growth from an edited save: the refund is held at the largest int (it used to show "+-2147483648"),
// and so is the stock it is added to.
TEST_F(chushouyongbingTest, 巨大成长值的退款封顶) {
    EXPECT_EQ(chushouyongbing::退款(3e10), INT_MAX);
    EXPECT_EQ(chushouyongbing::退款(1e300), INT_MAX);
    角色(1).成长值 = 3e10;
    出售().出售(1);
    EXPECT_EQ(文("出售英雄/出售界面/技能秘典"), "+2147483647");
    数据().兽肉 = 5;
    出售().quedingchushou();
    EXPECT_EQ(数据().兽肉, INT_MAX);
}

// The sell button of a card opens the dialog; while it is open the overview takes no input, and both
// dialog buttons give it back.
TEST_F(chushouyongbingTest, 卡片出售按钮与总览输入) {
    EXPECT_EQ(chushouyongbing::Instance(), &出售());
    ASSERT_NE(总览组(), nullptr) << "the builder gives the overview a canvas group";
    EXPECT_TRUE(总览可用());
    engine.fixedSteps(1);  // the cards start and bind their buttons

    EXPECT_TRUE(engine::EventSystem::click(物体("角色界面/角色界面1/英雄列表/1/出售按钮")));
    EXPECT_TRUE(对话框开着());
    EXPECT_EQ(出售().角色, 1);
    EXPECT_FALSE(总览可用());
    EXPECT_FALSE(engine::EventSystem::click(物体("角色界面/角色界面1/英雄列表/2/出售按钮")));
    EXPECT_EQ(出售().角色, 1);

    EXPECT_TRUE(engine::EventSystem::click(物体("出售英雄/出售界面/取消出售")));
    EXPECT_FALSE(对话框开着());
    EXPECT_EQ(出售().角色, -1);
    EXPECT_TRUE(总览可用());
    EXPECT_EQ(数据().兽肉, 100);
    EXPECT_EQ(名字(), (std::vector<std::string>{"主角", "英雄1", "英雄2"})) << "cancel sells nothing";

    EXPECT_TRUE(engine::EventSystem::click(物体("角色界面/角色界面1/英雄列表/2/出售按钮")));
    EXPECT_EQ(出售().角色, 2);
    EXPECT_FALSE(总览可用());
    EXPECT_TRUE(engine::EventSystem::click(物体("出售英雄/出售界面/确定出售")));
    EXPECT_EQ(提示(), "出售成功");
    EXPECT_FALSE(对话框开着());
    EXPECT_EQ(出售().角色, -1);
    EXPECT_TRUE(总览可用());
    EXPECT_EQ(名字(), (std::vector<std::string>{"主角", "英雄1"}));
    EXPECT_EQ(数据().兽肉, 100) << "growth 1 refunds nearest(0.1) = 0";
}

// Selling position 0 (allowed, though the main hero's card has no sell button) moves everyone forward.
TEST_F(chushouyongbingTest, 出售首位后列表前移) {
    角色(0).成长值 = 0.5;
    出售().出售(0);
    出售().quedingchushou();
    EXPECT_EQ(名字(), (std::vector<std::string>{"英雄1", "英雄2"}));
    EXPECT_EQ(数据().兽肉, 101);
}

// The first tally entry with the sold hero's name goes, even when it was another hero's of that name.
TEST_F(chushouyongbingTest, 移除第一个同名统计记录) {
    角色(1).名字 = 角色(2).名字 = "同名";
    战斗->伤害计算 = {{"同名", 100}, {"主角", 5}, {"同名", 50}};
    出售().出售(2);
    出售().quedingchushou();
    EXPECT_EQ(统计名字(), (std::vector<std::string>{"主角", "同名"}));
    EXPECT_EQ(战斗->伤害计算.back().伤害, 50);

    战斗->伤害计算 = {{"主角", 5}};
    出售().出售(1);
    出售().quedingchushou();
    EXPECT_EQ(统计名字(), (std::vector<std::string>{"主角"})) << "a hero that never hit leaves the tally alone";
    EXPECT_EQ(名字(), (std::vector<std::string>{"主角"}));
}

TEST_F(chushouyongbingTest, 无待出售时拒绝) {
    出售().quedingchushou();
    EXPECT_EQ(提示(), "出售失败，出错代码-1");
    EXPECT_FALSE(对话框开着());
    EXPECT_EQ(数据().角色.size(), 3u);
    EXPECT_EQ(数据().兽肉, 100);

    // A position outside the roster opens nothing.
    出售().出售(3);
    EXPECT_EQ(提示(), "出售失败，出错代码3");
    EXPECT_FALSE(对话框开着());
    EXPECT_TRUE(总览可用());

    // A pending position the roster no longer reaches sells nothing and closes the dialog.
    出售().出售(2);
    数据().角色.pop_back();
    出售().quedingchushou();
    EXPECT_EQ(提示(), "出售失败，出错代码2");
    EXPECT_EQ(数据().角色.size(), 2u);
    EXPECT_EQ(数据().兽肉, 100);
    EXPECT_FALSE(对话框开着());
    EXPECT_EQ(出售().角色, -1);
    EXPECT_TRUE(总览可用());
}

TEST_F(chushouyongbingTest, 库存标签) {
    数据().兽肉 = 12;
    数据().潜力丹 = 3;
    数据().疾风丹 = 7;
    engine.frames(1);
    EXPECT_EQ(文("出售英雄/出售界面/兽肉"), "12");
    EXPECT_EQ(文("出售英雄/出售界面/潜力丹"), "3");
    EXPECT_EQ(文("出售英雄/出售界面/疾风丹"), "7");
}

}  // namespace

namespace {

TEST_F(chushouyongbingTest, 出售对话框写出英雄名字和成长值) {
    角色(1).名字 = "二狗子";
    角色(1).成长值 = 4.215;
    出售().出售(1);
    EXPECT_EQ(文("出售英雄/出售界面/英雄名称"), "二狗子（成长值 4.22）");
}

}  // namespace
