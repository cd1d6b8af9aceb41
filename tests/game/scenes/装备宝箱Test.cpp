/*
 * Builds the chest panel on a bare page and checks opening chests, changing the chest level, and
 * handing the panel's labels to an equipment card. Clicks go through the event system and their
 * effect is read from the global data, with random draws scripted where a chest is opened. The
 * last test covers the object that holds the equipment bonuses. Only the test of the connection
 * calls 连接, so opening and level changes have to work without it.
 */
#include "game/scenes/装备宝箱.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/equipment/jiachenglei.h"
#include "game/equipment/zhuangbei.h"
#include "game/state/全局数据.h"
#include "support/EngineFixture.h"

namespace {

class 宝箱面板测试 : public test_support::EngineFixture {
protected:
    宝箱面板测试() {
        // The global data outlives a test, so it is reset here and again in the destructor. Level
        // 2 with highest stage 3 leaves room for exactly one step up.
        全局数据::数据 = 基础{};
        全局数据::数据.宝箱等级 = 2;
        全局数据::数据.通关最大关卡数 = 3;
        auto& 页 = scene->createObject("页");
        页.transform().localPosition = {540, 1170, 0};
        面板 = 装备宝箱::构建(页, -170, 1700);
        卡 = &scene->createObject("0").AddComponent<zhuangbei>();
    }
    ~宝箱面板测试() override { 全局数据::数据 = 基础{}; }

    装备宝箱::宝箱面板 面板;
    zhuangbei* 卡 = nullptr;
};

TEST_F(宝箱面板测试, 四个宝箱按类型开箱且图片不挡点击) {
    ASSERT_NE(面板.面板, nullptr);
    EXPECT_EQ(面板.面板->name, "宝箱界面");
    EXPECT_EQ(面板.阴影, 面板.面板->GetComponent<engine::CanvasGroup>());
    const char* 名[] = {"木质宝箱", "青铜宝箱", "黄金宝箱", "钻石宝箱"};
    for (int k = 0; k < 4; ++k) {
        engine::GameObject* 格 = 面板.面板->find(名[k]);
        ASSERT_NE(格, nullptr) << 名[k];
        EXPECT_EQ(面板.宝箱[k], 格->GetComponent<engine::Button>());
        // A tap on the chest picture reaches the chest's button.
        const engine::Vector3 p = 格->find("图片/锁")->transform().position();
        engine::GameObject* 命中 = engine::EventSystem::raycast(*scene, {p.x, p.y});
        bool 在格内 = false;
        // The ray may hit a child of the cell, so the search climbs through the parents. With no
        // hit the loop doesn't run and the check fails.
        for (engine::GameObject* o = 命中; o; o = o->parent()) 在格内 = 在格内 || o == 格;
        EXPECT_TRUE(在格内) << 名[k];

        // Refilled for each chest, so that one round's price doesn't carry over into the next.
        全局数据::数据.魂晶 = 1000;
        // kind 0, affix count draw 1 (none), attack, icon: the chest type shows in the price paid.
        engine::Random::script({0, 1, 50, 1});
        ASSERT_TRUE(engine::EventSystem::click(*格)) << 名[k];
        // The price is the chest level times 10, 15, 20 or 25. At level 2 that is 20, 30, 40 and
        // 50, leaving 980 down to 950.
        EXPECT_EQ(全局数据::数据.魂晶, 1000 - 2 * (10 + 5 * k)) << 名[k];
    }
    // Each of the four openings has added one item.
    EXPECT_EQ(zhuangbei::装备总数(), 4);
}

TEST_F(宝箱面板测试, 箭头改变宝箱等级) {
    engine::EventSystem::click(面板.增加宝箱等级->gameObject());
    EXPECT_EQ(全局数据::数据.宝箱等级, 3);
    engine::EventSystem::click(面板.增加宝箱等级->gameObject());
    EXPECT_EQ(全局数据::数据.宝箱等级, 3) << "not above the highest stage";
    // Two taps lead from 3 to 1; the other two must change nothing, since 1 is the lowest level.
    for (int i = 0; i < 4; ++i) engine::EventSystem::click(面板.减少宝箱等级->gameObject());
    EXPECT_EQ(全局数据::数据.宝箱等级, 1);
}

TEST_F(宝箱面板测试, 连接把标签交给卡片) {
    装备宝箱::连接(面板, *卡);
    EXPECT_EQ(卡->装备获取界面, 面板.面板);
    EXPECT_EQ(卡->宝箱阴影, 面板.阴影);
    EXPECT_EQ(卡->木质宝箱价格, 面板.木质宝箱价格);
    EXPECT_EQ(卡->青铜宝箱价格, 面板.青铜宝箱价格);
    EXPECT_EQ(卡->黄金宝箱价格, 面板.黄金宝箱价格);
    EXPECT_EQ(卡->钻石宝箱价格, 面板.钻石宝箱价格);
    EXPECT_EQ(卡->宝箱等级文本, 面板.宝箱等级文本);
    // Looking the label up by path shows that the price handed over is the one drawn in the wooden
    // chest's cell, not another chest's.
    EXPECT_EQ(面板.面板->find("木质宝箱/价格")->GetComponent<engine::Text>(), 面板.木质宝箱价格);
    // The four chances of a chest add up to 100%: 90 + 5 + 4 + 1 here, 10 + 20 + 40 + 30 for the
    // diamond chest.
    EXPECT_EQ(面板.面板->find("木质宝箱/词汇概率")->GetComponent<engine::Text>()->text(),
              "随机词条\n0条 90%  1条 5%\n2条 4%  3条 1%");
    EXPECT_EQ(面板.面板->find("钻石宝箱/词汇概率")->GetComponent<engine::Text>()->text(),
              "随机词条\n0条 10%  1条 20%\n2条 40%  3条 30%");
}

TEST_F(宝箱面板测试, 装备加成挂在常驻对象上) {
    auto& 常驻 = scene->createObject("装备界面");
    jiachenglei& 加成 = 装备宝箱::构建装备加成(常驻);
    // The bonus component sits on a child of its own and must be the instance that other code
    // gets.
    EXPECT_EQ(&加成.gameObject(), 常驻.find("jiachenglei"));
    EXPECT_EQ(jiachenglei::Instance(), &加成);
}

}  // namespace
