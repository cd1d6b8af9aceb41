/*
 * Sends real datagrams over the loopback address between a bound socket, which hears anyone, and a
 * connected one, which hears its peer. receive() reports a datagram, a close, a timeout or a
 * failure, and receiveText() folds these into one string that tests can compare. The tests cover
 * address parsing, filtering and cutting, closing during a wait, and a peer that is not there.
 */
#include "engine/net/UdpSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Endpoint;
using engine::UdpSocket;
using Received = UdpSocket::Received;

constexpr int kPatience = 5000;  // milliseconds; only a broken test waits this long

// Port 0 lets the system pick a free port, so tests do not collide; localEndpoint() tells which
// one it was.
std::unique_ptr<UdpSocket> server() {
    std::string error;
    auto s = UdpSocket::bind({"127.0.0.1", 0}, error);
    EXPECT_TRUE(s) << error;
    return s;
}

std::unique_ptr<UdpSocket> client(const Endpoint& peer) {
    std::string error;
    auto s = UdpSocket::connect(peer, error);
    EXPECT_TRUE(s) << error;
    return s;
}

/// One datagram as text, or "<closed>", "<timeout>", "<failed: …>".
std::string receiveText(UdpSocket& s, std::size_t bufferSize = 1024, Endpoint* from = nullptr, int timeout = kPatience) {
    // The buffer size is the longest text that can come back; the rest of a longer datagram is
    // lost.
    std::vector<std::uint8_t> buffer(bufferSize);
    std::size_t length = 0;
    Endpoint sender;
    std::string error;
    switch (s.receive(buffer, length, sender, error, timeout)) {
        case Received::Datagram:
            if (from) *from = sender;
            return std::string(reinterpret_cast<const char*>(buffer.data()), length);
        case Received::Closed: return "<closed>";
        case Received::TimedOut: return "<timeout>";
        case Received::Failed: return "<failed: " + error + ">";
    }
    return {};
}

TEST(Endpoint, ParsesDottedIPv4WithOptionalPort) {
    EXPECT_EQ(Endpoint::parse(" 127.0.0.1 ", 9528), (Endpoint{"127.0.0.1", 9528}));
    EXPECT_EQ(Endpoint::parse("10.0.0.2:7000", 9528), (Endpoint{"10.0.0.2", 7000}));
    // Port 70000 is above the limit of 65535; host names and IPv6 addresses are not accepted
    // either.
    for (const char* bad : {"", "localhost", "127.0.0", "127.0.0.1:", "127.0.0.1:70000", "127.0.0.1:x", "::1", "1.2.3.4:5:6"})
        EXPECT_FALSE(Endpoint::parse(bad, 9528)) << bad;
    EXPECT_EQ((Endpoint{"127.0.0.1", 9528}).toString(), "127.0.0.1:9528");
}

TEST(UdpSocket, ConnectedSocketTakesOnlyItsPeersDatagramsAndCutsLongOnes) {
    auto srv = server();
    auto cli = client(srv->localEndpoint());
    std::string error;
    ASSERT_TRUE(cli->send("0.1.0", error)) << error;
    Endpoint from;
    EXPECT_EQ(receiveText(*srv, 1024, &from), "0.1.0");
    EXPECT_EQ(from, cli->localEndpoint());

    auto stranger = server();
    // Sent before the real reply, so a socket that let it through would return it first.
    ASSERT_TRUE(stranger->sendTo("假的", from, error)) << error;
    ASSERT_TRUE(srv->sendTo(std::string(1500, 'x'), from, error)) << error;
    Endpoint replyFrom;
    EXPECT_EQ(receiveText(*cli, 1024, &replyFrom), std::string(1024, 'x')) << "the stranger's datagram never arrives";
    EXPECT_EQ(replyFrom, srv->localEndpoint());
    // The 476 bytes cut from the 1500 do not turn up as a second datagram, and neither does the
    // stranger's text.
    EXPECT_EQ(receiveText(*cli, 1024, nullptr, 50), "<timeout>");
}

TEST(UdpSocket, CloseFromAnotherThreadEndsAWaitingReceive) {
    auto srv = server();
    auto cli = client(srv->localEndpoint());
    std::string got;
    // A timeout of -1 waits without limit, so it is close() that has to end this receive.
    std::thread receiver([&] { got = receiveText(*cli, 1024, nullptr, -1); });
    // Gives the thread time to enter the wait, so that close() meets a blocked receive.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    cli->close();
    // Joining first makes got readable here without a race.
    receiver.join();
    EXPECT_EQ(got, "<closed>");
    EXPECT_TRUE(cli->isClosed());
    std::string error;
    EXPECT_FALSE(cli->send("x", error));
    EXPECT_EQ(receiveText(*cli), "<closed>");
    cli->close();  // again: nothing happens
}

TEST(UdpSocket, RefusedPeerIsReportedOnReceive) {
    Endpoint nobody;
    {
        auto srv = server();
        // Binding a socket and dropping it yields a port that was free a moment ago.
        nobody = srv->localEndpoint();
    }  // the port is free again: nothing listens there
    auto cli = client(nobody);
    std::string error;
    // Sending succeeds although nobody listens, since UDP does not wait for the peer; the refusal
    // comes back later and shows on the next receive.
    ASSERT_TRUE(cli->send("0.1.0", error)) << error;
    // rfind with position 0 tests for a prefix, leaving the system's error wording open.
    EXPECT_EQ(receiveText(*cli).rfind("<failed: ", 0), 0u);
}

}  // namespace
