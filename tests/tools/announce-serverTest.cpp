// The real announcement server on loopback, asked by plain UDP clients.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/UdpSocket.h"
#include "support/AnnounceServer.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using engine::UdpSocket;
using test_support::AnnounceServer;

std::unique_ptr<UdpSocket> 客户端(const AnnounceServer& server) {
    std::string error;
    auto s = UdpSocket::connect({"127.0.0.1", server.port}, error);
    EXPECT_TRUE(s) << error;
    return s;
}

/// Sends `request` and returns the first reply ("<none>" when nothing comes within 0.3 s).
std::string 问(UdpSocket& s, const std::string& request) {
    std::string error;
    EXPECT_TRUE(s.send(request, error)) << error;
    std::vector<std::uint8_t> buffer(2048);
    std::size_t length = 0;
    engine::Endpoint from;
    if (s.receive(buffer, length, from, error, 300) != UdpSocket::Received::Datagram) return "<none>";
    return std::string(reinterpret_cast<const char*>(buffer.data()), length);
}

TEST(公告服务器, VersionsBelowTheMinimumGetTheUpdateFlagComparedAsNumbers) {
    AnnounceServer server({"--text", "新版本上线", "--min-version", "1.9"});
    ASSERT_NE(server.port, 0) << server.errors();
    auto s = 客户端(server);
    struct Case {
        const char* version;
        const char* flag;
    };
    // Parts are compared from the left and a missing one counts as 0: 1.9.0 equals 1.9 and passes,
    // while 1.8.99 is already below at 8 < 9, whatever follows. In 1..9 the middle part is empty,
    // which makes the version as unreadable as abc.
    for (const Case& c : std::vector<Case>{{"1.9", "1"},
                                           {"1.9.0", "1"},
                                           {"1.10", "1"},  // numbers, not letters: 10 > 9
                                           {"2", "1"},
                                           {"1.8.99", "2"},
                                           {"0.1.0", "2"},
                                           {"abc", "2"},  // a version it cannot read is not new enough
                                           {"1..9", "2"}})
        EXPECT_EQ(问(*s, c.version), std::string("新版本上线") + c.flag) << c.version;
}

TEST(公告服务器, AnswersManyClientsIgnoresEmptyOrOversizedAndSurvivesBadBytes) {
    test_support::TempDir dir;
    test_support::writeFile(dir.file("公告.txt"), "第一行\n第二行\n");
    // The file's last line break is dropped, so the flag follows the text directly. This flag is
    // one character of three UTF-8 bytes: the limit counts characters.
    AnnounceServer server({"--file", dir.file("公告.txt"), "--flag", "。"});
    ASSERT_NE(server.port, 0) << server.errors();
    std::vector<std::unique_ptr<UdpSocket>> clients;
    // The three sockets stay open together, so each reply has to find its own sender.
    for (int i = 0; i < 3; ++i) clients.push_back(客户端(server));
    for (auto& c : clients) EXPECT_EQ(问(*c, "0.1.0"), "第一行\n第二行。") << "no minimum: every version may play";

    auto& s = *clients[0];
    EXPECT_EQ(问(s, ""), "<none>");
    // 100 bytes exceed the server's limit of 64 for one request.
    EXPECT_EQ(问(s, std::string(100, '9')), "<none>");
    // The explicit length 3 keeps the NUL byte, where a plain C string would end. With no minimum
    // set, even an unreadable version gets the ordinary flag.
    EXPECT_EQ(问(s, std::string("\xFF\x00\n", 3)), "第一行\n第二行。");
    EXPECT_EQ(问(s, "0.1.0"), "第一行\n第二行。") << "still serving";

    EXPECT_EQ(server.stop(), 0) << "SIGTERM stops it cleanly";
    std::string log = server.output();
    EXPECT_NE(log.find("忽略: 空请求"), std::string::npos) << log;
    EXPECT_NE(log.find("忽略: 请求过长"), std::string::npos) << log;
    // The request must stay on one log line: 0xFF becomes U+FFFD (bytes EF BF BD), while NUL and
    // the line break become the visible texts \x00 and \x0a.
    EXPECT_NE(log.find("版本 \xEF\xBF\xBD\\x00\\x0a (无法识别)"), std::string::npos) << log;
    EXPECT_NE(log.find("已停止"), std::string::npos) << log;
}

TEST(公告服务器, RefusesBadSettings) {
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--flag", "2"}, {"--flag", "12"}, {"--min-version", "x.1"}, {"--bind", "nowhere"}, {"--file", "/没有/这个"}}) {
        AnnounceServer server(bad);
        EXPECT_EQ(server.port, 0) << bad[0];
        // Exit code 2 stands for a usage error; a socket that cannot be bound would give 1.
        EXPECT_EQ(server.stop(), 2) << bad[0] << " " << server.errors();
    }
}

}  // namespace
