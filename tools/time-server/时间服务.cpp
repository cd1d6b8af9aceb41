#include "时间服务.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <string_view>
#include <vector>

#include "engine/core/Utf8.h"

namespace 时间服务 {
namespace {

using 时钟 = std::chrono::steady_clock;

struct 连接 {
    int fd = -1;
    std::string 来自;
    std::string 收到;       ///< the request so far, at most 请求上限 bytes
    std::string 回答;       ///< set once the request is answered: the bytes still to send follow 已写
    std::size_t 已写 = 0;
    时钟::time_point 期限;  ///< the request must be whole, or the answer taken, by then
};

std::string 地址文本(const sockaddr_storage& a) {
    char text[INET6_ADDRSTRLEN] = "?";
    if (a.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(a).sin_addr, text, sizeof text);
    else if (a.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(a).sin6_addr, text, sizeof text);
    return text;
}

std::string 状态行(int 状态) {
    switch (状态) {
        case 200: return "200 OK";
        case 400: return "400 Bad Request";
        case 405: return "405 Method Not Allowed";
        case 414: return "414 URI Too Long";
        default: return "431 Request Header Fields Too Large";
    }
}

std::string 答复(int 状态, std::string_view 类型, const std::string& 正文, bool 只要头) {
    std::string r = "HTTP/1.1 " + 状态行(状态) + "\r\nContent-Type: " + std::string(类型) +
                    "\r\nContent-Length: " + std::to_string(正文.size()) + "\r\nConnection: close\r\n";
    if (状态 == 405) r += "Allow: GET, HEAD\r\n";
    r += "\r\n";
    if (!只要头) r += 正文;
    return r;
}

bool 是记号(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool 无控制字节(std::string_view s) {
    return !s.empty() && std::none_of(s.begin(), s.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b <= 0x20 || b == 0x7F;
    });
}

/// The answer to the request in `c.收到` once it is whole or over the limit; empty while it may go on.
/// Writes the log line.
std::string 处理(连接& c, const 设置& 设置, const std::function<std::string()>& 回答, std::FILE* 日志) {
    const std::size_t 头尾 = std::min(c.收到.find("\r\n\r\n"), c.收到.find("\n\n"));
    const std::size_t 行尾 = c.收到.find('\n');
    const bool 满了 = c.收到.size() >= 设置.请求上限;
    if (头尾 == std::string::npos && !满了) return {};

    std::string 方法 = "-", 路径 = "-";
    int 状态 = 400;
    if (头尾 == std::string::npos) {
        状态 = 行尾 == std::string::npos ? 414 : 431;
    } else {
        std::string_view 行(c.收到.data(), 行尾);
        if (!行.empty() && 行.back() == '\r') 行.remove_suffix(1);
        const std::size_t a = 行.find(' '), b = a == std::string_view::npos ? a : 行.find(' ', a + 1);
        if (b != std::string_view::npos && 行.find(' ', b + 1) == std::string_view::npos) {
            const std::string_view m = 行.substr(0, a), t = 行.substr(a + 1, b - a - 1), v = 行.substr(b + 1);
            方法 = std::string(m.substr(0, 16));
            路径 = std::string(t.substr(0, t.find('?')));
            if (是记号(m) && 无控制字节(t) && (v == "HTTP/1.0" || v == "HTTP/1.1"))
                状态 = m == "GET" || m == "HEAD" ? 200 : 405;
        }
    }
    std::fprintf(日志, "%s %s %d %s\n", engine::utf8::oneLine(方法).c_str(), engine::utf8::oneLine(路径).c_str(), 状态,
                 c.来自.c_str());
    std::fflush(日志);
    if (状态 == 200) return 答复(200, "application/json; charset=utf-8", 回答(), 方法 == "HEAD");
    if (状态 == 405) return 答复(405, "text/plain; charset=utf-8", "只回答 GET\n", false);
    return 答复(状态, "text/plain; charset=utf-8", 状态行(状态) + "\n", false);
}

/// Raises the open-file limit as far as allowed, and returns how many connections fit under it.
std::size_t 连接上限() {
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) != 0) return 512;
    r.rlim_cur = r.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &r);
    ::getrlimit(RLIMIT_NOFILE, &r);
    const rlim_t 留给别的 = 16;  // standard streams, the listening socket, the signals, ...
    return r.rlim_cur > 留给别的 * 2 ? static_cast<std::size_t>(std::min<rlim_t>(r.rlim_cur - 留给别的, 65536)) : 16;
}

}  // namespace

int 监听(const std::string& 地址, int& 端口, std::string& 错误) {
    addrinfo 要{};
    要.ai_family = AF_UNSPEC;
    要.ai_socktype = SOCK_STREAM;
    要.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* 结果 = nullptr;
    const std::string 端口文本 = std::to_string(端口);
    if (const int e = ::getaddrinfo(地址.c_str(), 端口文本.c_str(), &要, &结果); e != 0) {
        错误 = ::gai_strerror(e);
        return -1;
    }
    int fd = -1;
    for (addrinfo* a = 结果; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        const int 一 = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &一, sizeof 一);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, SOMAXCONN) != 0) {
            错误 = std::strerror(errno);
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(结果);
    if (fd < 0) return -1;
    sockaddr_storage 本端{};
    socklen_t 长 = sizeof 本端;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&本端), &长);
    端口 = ntohs(本端.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(本端).sin6_port
                                            : reinterpret_cast<sockaddr_in&>(本端).sin_port);
    return fd;
}

bool 运行(int 监听套接字, const 设置& 设置, const std::function<std::string()>& 回答, std::FILE* 日志) {
    sigset_t 停止信号;
    sigemptyset(&停止信号);
    sigaddset(&停止信号, SIGINT);
    sigaddset(&停止信号, SIGTERM);
    const int 信号 = ::signalfd(-1, &停止信号, SFD_NONBLOCK | SFD_CLOEXEC);
    if (信号 < 0) return false;
    const std::size_t 上限 = 连接上限();
    // In order of their deadlines' start: the front is always the one whose time runs out first among
    // those still reading, so it is the one let go when the limit is reached.
    std::list<连接> 连接们;
    const auto 关闭 = [&](std::list<连接>::iterator i) {
        ::close(i->fd);
        return 连接们.erase(i);
    };
    std::vector<pollfd> 等;
    std::vector<std::list<连接>::iterator> 对应;
    for (bool 停 = false; !停;) {
        等.assign({{监听套接字, POLLIN, 0}, {信号, POLLIN, 0}});
        对应.clear();
        auto 最早 = 时钟::time_point::max();
        for (auto i = 连接们.begin(); i != 连接们.end(); ++i) {
            等.push_back({i->fd, static_cast<short>(i->回答.empty() ? POLLIN : POLLOUT), 0});
            对应.push_back(i);
            最早 = std::min(最早, i->期限);
        }
        int 毫秒 = -1;
        if (最早 != 时钟::time_point::max())
            毫秒 = static_cast<int>(std::clamp<long long>(
                std::chrono::ceil<std::chrono::milliseconds>(最早 - 时钟::now()).count(), 0, 60000));
        if (::poll(等.data(), 等.size(), 毫秒) < 0 && errno != EINTR) break;

        for (std::size_t k = 0; k < 对应.size(); ++k) {
            auto i = 对应[k];
            const short 事件 = 等[k + 2].revents;
            if (事件 == 0) continue;
            if (i->回答.empty()) {
                char 块[4096];
                const std::size_t 可读 = std::min(sizeof 块, 设置.请求上限 - i->收到.size());
                const ssize_t n = ::recv(i->fd, 块, 可读, 0);
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                    关闭(i);
                    continue;
                }
                if (n > 0) i->收到.append(块, static_cast<std::size_t>(n));
                i->回答 = 处理(*i, 设置, 回答, 日志);
                if (!i->回答.empty()) {
                    i->收到.clear();
                    i->期限 = 时钟::now() + std::chrono::seconds(设置.写出秒);
                }
                if (i->回答.empty()) continue;  // more to come; a whole one is answered at once
            }
            const ssize_t n = ::send(i->fd, i->回答.data() + i->已写, i->回答.size() - i->已写, MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n > 0) i->已写 += static_cast<std::size_t>(n);
            if (n < 0 || i->已写 == i->回答.size()) {
                ::shutdown(i->fd, SHUT_WR);
                关闭(i);
            }
        }
        const auto 现在 = 时钟::now();
        for (auto i = 连接们.begin(); i != 连接们.end();) i = i->期限 <= 现在 ? 关闭(i) : std::next(i);

        if (等[0].revents & POLLIN) {
            for (;;) {
                if (连接们.size() >= 上限) 关闭(连接们.begin());  // the oldest makes way
                sockaddr_storage 对端{};
                socklen_t 长 = sizeof 对端;
                const int fd = ::accept4(监听套接字, reinterpret_cast<sockaddr*>(&对端), &长, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) {
                    // Out of descriptors below the limit (another process's share): the oldest makes way.
                    if ((errno == EMFILE || errno == ENFILE) && !连接们.empty()) {
                        关闭(连接们.begin());
                        continue;
                    }
                    break;
                }
                连接们.push_back({fd, 地址文本(对端), {}, {}, 0, 时钟::now() + std::chrono::seconds(设置.读取秒)});
            }
        }
        停 = (等[1].revents & POLLIN) != 0;
    }
    for (auto i = 连接们.begin(); i != 连接们.end();) i = 关闭(i);
    ::close(信号);
    return true;
}

}  // namespace 时间服务
