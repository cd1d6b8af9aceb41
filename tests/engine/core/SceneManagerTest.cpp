/*
 * Drives scene loading one engine frame at a time and checks when a requested scene is built, when
 * it replaces the current one, and that an unregistered name is refused. Build callbacks count
 * their runs, which tells building apart from activation, while the shared operation reports
 * progress between frames.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

#include "support/EngineFixture.h"

namespace {

// The count is static so that it can be read after the component has been destroyed. It also
// outlives a test, so it is reset before measuring.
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
    // Permission is withdrawn before the next frame runs. Left at its default, the load could
    // build and finish within a single frame, as in the test below.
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

// A loading screen asks for the next scene in its Start: it is drawn before the build, which waits for
// the next frame.
TEST_F(SceneLoading, LoadAskedDuringAFrameIsBuiltInTheNextFrame) {
    struct Asker : engine::Component {
        std::shared_ptr<engine::AsyncOperation> op;
        void Update() override {
            // The check limits the request to the first Update, so a later frame cannot replace
            // the operation being watched.
            if (!op) op = engine::Engine::current()->scenes().loadSceneAsync("next");
        }
    };
    int builds = 0;
    engine.scenes().registerScene("next", [&](engine::Scene&) { ++builds; });
    auto& asker = scene->createObject("asker").AddComponent<Asker>();
    engine.frames(1);
    const std::shared_ptr<engine::AsyncOperation> op = asker.op;  // the asker goes with its scene
    ASSERT_TRUE(op);
    EXPECT_EQ(builds, 0);
    EXPECT_FLOAT_EQ(op->progress, 0.0f);
    engine.frames(1);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(op->isDone);
}

TEST_F(SceneLoading, UnknownSceneIsRefused) {
    EXPECT_EQ(engine.scenes().loadSceneAsync("nowhere"), nullptr);
    EXPECT_EQ(engine.scenes().loadScene("nowhere"), nullptr);
    EXPECT_EQ(engine.activeScene(), scene);
}

}  // namespace
