/*
 * Compares the two ways a record comes into being. Plain construction only sizes the collections
 * and leaves numbers at zero and switches off, while 新存档 fills in the values of a new game for a
 * given time. The last test covers the static holders through which the rest of the game shares
 * the current record and the chosen hero.
 */
#include "game/state/基础.h"

#include <gtest/gtest.h>

#include "game/state/全局数据.h"
#include "game/state/选中的角色.h"

namespace {

TEST(基础, 构造只分配集合) {
    const 基础 r;
    EXPECT_EQ(r.已装备, (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(r.灵魂加成数组, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(r.角色.empty());
    EXPECT_TRUE(r.游戏礼包.empty());
    EXPECT_EQ(r.金币, 0);
    EXPECT_EQ(r.关卡, 0);
    EXPECT_FALSE(r.背景音乐是否开启);
    EXPECT_EQ(r.存档时间, 日期时间{});
    EXPECT_EQ(角色{}.升级次数, std::vector<int>(7, 0));
    EXPECT_TRUE(装备{}.装备属性.empty());
}

TEST(基础, 新存档) {
    const 日期时间 现在 = *日期时间::从日期(2026, 12, 17, 17, 47, 40);
    const 基础 r = 基础::新存档(现在);
    EXPECT_EQ(r.存档时间, 现在);
    // The ad time keeps the date and drops the clock time: 17:47:40 becomes midnight of the same
    // day.
    EXPECT_EQ(r.广告时间, *日期时间::从日期(2026, 12, 17));
    EXPECT_EQ(r.离线奖励获取时间, 日期时间{});  // earlier than any clock time
    EXPECT_EQ(r.金币, 1000);
    EXPECT_EQ(r.钻石, 1);
    EXPECT_EQ(r.兽肉, 1);
    EXPECT_EQ(r.招募等级, 1);
    EXPECT_EQ(r.宝箱等级, 1);
    EXPECT_EQ(r.关卡, 1);
    EXPECT_EQ(r.通关最大关卡数, 1);
    EXPECT_EQ(r.轮回所需关卡, 15);
    EXPECT_EQ(r.BOSS血条, 1);
    EXPECT_EQ(r.周目, 1);
    EXPECT_TRUE(r.背景音乐是否开启);
    EXPECT_TRUE(r.背景音效是否开启);
    EXPECT_EQ(r.背景音乐大小, 0.5);
    EXPECT_EQ(r.背景音效大小, 0.5);
    EXPECT_EQ(r.BOSS最大血量, 1000000);  // not the stage formula's 100 000
    EXPECT_EQ(r.BOSS当前血量, 1000000);
    EXPECT_EQ(r.BOSS图像, "guaiwu/creature_1");
    ASSERT_EQ(r.角色.size(), 1u);
    const 角色& h = r.角色[0];
    EXPECT_EQ(h.名字, "主角");
    EXPECT_EQ(h.攻击力, 10);
    EXPECT_EQ(h.基础攻击速度, 4);
    EXPECT_EQ(h.攻击速度, 4);
    EXPECT_EQ(h.攻击速度成长, 0.1);
    EXPECT_EQ(h.攻击速度经验, 10);
    EXPECT_EQ(h.成长值, 1);
    EXPECT_EQ(h.技能一, 0);
    EXPECT_EQ(h.技能二, -1);
    EXPECT_EQ(h.技能三, -1);
    EXPECT_EQ(h.副本进入次数, 5);
    EXPECT_TRUE(h.是否上阵);
}

TEST(基础, 共享的静态持有者) {
    EXPECT_EQ(选中的角色::数组下标, -1);
    全局数据::数据 = 基础::新存档(日期时间{});
    全局数据::数据.金币 += 5;
    EXPECT_EQ(全局数据::数据.金币, 1005);
    // The record is static and outlives the test, so an empty one is put back.
    全局数据::数据 = 基础{};
}

}  // namespace
