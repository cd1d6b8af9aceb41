// The reward panel and the diamond purchases in the real main scene, through the shop page's controls.
#include "game/shell/广告.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "game/equipment/jiachenglei.h"
#include "game/equipment/zhuangbei.h"
#include "game/shell/商店夹具.h"
#include "support/样品装备.h"

namespace {

using test_support::商店页;
using test_support::面板路径;
using test_support::英雄;

class 广告Test : public test_support::商店夹具 {
protected:
    void 买(int id) { 点(商店页 + "购买" + std::to_string(id) + "/购买按钮"); }
    void 选奖励(int id) { 点(商店页 + "奖励" + std::to_string(id)); }
    void 确定() { 点(面板路径 + "/对话框/确定观看"); }
    void 填背包(int n) {
        数据().武器.clear();
        for (int i = 0; i < n; ++i) 数据().武器.push_back(test_support::样品装备("一把剑", "wuqi/Sword_1", 1, 0, {{0, 10}}));
    }
};

// Gold pack, hero and chest double in price with each purchase of the day; the price is shown on the
// page, exactly the price is enough and leaves 0, one diamond less is refused and changes nothing.
TEST_F(广告Test, 翻倍价格与恰好的价格) {
    数据().英雄是否开放 = true;
    数据().通关最大关卡数 = 3;
    struct 商品 {
        int id;
        const char* 价格标签;
        int 基础::*次数;
        const char* 拒绝;
    };
    for (商品 g : {商品{1, "购买1/价格", &基础::离线奖励广告观看次数, 广告::钻石不够提示},
                   商品{2, "购买2/价格", &基础::英雄广告观看次数, 广告::英雄购买失败提示},
                   商品{3, "购买3/价格", &基础::装备广告观看次数, 广告::装备购买失败提示}}) {
        for (int 第 = 0; 第 < 4; ++第) {
            const int 价 = 1 << 第;
            数据().*g.次数 = 第;
            engine.frames(1);
            EXPECT_EQ(文(商店页 + g.价格标签), std::to_string(价)) << g.id;
            数据().钻石 = 价 - 1;
            const auto 英雄数 = 数据().角色.size();
            const int 装备数 = zhuangbei::装备总数();
            买(g.id);
            EXPECT_EQ(提示行(), g.拒绝) << g.id << " at " << 价;
            EXPECT_EQ(数据().钻石, 价 - 1);
            EXPECT_EQ(数据().*g.次数, 第);
            EXPECT_EQ(数据().角色.size(), 英雄数);
            EXPECT_EQ(zhuangbei::装备总数(), 装备数);
            数据().钻石 = 价;
            买(g.id);
            EXPECT_EQ(数据().钻石, 0) << g.id << " at " << 价;
            EXPECT_EQ(数据().*g.次数, 第 + 1);
        }
    }
    EXPECT_EQ(数据().角色.size(), 4u);
    EXPECT_EQ(zhuangbei::装备总数(), 4);
    EXPECT_EQ(文(商店页 + "购买1/今日次数"), "今日已购4次");
}

// Pills and essence cost today's count + 1 and say so when bought.
TEST_F(广告Test, 丹药与精魄价格逐次加一) {
    struct 商品 {
        int id;
        int 基础::*次数;
        int 基础::*库存;
        int 每次;
        const char* 成功;
    };
    for (商品 g : {商品{4, &基础::商店潜力丹出售次数, &基础::潜力丹, 1, "潜力丹购买成功！"},
                   商品{5, &基础::商店疾风丹出售次数, &基础::疾风丹, 2, "疾风丹购买成功！"},
                   商品{6, &基础::商店精魄出售次数, &基础::精魄, 1, "精魄购买成功！"}}) {
        数据().*g.次数 = 4;
        engine.frames(1);
        EXPECT_EQ(文(商店页 + "购买" + std::to_string(g.id) + "/价格"), "5");
        数据().钻石 = 4;
        买(g.id);
        EXPECT_EQ(提示行(), "钻石不够！购买失败！");
        EXPECT_EQ(数据().*g.库存, 0);
        数据().钻石 = 5;
        买(g.id);
        EXPECT_EQ(提示行(), g.成功);
        EXPECT_EQ(数据().钻石, 0);
        EXPECT_EQ(数据().*g.库存, g.每次);
        EXPECT_EQ(数据().*g.次数, 5);
    }
}

// The hero cap and the bag limit are checked before any diamond is taken; at 19 the purchase goes
// through. The chest opens with the equipment page never opened: its item is in the bag and its card
// shows at once over the shop.
TEST_F(广告Test, 英雄与背包上限在付款前检查) {
    数据().钻石 = 100;
    数据().通关最大关卡数 = 6;
    数据().宝箱等级 = 2;
    for (int i = 0; i < 20; ++i) 数据().角色.push_back(英雄("凑数", 1, 5, false));
    买(2);
    EXPECT_EQ(提示行(), 广告::英雄购买失败提示);
    EXPECT_EQ(数据().钻石, 100);
    EXPECT_EQ(数据().英雄广告观看次数, 0);
    数据().角色.pop_back();
    买(2);
    EXPECT_EQ(数据().角色.size(), 20u);
    EXPECT_EQ(数据().钻石, 99);
    EXPECT_EQ(提示行(), "购买成功！" + 数据().角色.back().名字 + " 加入了队伍") << "the line names who joined";
    EXPECT_FALSE(物体("Canvas/英雄界面/英雄界面1").activeSelf()) << "the hero page is off again";

    填背包(20);
    买(3);
    EXPECT_EQ(提示行(), 广告::装备购买失败提示);
    EXPECT_EQ(数据().钻石, 99);
    填背包(19);
    数据().魂晶 = 0;
    买(3);
    EXPECT_EQ(数据().钻石, 98);
    EXPECT_EQ(zhuangbei::装备总数(), 20);
    EXPECT_EQ(数据().魂晶, 0);
    EXPECT_FALSE(物体("Canvas/装备界面/装备界面1").activeSelf());
    auto& 卡 = 物体("Canvas/zhuangbeixianshi");
    EXPECT_EQ(卡.transform().position().x, 物体("Canvas").transform().position().x) << "the new item shows over the shop";
    EXPECT_GT(卡.siblingIndex(), 物体("Canvas/商店界面").siblingIndex());
    EXPECT_FALSE(文(std::string("Canvas/zhuangbeixianshi/面板/装备名称")).empty());
}

// Two hours of idle gold for every hero, deployed or not, with every integer truncation: attack
// 1000.7 + 100 → 1100, ×1.5 → 1650, ×1.25 → 2062; interval 5.3 − 0.3 = 5 → 1440 hits; a hero whose
// interval the equipment brings to 0.1 or below counts 72000 hits (0.4 − 0.3 is a hair above 0.1).
TEST_F(广告Test, 两小时金币公式) {
    auto& J = scene->createObject("J").AddComponent<jiachenglei>();
    J.攻击力 = 100;
    J.攻击伤害加成 = 0.5;
    J.伤害加深 = 0.25;
    J.攻击速度 = 0.3;
    基础 d;
    d.金币 = 7;
    d.角色 = {英雄("甲", 1000.7, 5.3, false), 英雄("乙", 900, 0.3, true), 英雄("丙", 900, 0.4, true)};
    广告::加两小时金币(d, &J);
    // 乙 and 丙: a = 1000, b = 1500, c = 1875; 乙's interval 0 → 72000, 丙's 0.1000…03 → int(71999.99…).
    EXPECT_EQ(d.金币, 7 + 1440.0 * 2062 + 72000.0 * 1875 + 71999.0 * 1875);
    基础 空;
    广告::加两小时金币(空, &J);
    EXPECT_EQ(空.金币, 0);
    基础 无装备;
    无装备.角色 = {英雄("丙", 10, 7, false)};
    广告::加两小时金币(无装备, nullptr);
    EXPECT_EQ(无装备.金币, 10.0 * 1028);
}

// What each reward gives and whether it starts the shared cooldown: locked hero and equipment rewards
// say so and start none; unlocked ones start it even when the recruitment or the chest refuses.
TEST_F(广告Test, 各奖励与冷却规则) {
    struct Case {
        int id;
        const char* 名;
        std::function<void(基础&)> 准备;
        std::function<void(基础&)> 检查;
        bool 冷却;
        const char* 提示;
    };
    const Case 表[] = {
        {2, "gold, no hero", [](基础&) {}, [](基础& d) { EXPECT_EQ(d.金币, 0); }, false, ""},
        {2, "gold", [](基础& d) { d.角色 = {英雄("甲", 10, 7, false)}; }, [](基础& d) { EXPECT_EQ(d.金币, 10280); }, true, ""},
        {3, "hero locked", [](基础&) {}, [](基础& d) { EXPECT_TRUE(d.角色.empty()); }, false, "英雄功能暂未解锁！"},
        {3, "hero free", [](基础& d) { d.英雄是否开放 = true; d.兽肉 = 0; d.招募等级 = 3; },
         [](基础& d) { EXPECT_EQ(d.角色.size(), 1u); EXPECT_EQ(d.兽肉, 0); }, true, "购买成功！"},
        {3, "hero cap", [](基础& d) { d.英雄是否开放 = true; d.角色.assign(20, 英雄("凑数", 1, 5, false)); },
         [](基础& d) { EXPECT_EQ(d.角色.size(), 20u); }, true, "英雄数量已达上限，请出售或合成多余的英雄！"},
        {4, "chest locked", [](基础&) {}, [](基础&) { EXPECT_EQ(zhuangbei::装备总数(), 0); }, false, "装备功能暂未解锁！"},
        {4, "chest free", [](基础& d) { d.装备是否开放 = true; d.魂晶 = 0; d.宝箱等级 = 2; d.通关最大关卡数 = 9; },
         [](基础& d) { ASSERT_EQ(zhuangbei::装备总数(), 1); EXPECT_EQ(d.魂晶, 0);
             for (auto* l : {&d.武器, &d.衣服, &d.裤子, &d.鞋子, &d.手套}) if (!l->empty()) { EXPECT_EQ(l->front().装备等级, 2); } },
         true, ""},
        {4, "chest bag full", [this](基础& d) { d.装备是否开放 = true; 填背包(20); },
         [](基础&) { EXPECT_EQ(zhuangbei::装备总数(), 20); }, true, "装备已到上限，请先出售多余的装备。"},
        {5, "double time", [](基础& d) { d.双倍时间 = 1800; }, [](基础& d) { EXPECT_NEAR(d.双倍时间, 7200, 0.3); }, false, ""},  // the store counts it down meanwhile
    };
    for (const Case& c : 表) {
        SCOPED_TRACE(c.名);
        全局数据::数据 = 基础{};
        面板().广告冷却时间 = 0;
        TXTwenben::Instance()->文本->gameObject().SetActive(false);
        c.准备(数据());
        engine.frames(1);
        选奖励(c.id);
        EXPECT_TRUE(面板开着());
        EXPECT_EQ(面板().广告ID, c.id);
        EXPECT_EQ(文(面板路径 + "/对话框/奖励说明"), 广告::奖励名称(c.id));
        确定();
        EXPECT_FALSE(面板开着());
        EXPECT_EQ(面板().广告ID, 0);
        c.检查(数据());
        EXPECT_EQ(面板().广告冷却时间 > 0, c.冷却);
        // The free hero's line names who joined.
        const std::string 提示 = c.id == 3 && std::string(c.提示) == "购买成功！"
                                   ? std::string(c.提示) + 数据().角色.back().名字 + " 加入了队伍"
                                   : std::string(c.提示);
        EXPECT_EQ(提示行(), 提示);
    }
}

// The cooldown is shared: every reward button is off and shows the seconds left; when it has run out
// each button reads what it gives again. Cancelling the panel grants nothing.
TEST_F(广告Test, 共享冷却) {
    数据().角色 = {英雄("甲", 10, 7, false)};
    const double 金币 = 数据().金币;
    选奖励(2);
    点(面板路径 + "/对话框/关闭按钮");
    EXPECT_FALSE(面板开着());
    EXPECT_EQ(数据().金币, 金币);
    选奖励(2);
    确定();
    等(10);
    const std::array<const char*, 5> 原 = {"支持作者\n0/10", "挂机金币", "免费英雄", "免费宝箱", "双倍收益"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(能点(商店页 + "奖励" + std::to_string(i))) << i;
        EXPECT_EQ(文(商店页 + "奖励" + std::to_string(i) + "/Text"), "50秒") << i;
        EXPECT_FALSE(文(商店页 + "奖励" + std::to_string(i) + "说明").empty());
    }
    EXPECT_FALSE(engine::EventSystem::click(物体(商店页 + "奖励3")));
    等(50.1);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(能点(商店页 + "奖励" + std::to_string(i))) << i;
        EXPECT_EQ(文(商店页 + "奖励" + std::to_string(i) + "/Text"), 原[static_cast<std::size_t>(i - 1)]) << i;
    }
}

// The panel takes the taps while it is shown: what lies under it cannot be reached.
TEST_F(广告Test, 面板是模态的) {
    选奖励(5);
    const engine::Vector3 p = 物体(商店页 + "购买6/购买按钮").transform().position();
    engine::GameObject* 顶 = engine::EventSystem::raycast(*scene, {p.x, p.y});
    ASSERT_NE(顶, nullptr);
    EXPECT_EQ(顶->path().rfind(面板路径, 0), 0u) << 顶->path();
    const engine::Vector3 页签 = 物体("Canvas/底部按钮/角色按钮").transform().position();
    EXPECT_EQ(engine::EventSystem::raycast(*scene, {页签.x, 页签.y})->path().rfind(面板路径, 0), 0u);
}

// The panel's own grant of the diamond reward: count + 1 diamonds, and the daily cap of 10: the button
// reads the cap, the eleventh reward is refused with a message and changes nothing, and the panel
// never counts below zero.
TEST_F(广告Test, 钻石奖励每日十次) {
    数据().钻石 = 0;
    for (int 第 = 0; 第 < 10; ++第) {
        面板().广告冷却时间 = 0;
        面板().显示按钮(1);
        确定();
        EXPECT_EQ(数据().钻石广告观看次数, 第 + 1);
    }
    EXPECT_EQ(数据().钻石, 55);
    面板().广告冷却时间 = 0;
    engine.frames(1);
    EXPECT_EQ(文(商店页 + "奖励1/Text"), "今日已领完\n10/10");
    EXPECT_NE(广告::描述文字(10).find("当前可观看<color=#00FF01FF>0次"), std::string::npos);
    EXPECT_NE(广告::描述文字(12).find("当前可观看<color=#00FF01FF>0次"), std::string::npos);
    面板().显示按钮(1);
    确定();
    EXPECT_EQ(提示行(), 广告::上限提示);
    EXPECT_EQ(数据().钻石, 55);
    EXPECT_EQ(数据().钻石广告观看次数, 10);
    EXPECT_EQ(面板().广告冷却时间, 0);
    // The button's own path (the video) refuses at once, before any panel or video.
    点(商店页 + "奖励1");
    EXPECT_FALSE(面板开着());
    EXPECT_EQ(提示行(), 广告::上限提示);
}

TEST_F(广告Test, 描述文字) {
    EXPECT_EQ(广告::描述文字(2),
              "观看一段广告视频可以获得<color=#00D0F8FF>3钻石</color>\n当前可观看<color=#00FF01FF>8次</color>"
              "(当日每次观看获得钻石+1)\n谢谢大家的支持！(广告次数每日刷新次数)");
}

// A new player reaches every reward and every purchase with the pointer: on the shown shop page nothing
// covers their buttons, and a tap there is routed to the button itself.
TEST_F(广告Test, 每个按钮都能点到) {
    std::vector<std::string> 路径;
    for (int i = 1; i <= 5; ++i) 路径.push_back(商店页 + "奖励" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) 路径.push_back(商店页 + "购买" + std::to_string(i) + "/购买按钮");
    for (const std::string& p : 路径) {
        const engine::Vector3 at = 物体(p).transform().position();
        EXPECT_EQ(engine::EventSystem::raycast(*scene, {at.x, at.y}), &物体(p)) << p;
        EXPECT_TRUE(能点(p)) << p;
    }
}

}  // namespace
