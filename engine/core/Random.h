// The one source of randomness. Integers are drawn from [min, max) and reals from [min, max] in single
// precision. The sequence depends only on the seed (our own mapping over the standard Mersenne
// Twister), so a seeded run repeats on every machine. Tests can also script the exact values drawn.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace engine {

class Random {
public:
    /// Integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    /// Real in [min, max], both ends included, drawn in single precision.
    static float Range(float min, float max);

    static void seed(std::uint32_t value);
    /// Seeds from the clock (what a normal game start does).
    static void seedFromClock();

    /// Makes the next draws return exactly these values, in order, whatever the range asked for
    /// (an integer draw takes the value as an int). Once used up, draws come from the generator again.
    static void script(std::vector<double> values);
    static void clearScript() { script_.clear(); }
    static std::size_t scriptedLeft() { return script_.size(); }
    /// Number of draws so far (scripted or not), for tests of draw order.
    static std::uint64_t draws() { return draws_; }

private:
    static inline std::mt19937 generator_{5489u};
    static inline std::deque<double> script_;
    static inline std::uint64_t draws_ = 0;
};

}  // namespace engine
