#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace engine {

Engine::Engine(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    Time::micros_ = 0;
    Time::deltaTime_ = 0;
    Time::frames_ = 0;
    Application::clearQuit();
    current_ = this;
}

Engine::~Engine() {
    // Scenes are unloaded before current_ is cleared, so teardown code can still reach the engine
    // through current().
    scenes_.unloadAll();
    if (current_ == this) current_ = nullptr;
}

void Engine::step() {
    Time::micros_ += kStep;
    if (Scene* s = activeScene()) s->fixedStep(Time::micros_);
}

void Engine::frame(float deltaSeconds) {
    Time::deltaTime_ = deltaSeconds;
    ++Time::frames_;
    drainTasks();
    if (Scene* s = activeScene()) s->frame();
    scenes_.update();
    if (Scene* s = activeScene()) {
        s->flushDestroyed();
        Input::endFrame();
        backend_->present(*s);
    } else {
        Input::endFrame();
    }
}

void Engine::tick(double realSeconds) {
    std::int64_t add = static_cast<std::int64_t>(std::llround(std::max(0.0, realSeconds) * 1e6));
    // The cap includes the remainder left earlier, so a tick runs at most 12 steps: 250000 /
    // 20000, with 10000 carried over.
    accumulatorMicros_ = std::min<std::int64_t>(accumulatorMicros_ + add, 250000);
    std::int64_t before = Time::micros_;
    while (accumulatorMicros_ >= kStep) {
        accumulatorMicros_ -= kStep;
        step();
    }
    // The frame's delta is the game time stepped, not the real time: a tick of 0.05 s from an
    // empty accumulator gives two steps and 0.04, and one with no step due gives 0.
    frame(static_cast<float>(Time::micros_ - before) / 1e6f);
}

void Engine::fixedSteps(int n) {
    for (int i = 0; i < n; ++i) step();
}

void Engine::frames(int n) {
    for (int i = 0; i < n; ++i) {
        step();
        frame(Time::fixedDeltaTime);
    }
}

void Engine::run(double stopAfterGameSeconds) {
    std::int64_t stopMicros = stopAfterGameSeconds > 0 ? std::llround(stopAfterGameSeconds * 1e6) : 0;
    auto last = std::chrono::steady_clock::now();
    while (!Application::quitRequested()) {
        backend_->pollEvents();
        if (Application::quitRequested()) break;
        if (backend_->realTime()) {
            auto now = std::chrono::steady_clock::now();
            tick(std::chrono::duration<double>(now - last).count());
            last = now;
            backend_->waitFor(microsUntilNextStep());
        } else {
            if (holds_ > 0) waitWhileHeld();
            frames(1);
        }
        if (stopMicros > 0 && Time::micros_ >= stopMicros) break;
    }
    quit();
}

void Engine::quit() {
    if (quitDone_) return;
    quitDone_ = true;
    if (Scene* s = activeScene()) s->quit();
}

void Engine::post(std::function<void()> task) {
    const bool foreign = std::this_thread::get_id() != mainThread_;
    {
        std::lock_guard lock(tasksMutex_);
        (foreign ? foreignTasks_ : tasks_).push_back(std::move(task));
        tasksPending_.store(true, std::memory_order_release);
    }
    if (foreign) tasksPosted_.notify_all();
}

void Engine::drainTasks() {
    if (!tasksPending_.exchange(false, std::memory_order_acquire)) return;  // most frames: nothing posted
    std::vector<std::function<void()>> foreign, own;
    {
        std::lock_guard lock(tasksMutex_);
        foreign.swap(foreignTasks_);
        own.swap(tasks_);
    }
    for (auto& task : foreign) task();
    for (auto& task : own) task();
}

// Only the work of other threads runs here: main-thread tasks (a script's turn, for one) belong to
// frames, and a held clock has none.
bool Engine::waitWhileHeld(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (holds_ > 0) {
        std::vector<std::function<void()>> run;
        {
            std::unique_lock lock(tasksMutex_);
            auto ready = [this] { return !foreignTasks_.empty(); };
            if (limit.count() == 0)
                tasksPosted_.wait(lock, ready);
            else if (!tasksPosted_.wait_until(lock, deadline, ready))
                return false;
            run.swap(foreignTasks_);
        }
        // A task may release the last hold, which ends the loop.
        for (auto& task : run) task();
    }
    return true;
}

ClockHold::ClockHold(Engine& engine) : engine_(&engine) { ++engine.holds_; }

ClockHold& ClockHold::operator=(ClockHold&& other) noexcept {
    if (this != &other) {
        // The hold already owned is given back first, or holds_ would never return to zero.
        release();
        engine_ = other.engine_;
        other.engine_ = nullptr;
    }
    return *this;
}

void ClockHold::release() {
    if (engine_) --engine_->holds_;
    engine_ = nullptr;
}

}  // namespace engine
