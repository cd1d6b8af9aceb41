// The loop that owns game time. It runs whole fixed steps of exactly 0.02 s (FixedUpdate, then the
// timed calls that fell due) and one frame after them (main-thread tasks, Update, background scene
// loads, end-of-frame destruction, drawing). Headless tests drive it with fixedSteps / frames and
// never sleep; the window runs it in real time with `run`.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Engine;

/// Keeps game time from advancing in a run that is not real-time (headless) while it is held, so that
/// a result awaited from another thread lands on the same step in every run. Real-time runs (the
/// window) never wait. Main thread only; release it (or let it go) before the engine is destroyed.
class ClockHold {
public:
    ClockHold() = default;
    explicit ClockHold(Engine& engine);
    ~ClockHold() { release(); }
    ClockHold(ClockHold&& other) noexcept : engine_(other.engine_) { other.engine_ = nullptr; }
    ClockHold& operator=(ClockHold&& other) noexcept;
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;

    bool held() const { return engine_ != nullptr; }
    void release();

private:
    Engine* engine_ = nullptr;
};

class Engine {
public:
    /// Game time starts at zero; the engine becomes `current()` until it is destroyed.
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current() { return current_; }

    SceneManager& scenes() { return scenes_; }
    Scene* activeScene() const { return scenes_.activeScene(); }
    Backend& backend() { return *backend_; }

    /// Adds real time: runs the whole fixed steps now due (at most a quarter second's worth, so a
    /// stalled machine does not spiral), then one frame.
    void tick(double realSeconds);
    /// Runs `n` fixed steps without frames.
    void fixedSteps(int n);
    /// Runs `n` rounds of one fixed step followed by one frame.
    void frames(int n);
    /// Runs until the application quits or, if `stopAfterGameSeconds` > 0, until that much game time
    /// has passed. Real-time backends keep pace with the clock; others run as fast as they can.
    void run(double stopAfterGameSeconds = 0);
    /// Gives every active component OnApplicationQuit (the run loop does this when it ends).
    void quit();

    /// Queues work for the main thread; safe from any thread. Drained at the start of each frame.
    void post(std::function<void()> task);

    /// While any hold exists, `run` on a backend that is not real-time runs no step: it waits for work
    /// posted from other threads and runs it, until the holds are gone. See ClockHold.
    ClockHold holdClock() { return ClockHold(*this); }
    bool clockHeld() const { return holds_ > 0; }
    /// Waits (running only the tasks that other threads post) until no hold is left; false when
    /// `limit` passed first. A zero limit waits as long as it takes. Tests use it to let an awaited
    /// answer arrive without stepping.
    bool waitWhileHeld(std::chrono::milliseconds limit = std::chrono::milliseconds{0});

    /// Microseconds until the next fixed step is due in real time.
    std::int64_t microsUntilNextStep() const { return kStep - accumulatorMicros_; }

private:
    static constexpr std::int64_t kStep = 20000;
    void step();
    void frame(float deltaSeconds);
    void drainTasks();
    friend class ClockHold;

    static inline Engine* current_ = nullptr;
    std::unique_ptr<Backend> backend_;
    SceneManager scenes_;
    std::int64_t accumulatorMicros_ = 0;
    std::mutex tasksMutex_;
    std::condition_variable tasksPosted_;
    std::vector<std::function<void()>> tasks_;         ///< posted on the main thread
    std::vector<std::function<void()>> foreignTasks_;  ///< posted by other threads
    std::atomic<bool> tasksPending_{false};            ///< something was posted since the last drain
    std::thread::id mainThread_ = std::this_thread::get_id();
    int holds_ = 0;
    bool quitDone_ = false;
};

}  // namespace engine
