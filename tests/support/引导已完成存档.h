// A new game's save with the tutorial already finished, for end-to-end runs that tap the screens
// themselves: on a fresh save the tutorial's overlay takes every tap outside its hole.
#pragma once

#include <filesystem>
#include <string>

#include "game/state/基础.h"
#include "game/state/存档文本.h"
#include "game/state/日期时间.h"
#include "support/TempDir.h"

namespace test_support {

/// Writes that save as `dataDir`/Save.data, making the folder if needed.
inline void 写入引导已完成存档(const std::string& dataDir) {
    std::filesystem::create_directories(dataDir);
    基础 r = 基础::新存档(日期时间::设备现在());
    r.新手教程 = 9;
    writeFile(dataDir + "/Save.data", 存档文本::编码存档(r));
}

}  // namespace test_support
