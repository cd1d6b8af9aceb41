/*
 * Checks seconds written as h:mm:ss: nothing at zero or below, and hours that run past 24
 * unwrapped.
 */
#include "game/idle/双倍收益时长.h"

#include <gtest/gtest.h>

#include <utility>

TEST(双倍收益时长, 秒数写成时分秒) {
    const std::pair<std::int64_t, const char*> 例[] = {
        {0, ""}, {-5, ""}, {1, "0:00:01"}, {59, "0:00:59"}, {60, "0:01:00"}, {5025, "1:23:45"}, {86400, "24:00:00"},
        {360000 + 59, "100:00:59"},
    };
    for (auto [秒, 文] : 例) EXPECT_EQ(双倍收益时长::格式(秒), 文) << 秒;
}
