/*
 * Checks the static random source: its ranges, its repeatability from a seed, and the scripted
 * values it hands out before generated ones. Seed and script are shared by the whole process, so
 * tests that need generated numbers clear the script first.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Random;

TEST(Random, IntegerRangeExcludesMaxAndEmptyRangeGivesMin) {
    Random::clearScript();
    Random::seed(7);
    std::vector<int> seen(3);
    for (int i = 0; i < 3000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[v];
    }
    // 3000 draws over three values average 1000 each, so 800 leaves room for chance.
    for (int n : seen) EXPECT_GT(n, 800);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The widest int range: its span of 2^32 - 1 does not fit an int.
    EXPECT_LT(Random::Range(-2147483647 - 1, 2147483647), 2147483647);
}

TEST(Random, RealRangeIncludesBothEndsInSinglePrecision) {
    Random::clearScript();
    Random::seed(1);
    // Both start outside the range on the far side, so the first draw replaces them.
    float lo = 2, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = Random::Range(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.5f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.5001f);
    EXPECT_GT(hi, 1.4999f);
}

TEST(Random, SameSeedSameSequence) {
    Random::clearScript();
    Random::seed(42);
    std::vector<double> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 1000) + Random::Range(0.0f, 1.0f));
    Random::seed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(first[i], Random::Range(0, 1000) + Random::Range(0.0f, 1.0f));
}

TEST(Random, ScriptedValuesComeFirstInOrder) {
    Random::seed(3);
    // Each call takes one value, whichever overload is used; the fourth call below finds none left
    // and generates its own.
    Random::script({7, 0.25, 99});
    EXPECT_EQ(Random::Range(1, 101), 7);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(Random::Range(1, 101), 99);
    EXPECT_EQ(Random::scriptedLeft(), 0u);
    int v = Random::Range(1, 101);
    EXPECT_GE(v, 1);
    EXPECT_LT(v, 101);
}

}  // namespace
