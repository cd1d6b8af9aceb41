#include "game/idle/zhandou.h"

#include <gtest/gtest.h>

namespace {

TEST(阿拉伯转汉字, 零到十与范围外) {
    const char* expected[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(zhandou::阿拉伯转汉字(i), expected[i]) << i;
    for (int n : {11, -1, 100, -2147483647 - 1}) EXPECT_EQ(zhandou::阿拉伯转汉字(n), "零") << n;
}

}  // namespace
