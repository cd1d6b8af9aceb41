// Reads back the save an end-to-end run left in its data folder (a failed decode fails the test and
// gives an empty record).
#pragma once

#include <gtest/gtest.h>

#include "game/state/基础.h"
#include "game/state/存档文本.h"
#include "support/TempDir.h"

namespace test_support {

inline 基础 读存档(const TempDir& dir) {
    auto r = 存档文本::解码存档(readFile(dir.file("Save.data")));
    EXPECT_TRUE(r) << r.错误;
    return r ? *r.值 : 基础{};
}

}  // namespace test_support
