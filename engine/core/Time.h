// Game time. The engine advances it in whole fixed steps of exactly 20 000 microseconds, so every run of
// the same inputs sees the same times.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr std::int64_t kFixedStepMicros = 20000;
    static constexpr float fixedDeltaTime = 0.02f;

    /// Seconds of game time since the engine started.
    static double time() { return static_cast<double>(micros_) / 1e6; }
    static std::int64_t timeMicros() { return micros_; }
    /// Game seconds since the previous frame.
    static float deltaTime() { return deltaTime_; }
    static std::int64_t frameCount() { return frames_; }
    static std::int64_t fixedStepCount() { return micros_ / kFixedStepMicros; }

private:
    friend class Engine;
    static inline std::int64_t micros_ = 0;
    static inline float deltaTime_ = 0;
    static inline std::int64_t frames_ = 0;
};

}  // namespace engine
