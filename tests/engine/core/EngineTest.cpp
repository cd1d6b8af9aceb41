/*
 * Drives the engine loop by hand and counts which component callbacks ran. A fixed step is 0.02 s
 * of game time, so 50 steps make one second, and the expected counts follow from that. The later
 * tests cover work posted from other threads and a held clock, which keeps game time still until
 * the hold is released.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

// Counts its callbacks; once and repeat run only when a test schedules them through a member
// pointer.
struct Ticker : engine::Component {
    int fixed = 0, updates = 0, calls = 0, repeats = 0;
    std::vector<double> callTimes;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
    void once() {
        ++calls;
        callTimes.push_back(engine::Time::time());
    }
    void repeat() { ++repeats; }
};

using EngineLoop = test_support::EngineFixture;

TEST_F(EngineLoop, FixedStepsAreExactAndFramesFollowThem) {
    auto& t = scene->createObject("t").AddComponent<Ticker>();
    engine.fixedSteps(50);
    EXPECT_EQ(engine::Time::timeMicros(), 1000000);
    EXPECT_EQ(t.fixed, 50);
    // fixedSteps runs no Update, while each of the frames below runs one fixed step and one
    // Update: 50 + 3 = 53.
    EXPECT_EQ(t.updates, 0);
    engine.frames(3);
    EXPECT_EQ(t.fixed, 53);
    EXPECT_EQ(t.updates, 3);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.02f);
}

TEST_F(EngineLoop, TickRunsWholeStepsAndKeepsTheRemainder) {
    auto& t = scene->createObject("t").AddComponent<Ticker>();
    engine.tick(0.05);  // two steps, 0.01 left over
    EXPECT_EQ(t.fixed, 2);
    EXPECT_EQ(t.updates, 1);
    // The 0.01 left over plus this 0.01 fills exactly one more step.
    engine.tick(0.01);
    EXPECT_EQ(t.fixed, 3);
    engine.tick(10.0);  // a stalled machine catches up at most a quarter second
    // 0.25 / 0.02 = 12.5, so twelve whole steps run, not the 500 that ten seconds would need.
    EXPECT_EQ(t.fixed, 3 + 12);
}

TEST_F(EngineLoop, TimedCallsFallDueOnTheirStepAndRepeatWithoutDrift) {
    auto& t = scene->createObject("t").AddComponent<Ticker>();
    t.Invoke(&Ticker::once, 0.1);
    t.InvokeRepeating(&Ticker::repeat, 0.0, 0.3);
    EXPECT_TRUE(t.IsInvoking(&Ticker::repeat));
    // Four steps reach 0.08 s, short of 0.1; the fifth reaches it.
    engine.fixedSteps(4);
    EXPECT_EQ(t.calls, 0);
    engine.fixedSteps(1);
    EXPECT_EQ(t.calls, 1);
    EXPECT_DOUBLE_EQ(t.callTimes[0], 0.1);
    engine.fixedSteps(295);  // 6 s: calls at 0.02 (first step), 0.3, 0.6, ... 6.0
    // One call on the first step plus 6.0 / 0.3 = 20. Were the interval counted from that first
    // call at 0.02, the last would fall at 6.02 and be missed.
    EXPECT_EQ(t.repeats, 1 + 20);
    t.CancelInvoke(&Ticker::repeat);
    EXPECT_FALSE(t.IsInvoking(&Ticker::repeat));
    engine.fixedSteps(100);
    EXPECT_EQ(t.repeats, 21);
    EXPECT_EQ(t.calls, 1);
}

TEST_F(EngineLoop, CancelAllAndDestructionStopTimedCalls) {
    auto& a = scene->createObject("a").AddComponent<Ticker>();
    auto& holder = scene->createObject("b");
    auto& b = holder.AddComponent<Ticker>();
    a.InvokeRepeating(&Ticker::repeat, 0.02, 0.02);
    a.Invoke(&Ticker::once, 0.02);
    b.InvokeRepeating(&Ticker::repeat, 0.02, 0.02);
    a.CancelInvoke();
    // The reference b is not used after this, since the component goes with its object.
    holder.Destroy();
    engine.frames(5);
    EXPECT_EQ(a.repeats + a.calls, 0);
    EXPECT_EQ(scene->find("b"), nullptr);
}

TEST_F(EngineLoop, TasksPostedFromOtherThreadsRunOnTheNextFrame) {
    int ran = 0;
    std::thread worker([&] { engine.post([&] { ++ran; }); });
    // After the join the post has certainly happened, so a zero count shows that posting alone
    // does not run the task.
    worker.join();
    EXPECT_EQ(ran, 0);
    engine.frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(EngineLoop, RunStopsAfterGameSecondsOrOnQuit) {
    auto& t = scene->createObject("t").AddComponent<Ticker>();
    engine.run(1.0);
    EXPECT_EQ(t.fixed, 50);
    // Clears a quit request that may still be set, since the next run has no time limit and must
    // end by Quitter alone.
    engine::Application::clearQuit();
    struct Quitter : engine::Component {
        int steps = 0;
        void FixedUpdate() override {
            if (++steps == 3) engine::Application::Quit();
        }
    };
    auto& q = scene->createObject("q").AddComponent<Quitter>();
    engine.run();
    EXPECT_EQ(q.steps, 3);
}

// A headless run waits for the other thread's answer before its first step, and only that thread's
// work runs meanwhile: a main-thread task that keeps posting itself (a script's turn) does not spin.
TEST_F(EngineLoop, AHeldClockWaitsForTheOtherThreadInAHeadlessRun) {
    auto& t = scene->createObject("t").AddComponent<Ticker>();
    engine::ClockHold hold = engine.holdClock();
    std::int64_t answeredAt = -1;
    int turns = 0;
    // A named std::function, because the task has to refer to itself in order to post itself
    // again.
    std::function<void()> turn = [&] {
        ++turns;
        engine.post(turn);
    };
    engine.post(turn);
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Runs on the main thread although the worker posts it, so it can read the game time and
        // release the hold there.
        engine.post([&] {
            answeredAt = engine::Time::timeMicros();
            hold.release();
        });
    });
    engine.run(0.1);
    worker.join();
    // The worker slept 50 ms of real time, yet game time had not moved when its answer ran.
    EXPECT_EQ(answeredAt, 0);
    EXPECT_FALSE(engine.clockHeld());
    EXPECT_EQ(t.fixed, 5);
    EXPECT_EQ(turns, 5) << "one turn a frame, none while held";
}

TEST_F(EngineLoop, WaitingForAHeldClockGivesUpAtItsLimit) {
    engine::ClockHold hold = engine.holdClock();
    EXPECT_FALSE(engine.waitWhileHeld(std::chrono::milliseconds(20)));
    hold.release();
    EXPECT_TRUE(engine.waitWhileHeld(std::chrono::milliseconds(20)));
}

}  // namespace
