/*
 * Resolves each setting anew at every call: an override made during the run where a setter exists,
 * then the environment, then a built-in default. The overrides are plain file-level variables
 * without a lock.
 */
#include "game/state/运行设置.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/Debug.h"
#include "构建设置.h"

namespace 运行设置 {

namespace {
std::string 广告失败覆盖;
// Lets an empty override count, so 设定广告失败("") hides GUAJI_AD_FAIL.
bool 有广告失败覆盖 = false;
std::optional<std::string> 设定的时间接口;
std::string 服务器地址覆盖;

std::string 读取(const char* 变量, const char* 默认值) {
    // A variable set to empty text counts as unset here, which is why 时间接口 calls getenv itself.
    const char* v = std::getenv(变量);
    return v && *v ? std::string(v) : std::string(默认值);
}
}  // namespace

std::string 存档秘钥() {
    std::string key = 读取("GUAJI_SAVE_KEY", 构建设置::存档秘钥);
    bool usable = key.size() == 7 && std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    if (usable) return key;
    engine::Debug::Log("GUAJI_SAVE_KEY 必须是 7 个可打印 ASCII 字符, 已忽略");
    return 构建设置::存档秘钥;
}

std::string 服务器地址() {
    return 服务器地址覆盖.empty() ? 读取("GUAJI_SERVER_ADDRESS", 构建设置::服务器地址) : 服务器地址覆盖;
}
void 改服务器地址(std::string 地址) { 服务器地址覆盖 = std::move(地址); }
std::string 时间接口() {
    if (设定的时间接口) return *设定的时间接口;
    const char* v = std::getenv("GUAJI_TIME_ENDPOINT");  // set but empty: no request
    return v ? std::string(v) : std::string(构建设置::时间接口);
}
void 设定时间接口(std::string 地址) { 设定的时间接口 = std::move(地址); }
void 清除时间接口() { 设定的时间接口.reset(); }
std::string 社区链接() { return 读取("GUAJI_COMMUNITY_LINK", 构建设置::社区链接); }
std::string 广告位() { return 读取("GUAJI_AD_PLACEMENT", 构建设置::广告位); }

std::string 广告失败() { return 有广告失败覆盖 ? 广告失败覆盖 : 读取("GUAJI_AD_FAIL", ""); }

double 广告视频秒数() {
    const std::string v = 读取("GUAJI_AD_SECONDS", "");
    char* end = nullptr;
    const double 秒 = std::strtod(v.c_str(), &end);
    // Comparing end with the text's end refuses "15s", and the negated range test also refuses
    // NaN.
    if (v.empty() || end != v.c_str() + v.size() || !(秒 >= 1 && 秒 <= 120)) return 15;
    return 秒;
}

void 设定广告失败(std::string 方式) {
    广告失败覆盖 = std::move(方式);
    有广告失败覆盖 = true;
}

}  // namespace 运行设置
