// The time server as a program: started on a loopback port of its choosing and asked over HTTP.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/time/时间回复.h"
#include "support/TimeServer.h"

namespace {

// The server runs on the same machine and reads the same clock, so its answers can be compared
// with this value directly.
std::int64_t 本机毫秒() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// The time of one GET of `path`, read the way the game reads it; nullopt when the game would refuse it.
std::optional<std::int64_t> 问时间(const test_support::TimeServer& s, const std::string& path = "/time") {
    httplib::Client c("127.0.0.1", s.port());
    auto r = c.Get(path);
    if (!r || r->status != 200) return std::nullopt;
    return 时间回复::毫秒(r->body);
}

/// A TCP connection to the server on loopback (-1 when it cannot be made).
int 连上(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/// Sends `request` as raw bytes and returns all the server answers until it closes the connection (what
/// came within 10 s, when it does not).
std::string 原样问答(int port, const std::string& request) {
    const int fd = 连上(port);
    std::string answer;
    if (fd < 0) return answer;
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    pollfd p{fd, POLLIN, 0};
    char buf[4096];
    for (ssize_t n = 1; n > 0 && ::poll(&p, 1, 10000) == 1;)
        if ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) answer.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return answer;
}

/// The status line of the answer to `request`.
std::string 原样发送(int port, const std::string& request) {
    const std::string answer = 原样问答(port, request);
    return answer.substr(0, answer.find("\r\n"));
}

TEST(时间服务器, 回答的形式正是游戏认的形式) {
    test_support::TimeServer s;
    ASSERT_TRUE(s.running());
    const std::int64_t 之前 = 本机毫秒();
    const auto t = 问时间(s);
    ASSERT_TRUE(t) << "the game refuses the answer";
    EXPECT_GE(*t, 之前);
    // The clock is read again after the answer, so the server's time must lie between the two
    // readings.
    EXPECT_LE(*t, 本机毫秒());
    EXPECT_TRUE(问时间(s, "/")) << "any path";

    httplib::Client c("127.0.0.1", s.port());
    auto r = c.Get("/time");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_header_value("Content-Type"), "application/json; charset=utf-8");
    // find gives the offset of {"t":" in bytes, and the sizes would be equal only if that offset
    // were exactly 75. Characters outside ASCII take several bytes each, which moves it further
    // back.
    EXPECT_NE(r->body.size(), 75 + r->body.substr(r->body.find(R"({"t":")")).size())
        << "the prefix is 75 characters, not 75 bytes";
}

TEST(时间服务器, 按命令行的时刻或偏移回答) {
    test_support::TimeServer 固定({"--at", "1798142400000"});
    EXPECT_EQ(问时间(固定), 1798142400000);
    EXPECT_EQ(问时间(固定), 1798142400000) << "every time the same";

    test_support::TimeServer 明天({"--offset", "90000"});  // 25 hours later
    const std::int64_t 之前 = 本机毫秒();
    const auto t = 问时间(明天);
    ASSERT_TRUE(t);
    // The option is in seconds and the answer in milliseconds: 90000 s are 90,000,000 ms.
    EXPECT_GE(*t, 之前 + 90'000'000);
    EXPECT_LE(*t, 本机毫秒() + 90'000'000);

    test_support::TimeServer 昨天({"--offset", "-3600.5"});
    const auto 早 = 问时间(昨天);
    // Read after the answer, so it is an upper bound for the server's clock. The offset of -3600.5
    // s takes 3,600,500 ms off it, which also shows that fractions of a second count.
    const std::int64_t 之后 = 本机毫秒();
    ASSERT_TRUE(早);
    EXPECT_LE(*早, 之后 - 3'600'500);
}

TEST(时间服务器, 坏请求得到HTTP错误而服务照常) {
    test_support::TimeServer s;
    ASSERT_TRUE(s.running());
    EXPECT_EQ(原样发送(s.port(), "garbage\r\n\r\n"), "HTTP/1.1 400 Bad Request");
    // The first 12 characters are the protocol and the status code, without the reason phrase.
    EXPECT_EQ(原样发送(s.port(), "GET /time HTTP/9.9\r\n\r\n").substr(0, 12), "HTTP/1.1 400");
    EXPECT_EQ(原样发送(s.port(), "GET /" + std::string(10000, 'x') + " HTTP/1.1\r\n\r\n").substr(0, 12), "HTTP/1.1 414");
    httplib::Client c("127.0.0.1", s.port());
    auto post = c.Post("/time", "x", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(问时间(s)) << "request " << i;

    EXPECT_EQ(s.stop(), 0) << "SIGTERM ends it cleanly";
    int get = 0;
    // The server has to be stopped first: the pipe then reaches its end, and logLines returns
    // without waiting for more output. The raw requests and the POST do not match this prefix,
    // which leaves the 20 GETs of the loop.
    for (const std::string& line : s.logLines()) get += line.rfind("GET /time 200 ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(get, 20) << "one log line per request";
}

// One request, one answer, then the connection is closed: a POST's body (a gigabyte, it says) is never
// waited for, a request over the size limit is refused, and a request cannot write a line of its own into
// the log.
TEST(时间服务器, 每个连接一问一答请求有上限日志一行一个) {
    test_support::TimeServer s;
    ASSERT_TRUE(s.running());
    const std::string post = 原样问答(s.port(), "POST /time HTTP/1.1\r\nContent-Length: 1000000000\r\n\r\nxxxx");
    EXPECT_EQ(post.substr(0, 12), "HTTP/1.1 405") << "answered and closed without the body";
    const std::string get = 原样问答(s.port(), "GET /time HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_EQ(get.substr(0, 12), "HTTP/1.1 200");
    EXPECT_TRUE(时间回复::毫秒(get.substr(get.find("\r\n\r\n") + 4))) << "closed after the answer, kept alive or not";
    EXPECT_EQ(原样发送(s.port(), "GET /time HTTP/1.1\r\nX: " + std::string(8000, 'x') + "\r\n\r\n").substr(0, 12),
              "HTTP/1.1 431");
    EXPECT_EQ(原样发送(s.port(), "GET /a%0A\x01 HTTP/1.1\r\n\r\n").substr(0, 12), "HTTP/1.1 400");
    EXPECT_EQ(原样发送(s.port(), "GET /\xFF\x1b[2J HTTP/1.1\r\n\r\n").substr(0, 12), "HTTP/1.1 400");
    EXPECT_EQ(原样发送(s.port(), "GET /\xFF%0A HTTP/1.1\r\n\r\n").substr(0, 12), "HTTP/1.1 200");

    ASSERT_EQ(s.stop(), 0);
    const std::vector<std::string> log = s.logLines();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0].rfind("POST /time 405 127.0.0.1", 0), 0u) << log[0];
    EXPECT_EQ(log[2].rfind("- - 431 ", 0), 0u) << log[2];
    EXPECT_EQ(log[3].rfind("GET /a%0A\\x01 400 ", 0), 0u) << log[3];
    EXPECT_EQ(log[4].rfind("GET /\\xff\\x1b[2J 400 ", 0), 0u) << log[4];
    EXPECT_EQ(log[5].rfind("GET /\\xff%0A 200 ", 0), 0u) << log[5];
}

// 200 connections that send nothing and 200 that send a byte every 50 ms hold no thread and no turn: a
// normal request is still answered within its one-second deadline.
TEST(时间服务器, 空闲和慢发的连接挡不住正常请求) {
    test_support::TimeServer s;
    ASSERT_TRUE(s.running());
    std::vector<int> 空闲, 慢发;
    for (int i = 0; i < 200; ++i) {
        空闲.push_back(连上(s.port()));
        慢发.push_back(连上(s.port()));
        ASSERT_GE(空闲.back(), 0);
        ASSERT_GE(慢发.back(), 0);
        ::send(慢发.back(), "GET /time HTTP/1.1\r\nX-Slow: ", 28, MSG_NOSIGNAL);
    }
    std::atomic<bool> 滴 = true;
    std::thread 滴水([&] {
        while (滴) {
            for (int fd : 慢发) ::send(fd, "a", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    for (int i = 0; i < 5; ++i) {
        httplib::Client c("127.0.0.1", s.port());
        c.set_connection_timeout(1);
        c.set_read_timeout(1);
        c.set_write_timeout(1);
        auto r = c.Get("/time");
        ASSERT_TRUE(r) << "request " << i << " not answered within a second: " << httplib::to_string(r.error());
        EXPECT_EQ(r->status, 200);
        EXPECT_TRUE(时间回复::毫秒(r->body));
    }
    滴 = false;
    滴水.join();
    for (int fd : 空闲) ::close(fd);
    for (int fd : 慢发) ::close(fd);
}

TEST(时间服务器, 坏参数退出码2) {
    for (const char* bad : {"--port=1", "--port", "--at", "--offset"}) {
        // The child replaces itself with the server. Should that fail, _exit(127) ends it at once,
        // so it does not go on running the tests as a second copy, and 127 fails the check for 2
        // below.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::freopen("/dev/null", "w", stderr);
            const char* argv[] = {GUAJI_TIME_SERVER_BINARY, bad, "x", nullptr};
            ::execv(GUAJI_TIME_SERVER_BINARY, const_cast<char**>(argv));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << bad;
    }
}

}  // namespace
