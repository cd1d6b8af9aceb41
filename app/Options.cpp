#include "Options.h"

#include "game/dungeon/梦境模拟.h"

#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/PosixFileSystem.h"
#include "engine/core/Utf8.h"
#include "engine/net/HttpGet.h"
#include "engine/net/UdpSocket.h"
#include "game/startup/载入游戏.h"

namespace {

// The whole text must be a number: from_chars stops at the first character it can't use, so "5x"
// leaves ptr before end and is refused. It also reads "inf" and "nan", which is why isfinite is
// tested. `out` may already be written when this returns false.
bool parseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out > 0;
}

// Game time is counted in microseconds: outside this range a run would never end (a length that
// rounds to no time at all, or one past the 64-bit count).
constexpr double kMinSeconds = 0.001;
// 1e9 seconds is 1e15 microseconds, far below the roughly 9.2e18 a signed 64-bit count holds.
constexpr double kMaxSeconds = 1e9;

// Also serves as the general whole-number reader for the counts and window sizes below. With an
// unsigned target from_chars refuses "-1", and 4294967296 comes back as out of range instead of
// wrapping to 0.
bool parseSeed(const std::string& text, std::uint32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = "选项 " + a + " 需要" + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            const std::string* v = value("一个目录");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "选项 --data-dir 的目录不能为空";
                return std::nullopt;
            }
            o.dataDir = *v;
        } else if (a == "--seconds") {
            const std::string* v = value("一个秒数");
            if (!v) return std::nullopt;
            if (!parseSeconds(*v, o.seconds) || o.seconds < kMinSeconds || o.seconds > kMaxSeconds) {
                error = "选项 --seconds 需要 0.001 到 1000000000 之间的秒数, 收到: " + *v;
                return std::nullopt;
            }
        } else if (a == "--seed") {
            const std::string* v = value("一个整数");
            if (!v) return std::nullopt;
            std::uint32_t s = 0;
            if (!parseSeed(*v, s)) {
                error = "选项 --seed 需要 0 到 4294967295 之间的整数, 收到: " + *v;
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--script" || a == "--screenshot") {
            const std::string* v = value("一个文件");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "选项 " + a + " 的文件不能为空";
                return std::nullopt;
            }
            (a == "--script" ? o.script : o.screenshot) = *v;
        } else if (a == "--autotap") {
            const std::string* v = value("每秒点击次数");
            if (!v) return std::nullopt;
            std::uint32_t n = 0;
            if (!parseSeed(*v, n) || n < 1 || n > 1000) {
                error = "选项 --autotap 需要 1 到 1000 之间的每秒点击次数, 收到: " + *v;
                return std::nullopt;
            }
            o.autotap = static_cast<int>(n);
        } else if (a == "--report") {
            const std::string* v = value("一个秒数");
            if (!v) return std::nullopt;
            if (!parseSeconds(*v, o.report) || o.report < 0.02 || o.report > kMaxSeconds) {
                error = "选项 --report 需要 0.02 到 1000000000 之间的秒数, 收到: " + *v;
                return std::nullopt;
            }
        } else if (a == "--dungeon-run") {
            const std::string* v = value("轮数");
            if (!v) return std::nullopt;
            std::uint32_t n = 0;
            if (!parseSeed(*v, n) || n < 1 || n > 100000) {
                error = "选项 --dungeon-run 需要 1 到 100000 之间的轮数, 收到: " + *v;
                return std::nullopt;
            }
            o.dungeonRuns = static_cast<int>(n);
        } else if (a == "--policy") {
            const std::string* v = value("策略名 (default 或 random)");
            if (!v) return std::nullopt;
            if (!梦境模拟::策略有效(*v)) {
                error = "选项 --policy 需要 default 或 random, 收到: " + *v;
                return std::nullopt;
            }
            o.policy = *v;
        } else if (a == "--window") {
            const std::string* v = value("窗口大小 (宽x高)");
            if (!v) return std::nullopt;
            std::size_t x = v->find('x');
            std::uint32_t w = 0, h = 0;
            if (x == std::string::npos || !parseSeed(v->substr(0, x), w) || !parseSeed(v->substr(x + 1), h) ||
                w < kSmallestWindowWidth || h < kSmallestWindowHeight || w > 8192 || h > 8192 || w > h) {
                error = "选项 --window 需要不小于 " + std::to_string(kSmallestWindowWidth) + "x" +
                        std::to_string(kSmallestWindowHeight) + " 的竖屏大小 (如 540x1170), 收到: " + *v;
                return std::nullopt;
            }
            o.windowWidth = static_cast<int>(w);
            o.windowHeight = static_cast<int>(h);
        } else if (a == "--ad-fail") {
            const std::string* v = value("load 或 verify");
            if (!v) return std::nullopt;
            if (*v != "load" && *v != "verify") {
                error = "选项 --ad-fail 需要 load (视频加载失败) 或 verify (奖励验证失败), 收到: " + *v;
                return std::nullopt;
            }
            o.adFail = *v;
        } else if (a == "--time-url") {
            const std::string* v = value("一个网址");
            if (!v) return std::nullopt;
            if (!engine::HttpGet::isWebAddress(*v)) {
                error = "选项 --time-url 只接受 http:// 或 https:// 网址, 收到: " + *v;
                return std::nullopt;
            }
            o.timeUrl = *v;
        } else if (a == "--list-objects") {
            o.listObjects = true;
        } else if (a == "--loading") {
            o.loading = true;
        } else if (a == "--no-loading") {
            o.noLoading = true;
        } else if (a == "--announce") {
            const std::string* v = value("一个地址 HOST[:PORT]");
            if (!v) return std::nullopt;
            auto e = engine::Endpoint::parse(*v, 载入游戏::默认端口);
            if (!e || e->port == 0) {
                error = "选项 --announce 需要 IPv4 地址, 可带 1 到 65535 的端口 (如 127.0.0.1:9528), 收到: " + *v;
                return std::nullopt;
            }
            o.announce = e->toString();
        } else {
            error = "未知选项: " + engine::utf8::oneLine(a) + " (用 --help 查看可用选项)";
            return std::nullopt;
        }
    }
    if (o.loading && o.noLoading) {
        error = "选项 --loading 和 --no-loading 不能同时使用";
        return std::nullopt;
    }
    // Without an end the run would never reach its last frame.
    if (!o.screenshot.empty() && o.seconds <= 0 && o.script.empty()) {
        error = "选项 --screenshot 需要 --seconds (或以 quit 结束的 --script)";
        return std::nullopt;
    }
    return o;
}

bool checkDataFolder(const std::string& dir, bool make, std::string& error) {
    const std::string shown = engine::utf8::oneLine(dir);
    // A component longer than the system allows can never be created or searched.
    for (std::size_t begin = 0; begin <= dir.size();) {
        std::size_t end = dir.find('/', begin);
        if (end == std::string::npos) end = dir.size();
        if (end - begin > NAME_MAX) {
            error = "存档目录 " + shown + " 不可用: 其中一段名字超过 " + std::to_string(NAME_MAX) + " 字节";
            return false;
        }
        begin = end + 1;
    }
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            error = "存档目录 " + shown + " 不可用: " + std::strerror(errno);
            return false;
        }
        if (!make) return true;  // nothing is written, so nothing needs the folder
        if (::lstat(dir.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
            error = "存档目录 " + shown + " 无法建立: 它是指向不存在之处的链接";
            return false;
        }
        if (const auto made = engine::PosixFileSystem().createDirectories(dir); !made.ok()) {
            error = "存档目录 " + shown + " 无法建立: " + made.message;
            return false;
        }
        if (::stat(dir.c_str(), &info) != 0) {
            error = "存档目录 " + shown + " 无法建立: " + std::strerror(errno);
            return false;
        }
    }
    if (!S_ISDIR(info.st_mode)) {
        error = "存档目录 " + shown + " 不是目录";
        return false;
    }
    if (::access(dir.c_str(), R_OK | W_OK | X_OK) != 0) {
        error = "存档目录 " + shown + " 不可用 (需要读、写和进入的权限): " + std::strerror(errno);
        return false;
    }
    return true;
}

// A given --loading wins in this expression, but parseOptions has already refused it together with
// --no-loading.
bool startsInLoadingScene(const Options& options) {
    bool window = !options.headless && !options.listObjects;
    return options.loading || (window && !options.noLoading);
}

// Limits and defaults are typed into the text, not taken from the constants: a change to
// kSmallestWindowWidth, for example, must be repeated here, as must an option added to
// parseOptions.
std::string usageText() {
    return "用法: guaji [选项]\n"
           "  --data-dir DIR     存档目录 (默认: $GUAJI_DATA_DIR, 否则 $XDG_DATA_HOME/guaji)\n"
           "  --headless         无窗口运行 (测试与模拟)\n"
           "  --seconds S        游戏时间过 S 秒后退出 (0.001 到 10^9); 无窗口时尽快运行\n"
           "  --seed N           固定随机数种子\n"
           "  --script FILE      逐行执行脚本 (wait click tap drag key print screenshot quit)\n"
           "  --autotap N        每秒自动点击 BOSS N 次 (与玩家点击相同, 冷却照样生效)\n"
           "  --report S         每 S 秒游戏时间在标准输出写一行 CSV 战况 (先写表头)\n"
           "  --ad-fail MODE     广告视频服务故意失败: load 加载出错, verify 奖励验证不通过\n"
           "  --dungeon-run N    按策略自动打 N 轮梦境副本, 每个节点和战斗写一行, 每轮写总结, 然后退出\n"
           "                     (不给 --data-dir 时用内存中的新游戏, 不读也不写存档)\n"
           "  --policy NAME      --dungeon-run 的策略: default (默认) 或 random\n"
           "  --time-url URL     联网时间接口 (http 或 https; 默认: $GUAJI_TIME_ENDPOINT, 否则构建设置;\n"
           "                     无窗口时只有指定了才请求)\n"
           "  --list-objects     列出主场景的对象 (路径, 状态, 控件, 文本) 后退出; 加 --loading 列出载入场景\n"
           "  --loading          无窗口运行也从载入场景开始 (窗口运行默认如此)\n"
           "  --no-loading       窗口运行直接进入主场景, 不经过载入场景\n"
           "  --announce HOST[:PORT]  公告服务器的 IPv4 地址与端口 (默认端口 9528; 否则用 GUAJI_SERVER_ADDRESS 或构建设置)\n"
           "  --screenshot FILE  运行结束时把最后一帧存为 PNG (需要 --seconds)\n"
           "  --window WxH       窗口的初始大小 (竖屏, 至少 360x780; 默认按屏幕大小)\n"
           "  --help             显示本说明\n";
}
