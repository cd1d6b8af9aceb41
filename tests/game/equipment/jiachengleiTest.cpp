#include "game/equipment/jiachenglei.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/state/全局数据.h"
#include "game/state/装备.h"
#include "support/EngineFixture.h"

namespace {

class 装备加成 : public test_support::EngineFixture {
protected:
    装备加成() {
        全局数据::数据 = 基础{};
        加成 = &scene->createObject("jiachenglei").AddComponent<jiachenglei>();
    }
    ~装备加成() override { 全局数据::数据 = 基础{}; }

    /// An item with these affixes (code, value), equipped or not.
    static 装备 物品(std::vector<装备属性> 属性, bool 已装备) {
        装备 e;
        e.装备属性 = std::move(属性);
        e.是否装备 = 已装备;
        return e;
    }
    std::vector<double> 合计() const {
        // The order follows the affix codes 0 to 5, so position i holds the total of code i.
        return {加成->攻击力, 加成->伤害加深, 加成->攻击伤害加成, 加成->攻击速度, 加成->点击伤害加成, 加成->金币加成};
    }

    jiachenglei* 加成 = nullptr;
};

TEST_F(装备加成, 无装备时全为零且已装备为负一) {
    基础& d = 全局数据::数据;
    d.武器.push_back(物品({{0, 500}}, false));
    d.手套.push_back(物品({{5, 0.3}}, false));
    d.已装备 = {0, 3};  // an edited save: short and stale
    engine.frames(1);
    EXPECT_EQ(jiachenglei::Instance(), 加成);
    EXPECT_EQ(d.已装备, (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(合计(), (std::vector<double>(6, 0.0)));
}

TEST_F(装备加成, 已装备物品按词汇代码求和) {
    基础& d = 全局数据::数据;
    d.武器 = {物品({{0, 800}}, false), 物品({{0, 500}, {1, 0.25}, {1, 0.1}}, true)};
    d.衣服 = {物品({{1, 0.05}, {2, 0.3}, {0, 20}}, true)};
    d.裤子 = {物品({{2, 9}}, false), 物品({{2, 9}}, false), 物品({{4, 0.2}}, true)};
    d.鞋子 = {物品({{3, 0.3}, {5, 0.05}, {9, 7}}, true)};  // code 9 counts nowhere
    d.手套 = {物品({{0, 1e6}, {3, 0.9}, {5, 9}}, false)};
    EXPECT_EQ(合计(), (std::vector<double>(6, 0.0))) << "0 before the first frame";
    engine.frames(1);
    EXPECT_EQ(d.已装备, (std::vector<int>{1, 0, 2, 0, -1}));
    EXPECT_EQ(加成->攻击力, 0.0 + 500 + 20);
    EXPECT_EQ(加成->伤害加深, 0.0 + 0.25 + 0.1 + 0.05) << "both affixes of the same code count";
    EXPECT_EQ(加成->攻击伤害加成, 0.3);
    EXPECT_EQ(加成->攻击速度, 100 * 0.3);
    EXPECT_EQ(加成->点击伤害加成, 0.2);
    EXPECT_EQ(加成->金币加成, 0.05);
    EXPECT_EQ(加成->获取数值(0, 1), 0.0 + 0.25 + 0.1);
    EXPECT_EQ(加成->获取数值(4, 0), 0) << "unequipped gloves";

    // Summed from scratch when the equipment changes: no accumulation, and unequipping shows on the
    // next frame.
    engine.frames(3);
    EXPECT_EQ(加成->攻击力, 520);
    d.武器[1].是否装备 = false;
    engine.frames(1);
    EXPECT_EQ(加成->攻击力, 20);
    EXPECT_EQ(d.已装备[0], -1);
    // Changes made in place, in the same memory, show too: another item equipped, a list refilled.
    d.武器[0].是否装备 = true;
    engine.frames(1);
    EXPECT_EQ(加成->攻击力, 820);
    d.武器 = {物品({{0, 7}}, true), 物品({{0, 500}}, false)};
    engine.frames(1);
    EXPECT_EQ(加成->攻击力, 27);
    全局数据::数据 = 基础{};
    engine.frames(1);
    EXPECT_EQ(合计(), (std::vector<double>(6, 0.0))) << "a new record without items";
}

TEST_F(装备加成, 攻击速度上限作用于总和) {
    struct Case {
        std::vector<装备属性> 鞋子, 手套;
        double 攻击速度;
    };
    // In the first case 0.6 from the shoes and 0.5 from the gloves each stay under the cap, yet
    // their sum of 110 is cut to 100. A cap applied per item would miss this.
    for (const Case& c : {Case{{{3, 0.3}, {3, 0.3}}, {{3, 0.5}}, 100}, Case{{{3, 0.3}, {3, 0.3}}, {}, 60},
                          Case{{{3, 0.99}}, {}, 99}, Case{{{3, 0.6}}, {{3, 0.4}}, 100}, Case{{{3, 2.5}}, {}, 100}}) {
        全局数据::数据.鞋子 = {物品(c.鞋子, true)};
        全局数据::数据.手套 = {物品(c.手套, true)};
        engine.frames(1);
        // Sums such as 0.3 + 0.3 scaled by 100 may carry rounding error, so a few units in the
        // last place are tolerated.
        EXPECT_DOUBLE_EQ(加成->攻击速度, c.攻击速度);
        EXPECT_LE(加成->攻击速度, jiachenglei::攻击速度上限);
    }
}

TEST_F(装备加成, 同一列表两件标记时第一件生效) {
    全局数据::数据.衣服 = {物品({{2, 0.1}}, false), 物品({{2, 0.2}}, true), 物品({{2, 0.4}}, true)};
    engine.frames(1);
    EXPECT_EQ(全局数据::数据.已装备[1], 1);
    // The second flagged item adds nothing: the total is 0.2, not 0.6.
    EXPECT_EQ(加成->攻击伤害加成, 0.2);
    EXPECT_EQ(加成->获取已装备下标(1), 1);
}

TEST_F(装备加成, 移除前面的物品后下一帧在新位置找到已装备物品) {
    基础& d = 全局数据::数据;
    d.武器 = {物品({{0, 1}}, false), 物品({{0, 2}}, false), 物品({{0, 300}}, true)};
    engine.frames(1);
    ASSERT_EQ(d.已装备[0], 2);
    d.武器.erase(d.武器.begin());  // 已装备[0] still says 2, now past the end
    EXPECT_EQ(加成->获取数值(0, 0), 0) << "a stale index reads nothing";
    engine.frames(1);
    EXPECT_EQ(d.已装备[0], 1);
    EXPECT_EQ(加成->攻击力, 300);
}

TEST_F(装备加成, 种类或下标无效时为零) {
    全局数据::数据.武器 = {物品({{0, 5}}, true)};
    engine.frames(1);
    // Valid kinds are 0 to 4, so -1 and 5 are the nearest values outside.
    for (int k : {-1, 5, 99}) {
        EXPECT_EQ(加成->获取已装备下标(k), -1) << k;
        EXPECT_EQ(加成->获取数值(k, 0), 0) << k;
    }
    EXPECT_EQ(加成->获取数值(0, 0), 5);
    EXPECT_EQ(加成->获取数值(0, 6), 0);
    全局数据::数据.已装备[0] = -1;
    EXPECT_EQ(加成->获取数值(0, 0), 0) << "reads 已装备 without refreshing it";
    EXPECT_EQ(加成->获取数值(1, 0), 0) << "empty list";
}

}  // namespace
