// The loop that owns game time. It runs whole fixed steps of exactly 0.02 s (FixedUpdate, then the
// timed calls that fell due) and one frame after them (main-thread tasks, Update, background scene
// loads, end-of-frame destruction, drawing). Headless tests drive it with fixedSteps / frames and
// never sleep; the window runs it in real time with `run`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/SceneManager.h"

namespace engine {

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

    /// Microseconds until the next fixed step is due in real time.
    std::int64_t microsUntilNextStep() const { return kStep - accumulatorMicros_; }

private:
    static constexpr std::int64_t kStep = 20000;
    void step();
    void frame(float deltaSeconds);
    void drainTasks();

    static inline Engine* current_ = nullptr;
    std::unique_ptr<Backend> backend_;
    SceneManager scenes_;
    std::int64_t accumulatorMicros_ = 0;
    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;
    bool quitDone_ = false;
};

}  // namespace engine
