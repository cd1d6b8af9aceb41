#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

struct Marker : engine::Component {
    inline static int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

using SceneLoading = test_support::EngineFixture;

TEST_F(SceneLoading, BackgroundLoadWaitsForPermissionThenReplacesTheScene) {
    scene->createObject("old").AddComponent<Marker>();
    engine.frames(1);
    int builds = 0;
    engine.scenes().registerScene("next", [&](engine::Scene& s) {
        ++builds;
        s.createObject("new");
    });
    Marker::destroyed = 0;
    auto op = engine.scenes().loadSceneAsync("next");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    engine.frames(3);
    EXPECT_EQ(builds, 1);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(engine.activeScene()->find("old"), nullptr) << "the current scene keeps running";
    op->allowSceneActivation = true;
    engine.frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(engine.activeScene()->name(), "next");
    EXPECT_NE(engine.activeScene()->find("new"), nullptr);
    EXPECT_EQ(Marker::destroyed, 1);
}

TEST_F(SceneLoading, UnknownSceneIsRefused) {
    EXPECT_EQ(engine.scenes().loadSceneAsync("nowhere"), nullptr);
    EXPECT_EQ(engine.scenes().loadScene("nowhere"), nullptr);
    EXPECT_EQ(engine.activeScene(), scene);
}

}  // namespace
