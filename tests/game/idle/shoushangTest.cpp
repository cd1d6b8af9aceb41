#include "game/idle/shoushang.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/idle/TxTshanghaixianshi.h"
#include "game/idle/英雄夹具.h"

namespace {

using engine::GameObject;
using engine::Random;

class shoushangTest : public test_support::英雄夹具 {
protected:
    shoushangTest() {
        auto& 父 = scene->createObject("飘字层");
        父.transform().localPosition = {0, 100, 0};
        层 = &父;
        auto& o = scene->createObject("shoushang");
        o.transform().localPosition = {540, 1500, 0};
        数字 = &o.AddComponent<shoushang>();
        数字->伤害显示父组件 = &父.transform();
        数字->伤害显示预制体 = [](GameObject& root) {
            root.AddComponent<engine::Text>();
            root.AddComponent<TxTshanghaixianshi>();
        };
    }

    GameObject* 唯一的数字() const {
        return 层->children().size() == 1 ? 层->children()[0].get() : nullptr;
    }

    GameObject* 层 = nullptr;
    shoushang* 数字 = nullptr;
};

TEST_F(shoushangTest, 单例) {
    EXPECT_EQ(shoushang::Instance(), 数字);
    数字->gameObject().Destroy();
    engine.frames(1);
    EXPECT_EQ(shoushang::Instance(), nullptr);
}

TEST_F(shoushangTest, 数字取整显示在随机横坐标与自身高度) {
    struct 例 {
        double 伤害;
        const char* 文本;
    };
    for (例 e : {例{2.5, "2"}, 例{3.5, "4"}, 例{0, "0"}, 例{1e15, "1E+15"}, 例{123456.49, "123456"}}) {
        Random::script({333});
        数字->伤害文本(200, 0.5f, e.伤害);
        GameObject* o = 唯一的数字();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetComponent<engine::Text>()->text(), e.文本);
        EXPECT_EQ(o->transform().position(), (engine::Vector3{333, 1500, 0}));
        auto* 移动 = o->GetComponent<TxTshanghaixianshi>();
        EXPECT_EQ(移动->速度, 200);
        EXPECT_EQ(移动->消失时间, 0.5f);
        o->Destroy();
        engine.frames(1);
    }
}

TEST_F(shoushangTest, 横坐标在离屏幕两边五十以内) {
    Random::seed(11);
    for (int i = 0; i < 300; ++i) {
        数字->伤害文本(200, 0.5f, 1);
        const float x = 层->children().back()->transform().position().x;
        ASSERT_GE(x, 50);
        ASSERT_LE(x, 1030);
    }
}

TEST_F(shoushangTest, 数字上升并在寿命结束后真的销毁) {
    const auto 起始 = scene->objectCount();
    数字->伤害文本(200, 0.5f, 7);
    数字->伤害文本(200, 0.5f, 8);
    EXPECT_EQ(scene->objectCount(), 起始 + 2);
    GameObject* o = 层->children()[0].get();

    engine.frames(1);  // the first frame starts the mover and lifts it by one frame's time
    const float y1 = o->transform().position().y;
    engine.frames(10);
    EXPECT_NEAR(o->transform().position().y - y1, 200 * 0.02f * 10, 0.01f);

    engine.frames(13);  // 24 steps: 0.48 s
    EXPECT_EQ(scene->objectCount(), 起始 + 2);
    engine.frames(2);
    EXPECT_EQ(scene->objectCount(), 起始);
    EXPECT_TRUE(层->children().empty());
}

TEST_F(shoushangTest, 低损耗模式下没有数字) {
    数据().低损耗模式 = true;
    战斗->Bosskouxue(1, 100);
    数字->伤害文本(200, 0.5f, 5);
    EXPECT_TRUE(层->children().empty());

    数据().低损耗模式 = false;
    Random::script({100});
    战斗->Bosskouxue(1, 100);
    ASSERT_EQ(层->children().size(), 1u);
    EXPECT_EQ(层->children()[0]->GetComponent<engine::Text>()->text(), "100");
}

TEST_F(shoushangTest, 大量飘字后物体数回到起点) {
    const auto 起始 = scene->objectCount();
    for (int step = 0; step < 150; ++step) {
        for (int i = 0; i < 20; ++i) 战斗->Bosskouxue(1, 10);
        engine.frames(1);
    }
    EXPECT_LE(scene->objectCount(), 起始 + 20 * 26);
    engine.frames(30);
    EXPECT_EQ(scene->objectCount(), 起始);
}

}  // namespace
