// announce-server: the game's announcement server. The game sends its version as one UDP datagram at
// start; the server answers with the announcement text followed by one flag character: "2" for a
// version below the configured minimum (the game then refuses to be entered), the ordinary flag for
// every other version. One line per request goes to standard output; SIGINT or SIGTERM stops it.
#include <pthread.h>
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/net/UdpSocket.h"

namespace {

constexpr std::string_view 用法 =
    "用法: announce-server [选项]\n"
    "  --port N          监听的 UDP 端口 (默认 9528; 0 由系统挑选并打印出来)\n"
    "  --bind ADDR       监听的 IPv4 地址 (默认 127.0.0.1, 只在本机)\n"
    "  --text TEXT       公告正文\n"
    "  --file FILE       从 UTF-8 文件读公告正文 (末尾的换行去掉)\n"
    "  --min-version V   低于 V 的版本 (按点分数字比较) 收到强制更新标志 \"2\"\n"
    "  --flag C          其他版本收到的标志字符 (默认 \"1\", 不能是 \"2\")\n"
    "  --help            显示本说明\n";

/// Requests longer than this are no version string and get no answer.
constexpr std::size_t 请求上限 = 64;
/// The game reads at most this many bytes of a reply.
constexpr std::size_t 游戏读取上限 = 1024;

struct 设置 {
    engine::Endpoint 地址{"127.0.0.1", 9528};
    std::string 正文 = "欢迎来到挂机！";
    std::string 最低版本;  ///< empty: every version may play
    std::string 标志 = "1";
};

int 用法错(const std::string& 消息) {
    std::fprintf(stderr, "announce-server: %s\n\n%.*s", 消息.c_str(), static_cast<int>(用法.size()), 用法.data());
    return 2;
}

/// "1.10.2" as its numbers; nothing for anything that is not dotted decimal numbers.
std::optional<std::vector<unsigned long>> 版本号(std::string_view text) {
    std::vector<unsigned long> parts;
    while (true) {
        auto dot = text.find('.');
        std::string_view part = text.substr(0, dot);
        unsigned long n = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(n);
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}

/// True when `a` < `b`, missing parts counting as 0 ("1.2" == "1.2.0").
bool 低于(const std::vector<unsigned long>& a, const std::vector<unsigned long>& b) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        unsigned long x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y;
    }
    return false;
}

/// The request as one printable line: ill-formed UTF-8 replaced, control characters escaped.
std::string 可打印(std::string_view bytes) {
    std::string out;
    for (char c : engine::utf8::decodeLossy(bytes)) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            out += hex;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::optional<设置> 读参数(int argc, char** argv, int& 状态) {
    设置 s;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto 值 = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            std::fwrite(用法.data(), 1, 用法.size(), stdout);
            状态 = 0;
            return std::nullopt;
        }
        const char* v = 值();
        if (!v) {
            状态 = 用法错(a.starts_with("--") ? "选项 " + a + " 需要一个值" : "未知参数: " + a);
            return std::nullopt;
        }
        if (a == "--port") {
            auto e = engine::Endpoint::parse("0.0.0.0:" + std::string(v), 0);
            if (!e || std::string_view(v).find(':') != std::string_view::npos) {
                状态 = 用法错(std::string("端口要在 0 到 65535 之间: ") + v);
                return std::nullopt;
            }
            s.地址.port = e->port;
        } else if (a == "--bind") {
            auto e = engine::Endpoint::parse(v, 0);
            if (!e || std::string_view(v).find(':') != std::string_view::npos) {
                状态 = 用法错(std::string("不是 IPv4 地址: ") + v);
                return std::nullopt;
            }
            s.地址.host = e->host;
        } else if (a == "--text") {
            s.正文 = v;
        } else if (a == "--file") {
            std::ifstream in(v, std::ios::binary);
            if (!in) {
                状态 = 用法错(std::string("读不了公告文件: ") + v);
                return std::nullopt;
            }
            std::ostringstream text;
            text << in.rdbuf();
            s.正文 = text.str();
            while (!s.正文.empty() && (s.正文.back() == '\n' || s.正文.back() == '\r')) s.正文.pop_back();
        } else if (a == "--min-version") {
            if (!版本号(v)) {
                状态 = 用法错(std::string("版本要写成点分数字 (如 1.2.0): ") + v);
                return std::nullopt;
            }
            s.最低版本 = v;
        } else if (a == "--flag") {
            std::string f = engine::utf8::decodeLossy(v);
            if (f.empty() || engine::utf8::lastCharacter(f).size() != f.size() || f == "2") {
                状态 = 用法错(std::string("标志要是一个字符, 且不能是 2: ") + v);
                return std::nullopt;
            }
            s.标志 = f;
        } else {
            状态 = 用法错("未知选项: " + a);
            return std::nullopt;
        }
    }
    if (s.正文 != engine::utf8::decodeLossy(s.正文)) {
        状态 = 用法错("公告正文不是有效的 UTF-8");
        return std::nullopt;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    int 状态 = 0;
    std::optional<设置> s = 读参数(argc, argv, 状态);
    if (!s) return 状态;

    // The stop signals are taken by one waiting thread, which closes the socket and so ends the loop.
    sigset_t 停止信号;
    sigemptyset(&停止信号);
    sigaddset(&停止信号, SIGINT);
    sigaddset(&停止信号, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &停止信号, nullptr);

    std::string 错误;
    std::unique_ptr<engine::UdpSocket> socket = engine::UdpSocket::bind(s->地址, 错误);
    if (!socket) {
        std::fprintf(stderr, "announce-server: %s\n", 错误.c_str());
        return 1;
    }
    const std::size_t 回复长度 = s->正文.size() + s->标志.size();
    if (回复长度 > 游戏读取上限)
        std::fprintf(stderr, "announce-server: 回复有 %zu 字节, 游戏只读前 %zu 字节, 标志会被截掉\n", 回复长度, 游戏读取上限);
    std::printf("announce-server: 监听 %s\n", socket->localEndpoint().toString().c_str());
    std::fflush(stdout);

    std::thread 等信号([&] {
        int 信号 = 0;
        sigwait(&停止信号, &信号);
        socket->close();
    });

    const std::optional<std::vector<unsigned long>> 最低 =
        s->最低版本.empty() ? std::nullopt : 版本号(s->最低版本);
    std::vector<std::uint8_t> 缓冲(请求上限 + 1);
    for (;;) {
        std::size_t 长度 = 0;
        engine::Endpoint 来自;
        auto r = socket->receive(缓冲, 长度, 来自, 错误);
        if (r == engine::UdpSocket::Received::Closed) break;
        if (r != engine::UdpSocket::Received::Datagram) {
            std::printf("%s\n", 错误.c_str());
            std::fflush(stdout);
            continue;
        }
        const std::string 来源 = 来自.toString();
        if (长度 == 0 || 长度 > 请求上限) {
            std::printf("%s 忽略: %s\n", 来源.c_str(), 长度 == 0 ? "空请求" : "请求过长");
            std::fflush(stdout);
            continue;
        }
        std::string_view 请求(reinterpret_cast<const char*>(缓冲.data()), 长度);
        std::optional<std::vector<unsigned long>> 版本 = 版本号(请求);
        bool 强制 = 最低 && (!版本 || 低于(*版本, *最低));
        const std::string& 标志 = 强制 ? std::string("2") : s->标志;
        if (!socket->sendTo(s->正文 + 标志, 来自, 错误)) {
            std::printf("%s 版本 %s 回复失败: %s\n", 来源.c_str(), 可打印(请求).c_str(), 错误.c_str());
        } else {
            std::printf("%s 版本 %s%s 标志 %s\n", 来源.c_str(), 可打印(请求).c_str(), 版本 ? "" : " (无法识别)",
                        标志.c_str());
        }
        std::fflush(stdout);
    }
    等信号.join();
    std::printf("announce-server: 已停止\n");
    return 0;
}
