/*
 * Checks that the named colours hold channels from 0 to 255, what clamping makes of them, and the
 * order of the colour array.
 */
#include "game/state/颜色.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

TEST(颜色Test, ChannelsAreKeptAsWrittenOnTheByteScale) {
    struct Row {
        Color value;
        Color written;
    };
    const Row rows[] = {
        {颜色::黑色, {0, 0, 0, 255}},     {颜色::白色, {255, 255, 255, 255}}, {颜色::绿色, {0, 255, 0, 255}},
        {颜色::蓝色, {0, 0, 255, 255}},   {颜色::紫色, {255, 0, 255, 255}},   {颜色::黄色, {255, 255, 0, 255}},
        {颜色::红色, {255, 0, 0, 255}},   {颜色::橙色, {255, 163, 0, 255}},   {颜色::青色, {0, 255, 255, 255}},
    };
    for (const Row& r : rows) EXPECT_EQ(r.value, r.written);
}

TEST(颜色Test, NonZeroChannelsDrawAtFullIntensity) {
    // clamped() cuts channels at 1 and doesn't divide by 255, so orange's green of 163 becomes 1,
    // the same as yellow's 255.
    EXPECT_EQ(颜色::橙色.clamped(), 颜色::黄色.clamped());
    EXPECT_EQ(颜色::紫色.clamped(), (Color{1, 0, 1, 1}));
    EXPECT_EQ(颜色::黑色.clamped(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(颜色::青色.clamped(), (Color{0, 1, 1, 1}));
}

TEST(颜色Test, ColourArrayOrder) {
    const Color expected[] = {颜色::红色, 颜色::绿色, 颜色::橙色, 颜色::蓝色, 颜色::紫色, 颜色::黄色, 颜色::青色};
    // A wrong size must stop the test here, before the loop indexes past the end.
    ASSERT_EQ(颜色::颜色数组.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(颜色::颜色数组[i], expected[i]) << i;
}

}  // namespace
