// time-server: the network time endpoint of the game, for playing and testing on one machine.
//
// Every GET, on any path, is answered with our own 75-character prefix followed by
// {"t":"<milliseconds since 1970-01-01 UTC>"}} — the shape the game reads. The time comes from the
// machine clock, moved by --offset, or is fixed by --at. Other methods get 405, malformed or oversized
// requests 400, 414 or 431; every connection is closed after its answer, and one that is idle or slow
// for longer than the time-outs is let go (see 时间服务.h). One line per request goes to standard
// output, after the first line, which says where the server listens. SIGINT or SIGTERM stops it.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "时间服务.h"

namespace {

constexpr const char* 用法 =
    "用法: time-server [选项]\n"
    "  --host ADDR     监听的地址 (默认 127.0.0.1, 只在本机)\n"
    "  --port N        端口 (默认 8088; 0 = 任选一个, 在第一行写出)\n"
    "  --offset S      在本机时钟上加 S 秒 (可为负数或小数, 例如 90000 = 25 小时后)\n"
    "  --at MS         固定回答这个时刻 (1970-01-01 UTC 起的毫秒数)\n"
    "  --help          显示本说明\n";

/// 75 UTF-16 units (95 UTF-8 bytes: the Chinese characters count once each), ending where the object
/// with "t" begins.
constexpr const char* 前缀 = R"({"api":"guaji.time","v":"1","ret":["SUCCESS::调用成功"],"from":"本地时间服务","data":)";

struct 设置 {
    std::string 地址 = "127.0.0.1";
    int 端口 = 8088;
    double 偏移秒 = 0;
    std::optional<std::int64_t> 固定毫秒;
};

template <class T>
bool 读数(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

std::optional<设置> 读参数(const std::vector<std::string>& args, std::string& 错误) {
    设置 s;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(用法, stdout);
            std::exit(0);
        }
        if (i + 1 >= args.size()) {
            错误 = a == "--host" || a == "--port" || a == "--offset" || a == "--at" ? "选项 " + a + " 需要一个值"
                                                                                 : "未知选项: " + engine::utf8::oneLine(a);
            return std::nullopt;
        }
        const std::string& v = args[++i];
        if (a == "--host") {
            s.地址 = v;
        } else if (a == "--port") {
            if (!读数(v, s.端口) || s.端口 < 0 || s.端口 > 65535) return 错误 = "端口应为 0 到 65535: " + engine::utf8::oneLine(v), std::nullopt;
        } else if (a == "--offset") {
            if (!读数(v, s.偏移秒) || !std::isfinite(s.偏移秒)) return 错误 = "--offset 需要秒数: " + engine::utf8::oneLine(v), std::nullopt;
        } else if (a == "--at") {
            std::int64_t ms = 0;
            if (!读数(v, ms) || ms < 0) return 错误 = "--at 需要非负的毫秒数: " + engine::utf8::oneLine(v), std::nullopt;
            s.固定毫秒 = ms;
        } else {
            错误 = "未知选项: " + engine::utf8::oneLine(a);
            return std::nullopt;
        }
    }
    return s;
}

std::int64_t 现在毫秒(const 设置& s) {
    if (s.固定毫秒) return *s.固定毫秒;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return now + std::llround(s.偏移秒 * 1000);
}

}  // namespace

int main(int argc, char** argv) {
    std::string 错误;
    const auto 参数 = 读参数(std::vector<std::string>(argv + 1, argv + argc), 错误);
    if (!参数) {
        std::fprintf(stderr, "time-server: %s (用 --help 查看选项)\n", 错误.c_str());
        return 2;
    }
    // The stop signals are taken by the serving loop (as one of the things it waits on).
    sigset_t 停止信号;
    sigemptyset(&停止信号);
    sigaddset(&停止信号, SIGINT);
    sigaddset(&停止信号, SIGTERM);
    sigprocmask(SIG_BLOCK, &停止信号, nullptr);

    int 端口 = 参数->端口;
    const int 套接字 = 时间服务::监听(参数->地址, 端口, 错误);
    if (套接字 < 0) {
        std::fprintf(stderr, "time-server: 无法在 %s:%d 上监听: %s\n", engine::utf8::oneLine(参数->地址).c_str(), 参数->端口, 错误.c_str());
        return 1;
    }
    std::printf("time-server: listening on http://%s:%d/time\n", 参数->地址.c_str(), 端口);
    std::fflush(stdout);
    const bool ok = 时间服务::运行(套接字, 时间服务::设置{}, [&] {
        return std::string(前缀) + R"({"t":")" + std::to_string(现在毫秒(*参数)) + R"("}})";
    }, stdout);
    ::close(套接字);
    return ok ? 0 : 1;
}
