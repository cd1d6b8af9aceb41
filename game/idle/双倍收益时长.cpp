#include "game/idle/双倍收益时长.h"

#include <charconv>
#include <cstdio>

#include "engine/ui/Text.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"

std::string 双倍收益时长::格式(std::int64_t 秒) {
    if (秒 <= 0) return "";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(秒 / 3600),
                  static_cast<long long>(秒 / 60 % 60), static_cast<long long>(秒 % 60));
    return buffer;
}

void 双倍收益时长::FixedUpdate() {
    if (!文本 || 全局数据::数据.双倍时间 == 已读) return;
    已读 = 全局数据::数据.双倍时间;
    // The whole seconds exactly as the seconds label rounds them.
    const std::string 秒文 = 数值格式::格式化(全局数据::数据.双倍时间, "0");
    std::int64_t 秒 = 0;
    std::from_chars(秒文.data(), 秒文.data() + 秒文.size(), 秒);
    if (秒 == 已写) return;
    已写 = 秒;
    文本->setText(格式(秒));
}
