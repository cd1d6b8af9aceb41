#include "game/idle/shoushang.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/ui/NumberBatch.h"
#include "game/idle/英雄夹具.h"
#include "game/state/飘字位置.h"

namespace {

using engine::GameObject;
using engine::Random;

class shoushangTest : public test_support::英雄夹具 {
protected:
    shoushangTest() {
        auto& o = scene->createObject("shoushang");
        o.transform().localPosition = {540, 1500, 0};
        批 = &o.AddComponent<engine::NumberBatch>();
        数字 = &o.AddComponent<shoushang>();
        数字->数字批 = 批;
    }

    const auto& 条目() const { return 批->entries(); }

    engine::NumberBatch* 批 = nullptr;
    shoushang* 数字 = nullptr;
};

TEST_F(shoushangTest, 单例) {
    EXPECT_EQ(shoushang::Instance(), 数字);
    数字->gameObject().Destroy();
    engine.frames(1);
    EXPECT_EQ(shoushang::Instance(), nullptr);
}

// The text is the damage rounded (halves to even); the one draw places it across the area: 50 at the
// left, 1030 at the right, with the number whole inside. Speed and lifetime are the caller's.
TEST_F(shoushangTest, 数字取整显示且随机数决定横向位置) {
    数字->范围 = {-300, -300, 600, 600};
    struct 例 {
        double 伤害;
        const char* 文本;
        float 抽到;
    };
    for (例 e : {例{2.5, "2", 50}, 例{3.5, "4", 1030}, 例{0, "0", 540}, 例{1e15, "1E+15", 50},
                 例{123456.49, "123456", 1030}}) {
        批->clear();
        Random::script({e.抽到});
        数字->伤害文本(200, 0.5f, e.伤害);
        ASSERT_EQ(条目().size(), 1u);
        EXPECT_EQ(条目()[0].view(), e.文本);
        const float 半宽 = 飘字位置::估计宽度(e.文本, 批->fontSize()) / 2;
        const float 期望 = e.抽到 == 50 ? -300 + 半宽 : e.抽到 == 1030 ? 300 - 半宽 : 0;
        EXPECT_NEAR(条目()[0].position.x, 期望, 0.01f) << e.文本;
        EXPECT_EQ(条目()[0].speed, 200);
        EXPECT_EQ(条目()[0].lifeMicros, 500000);
    }
}

// Over many hits every number lies wholly inside the area from its start to the end of its rise, and
// quick hits do not share one line.
TEST_F(shoushangTest, 数字散布在范围内且整段上升都不出界) {
    数字->范围 = {-300, -300, 600, 600};
    Random::seed(11);
    std::set<int> 高度;
    for (int i = 0; i < 300; ++i) {
        数字->伤害文本(200, 0.5f, i % 2 ? 7 : 123456789);
        const auto& e = 条目().back();
        const float 半宽 = 飘字位置::估计宽度(e.view(), 批->fontSize()) / 2, 半高 = 批->cellSize.y / 2;
        ASSERT_GE(e.position.x - 半宽, -300);
        ASSERT_LE(e.position.x + 半宽, 300);
        ASSERT_GE(e.position.y - 半高, -300);
        ASSERT_LE(e.position.y + 半高 + 200 * 0.5f, 300) << "the top of its rise";
        高度.insert(static_cast<int>(e.position.y / 20));
    }
    EXPECT_GE(高度.size(), 15u) << "spread up the area in steps of 20 units";
}

// Lifetime counted from the first frame after the hit: still there after 0.48 s, gone at 0.5 s.
TEST_F(shoushangTest, 数字上升并在寿命结束后消失) {
    数字->伤害文本(200, 0.5f, 7);
    数字->伤害文本(200, 0.5f, 8);
    ASSERT_EQ(条目().size(), 2u);

    engine.frames(1);  // the first frame starts its lifetime and lifts it by one frame's time
    const float y1 = 条目()[0].position.y;
    engine.frames(10);
    EXPECT_NEAR(条目()[0].position.y - y1, 200 * 0.02f * 10, 0.01f);
    EXPECT_EQ(条目()[1].view(), "8") << "later numbers stay above earlier ones";

    engine.frames(13);  // 24 steps: 0.48 s
    EXPECT_EQ(条目().size(), 2u);
    engine.frames(2);
    EXPECT_TRUE(条目().empty());
}

TEST_F(shoushangTest, 低损耗模式下没有数字) {
    数据().低损耗模式 = true;
    战斗->Bosskouxue(1, 100);
    数字->伤害文本(200, 0.5f, 5);
    EXPECT_TRUE(条目().empty());

    数据().低损耗模式 = false;
    Random::script({100});
    战斗->Bosskouxue(1, 100);
    ASSERT_EQ(条目().size(), 1u);
    EXPECT_EQ(条目()[0].view(), "100");
}

TEST_F(shoushangTest, 大量飘字后全部消失且场景不长物体) {
    const auto 起始 = scene->objectCount();
    for (int step = 0; step < 150; ++step) {
        for (int i = 0; i < 20; ++i) 战斗->Bosskouxue(1, 10);
        engine.frames(1);
    }
    EXPECT_EQ(scene->objectCount(), 起始) << "numbers are entries, not objects";
    EXPECT_LE(条目().size(), 20u * 26);
    engine.frames(30);
    EXPECT_TRUE(条目().empty());
}

}  // namespace
