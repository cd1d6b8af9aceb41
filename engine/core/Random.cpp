/*
 * Serves draws from one static Mersenne Twister, or from a queue of scripted values that goes
 * first while it lasts.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

int Random::Range(int min, int max) {
    ++draws_;
    if (!script_.empty()) {
        double v = script_.front();
        script_.pop_front();
        return static_cast<int>(v);
    }
    // An empty range returns before the generator is touched, so it does not shift the seeded
    // sequence.
    if (max <= min) return min;
    // Multiply-shift keeps the mapping fixed across standard libraries (distributions are not).
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // The product's top 32 bits are the pick, below span: a raw 0x80000000 with span 10 gives 5.
    std::uint64_t pick = (static_cast<std::uint64_t>(generator_()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(pick));
}

float Random::Range(float min, float max) {
    ++draws_;
    if (!script_.empty()) {
        double v = script_.front();
        script_.pop_front();
        return static_cast<float>(v);
    }
    // 24 random bits over 2^24 - 1 steps: both ends can come up.
    float unit = static_cast<float>(generator_() >> 8) / 16777215.0f;
    float value = min + (max - min) * unit;
    // Rounding in the sum above can land just past max.
    if (value > max && max >= min) value = max;
    return value;
}

void Random::seed(std::uint32_t value) { generator_.seed(value); }

void Random::seedFromClock() {
    auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
               std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the high half in, since the seed keeps 32 bits.
    generator_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

void Random::script(std::vector<double> values) { script_.assign(values.begin(), values.end()); }

}  // namespace engine
