#include "game/idle/shoushang.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/NumberBatch.h"
#include "game/idle/英雄夹具.h"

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

// The x is drawn between 50 and 1030 across the 1080-unit width, placed relative to the spawner at the
// width's centre; the y is the spawner's.
TEST_F(shoushangTest, 数字取整显示在随机横坐标与自身高度) {
    struct 例 {
        double 伤害;
        const char* 文本;
    };
    for (例 e : {例{2.5, "2"}, 例{3.5, "4"}, 例{0, "0"}, 例{1e15, "1E+15"}, 例{123456.49, "123456"}}) {
        批->clear();
        Random::script({333});
        数字->伤害文本(200, 0.5f, e.伤害);
        ASSERT_EQ(条目().size(), 1u);
        EXPECT_EQ(条目()[0].view(), e.文本);
        EXPECT_EQ(条目()[0].position.x + 540, 333);
        EXPECT_EQ(条目()[0].position.y, 0);
        EXPECT_EQ(条目()[0].speed, 200);
        EXPECT_EQ(条目()[0].lifeMicros, 500000);
    }
}

TEST_F(shoushangTest, 横坐标在离屏幕两边五十以内) {
    Random::seed(11);
    for (int i = 0; i < 300; ++i) {
        数字->伤害文本(200, 0.5f, 1);
        const float x = 条目().back().position.x + 540;
        ASSERT_GE(x, 50);
        ASSERT_LE(x, 1030);
    }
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
