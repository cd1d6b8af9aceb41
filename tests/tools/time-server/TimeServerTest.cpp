// The time server as a program: started on a loopback port of its choosing and asked over HTTP.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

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

/// Sends `request` as raw bytes and returns the status line of the answer.
std::string 原样发送(int port, const std::string& request) {
    // A raw socket, because an HTTP client would not send the malformed requests the tests need.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        ::send(fd, request.data(), request.size(), 0);
        char buf[256];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0) answer.assign(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // "HTTP/1.1 400 Bad Request\r\n..." is cut before the first line break. After a failed
    // connection or an empty answer the result is an empty string.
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
