/*
 * Drives an Animator by setting bool parameters and feeding it time, then checks which clip is
 * current, how far it has run and when its parameter falls back. Setting a parameter starts the
 * clip bound to it, advance() moves that clip on, and its end clears the parameter, so the tests
 * read GetBool beside playing(). The first fixture steps time by hand; the engine fixture at the
 * end lets frames do it.
 */
#include "engine/media/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using engine::Animator;

class AnimatorTest : public ::testing::Test {
protected:
    engine::Scene scene{"test"};
    Animator& animator = scene.createObject("boss").AddComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersDefaultToFalseAndKeepWhatIsSet) {
    EXPECT_FALSE(animator.GetBool("shoushang"));
    animator.SetBool("other", true);
    EXPECT_TRUE(animator.GetBool("other"));
    animator.SetBool("other", false);
    EXPECT_FALSE(animator.GetBool("other"));
    EXPECT_FALSE(animator.playing());
}

TEST_F(AnimatorTest, TriggeredClipPlaysForItsLengthThenClearsItsParameter) {
    animator.addClip("hurt", "shoushang", 0.25f);
    animator.SetBool("shoushang", true);
    EXPECT_EQ(animator.currentClip(), "hurt");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);

    animator.advance(0.125f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    // 0.125 of 0.25 is the midpoint, where the pulse reads 1; it is back at 0 once nothing plays.
    EXPECT_FLOAT_EQ(animator.pulse(), 1);
    EXPECT_TRUE(animator.GetBool("shoushang"));

    // This brings the clip to 0.225 of 0.25, so it still runs; the next 0.025 lands on its length,
    // which counts as the end.
    animator.advance(0.1f);
    EXPECT_TRUE(animator.playing());
    animator.advance(0.025f);
    EXPECT_FALSE(animator.playing());
    EXPECT_EQ(animator.currentClip(), "");
    EXPECT_FALSE(animator.GetBool("shoushang"));
    EXPECT_FLOAT_EQ(animator.pulse(), 0);
}

TEST_F(AnimatorTest, SettingAgainWhilePlayingDoesNotRestartOrOutliveTheClip) {
    animator.addClip("hurt", "shoushang", 0.2f);
    animator.SetBool("shoushang", true);
    animator.advance(0.15f);
    // A restart here would leave the clip at 0.05 of 0.2 after the next step, and a queued second
    // run would keep it playing; both would fail the checks below.
    animator.SetBool("shoushang", true);
    animator.advance(0.05f);
    EXPECT_FALSE(animator.playing());
    EXPECT_FALSE(animator.GetBool("shoushang"));
    animator.SetBool("shoushang", true);
    EXPECT_TRUE(animator.playing());
}

TEST_F(AnimatorTest, ClipTriggeredDuringAnotherStartsWhenItEnds) {
    animator.addClip("hurt", "shoushang", 0.2f);
    animator.addClip("die", "siwang", 0.5f);
    animator.SetBool("shoushang", true);
    animator.SetBool("siwang", true);
    EXPECT_EQ(animator.currentClip(), "hurt");
    // The step overshoots the first clip by 0.1, yet the waiting clip starts at 0: the surplus is
    // not carried over.
    animator.advance(0.3f);
    EXPECT_EQ(animator.currentClip(), "die");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
    EXPECT_TRUE(animator.GetBool("siwang"));
}

TEST_F(AnimatorTest, ParameterSetBeforeItsClipIsAddedStartsIt) {
    animator.SetBool("shoushang", true);
    animator.addClip("hurt", "shoushang", 0.1f);
    EXPECT_EQ(animator.currentClip(), "hurt");
}

TEST_F(AnimatorTest, ZeroLengthClipEndsOnTheNextAdvance) {
    animator.addClip("blink", "shan", 0);
    animator.SetBool("shan", true);
    // Progress reads 1 although there is no length to divide by, but the parameter stays set until
    // an advance, even one of 0.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1);
    animator.advance(0);
    EXPECT_FALSE(animator.GetBool("shan"));
}

// The hurt flash runs on frame time: fixed steps alone leave it where it is.
using AnimatorInEngine = test_support::EngineFixture;
TEST_F(AnimatorInEngine, ClipAdvancesWithFrames) {
    auto& a = scene->createObject("boss").AddComponent<Animator>();
    // Four frames must fall short of 0.09 and five must reach it, so a frame has to last at least
    // 0.018 and less than 0.0225 seconds.
    a.addClip("hurt", "shoushang", 0.09f);
    a.SetBool("shoushang", true);
    engine.fixedSteps(10);
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0);
    engine.frames(4);
    EXPECT_TRUE(a.GetBool("shoushang"));
    engine.frames(1);
    EXPECT_FALSE(a.GetBool("shoushang"));
}

}  // namespace
