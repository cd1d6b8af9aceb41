// The loading scene against the real announcement server on loopback, and against a hand-driven
// server socket for the orders of events a real server never produces. The hand-driven tests
// (载入游戏交接) also run under the thread sanitizer.
#include "game/startup/载入游戏.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/scenes/场景注册.h"
#include "game/scenes/载入场景.h"
#include "game/state/运行设置.h"
#include "support/LogCapture.h"

#ifdef GUAJI_ANNOUNCE_SERVER_BINARY
#include "support/AnnounceServer.h"
#endif

namespace {

using engine::Endpoint;
using engine::UdpSocket;

/// The loading scene with a stand-in main scene, its announcement server set to `address`.
class 载入场景测试 : public ::testing::Test {
protected:
    载入场景测试() : engine(std::make_unique<engine::HeadlessBackend>()) {
        engine.scenes().registerScene(场景注册::主场景, [](engine::Scene& s) { s.createObject("主场景标记"); });
        engine.scenes().registerScene(场景注册::载入场景, 载入场景::构建);
    }
    // The server address is shared by the whole process, so it goes back to empty for the next
    // test. The scene is unloaded while the engine and the log capture are still alive.
    ~载入场景测试() override {
        engine.scenes().unloadAll();
        运行设置::改服务器地址({});
    }

    // Sets the address before loading, because the first frame runs Start and Start already uses
    // it. The controller is looked up between load and frame, so a scene built without it stops
    // here rather than in a later null access.
    void 开始(const std::string& address) {
        运行设置::改服务器地址(address);
        engine.scenes().loadScene(场景注册::载入场景);
        载入 = 控制器();
        ASSERT_NE(载入, nullptr);
        engine.frames(1);  // Start: the request goes out
    }
    载入游戏* 控制器() const {
        engine::GameObject* o = engine.activeScene()->find("载入游戏");
        return o ? o->GetComponent<载入游戏>() : nullptr;
    }
    engine::GameObject& 对象(const std::string& path) const {
        engine::GameObject* o = engine.activeScene()->find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Asks for activity in the whole hierarchy, so a panel under a hidden parent counts as not
    // shown.
    bool 公告显示() const { return 对象("Canvas/游戏公告面板").activeInHierarchy(); }
    std::string 公告文本() const {
        return 对象("Canvas/游戏公告面板/框/游戏公告文本").GetComponent<engine::Text>()->text();
    }
    // Sends the click through the scene's own EventSystem instead of calling the handler, then
    // runs one frame so that whatever the click started can take effect.
    void 点击(const std::string& path) {
        engine.activeScene()->find("EventSystem")->GetComponent<engine::EventSystem>()->click(对象(path));
        engine.frames(1);
    }
    bool 在主场景() const { return engine.activeScene()->find("主场景标记") != nullptr; }
    /// Runs frames until `done` or five real seconds have passed.
    template <class F>
    bool 等到(F done) {
        // 500 rounds of 10 ms make the five seconds. The sleep matters because the reply arrives
        // in real time, which frames alone would not let pass.
        for (int i = 0; i < 500; ++i) {
            if (done()) return true;
            engine.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Looks once more, since the last frame of the loop may have been the one that met the
        // condition.
        return done();
    }
    const std::string 版本 = engine::Application::version();

    test_support::LogCapture 日志;
    engine::Engine engine;
    载入游戏* 载入 = nullptr;
};

#ifdef GUAJI_ANNOUNCE_SERVER_BINARY

using 载入游戏与公告服务器 = 载入场景测试;

TEST_F(载入游戏与公告服务器, ReplyIsShownOnceUnderTheInstalledVersionAndEnteringWorks) {
    test_support::AnnounceServer server({"--text", "今晚八点维护"});
    ASSERT_NE(server.port, 0) << server.errors();
    开始(server.address());
    EXPECT_FALSE(在主场景()) << "the main scene waits for the enter button";
    ASSERT_TRUE(等到([&] { return 公告显示(); }));
    EXPECT_EQ(公告文本(), "目前游戏版本:" + 版本 + "\n今晚八点维护");
    EXPECT_FALSE(载入->不更新不让玩);
    EXPECT_FALSE(对象("Canvas/需要更新").activeSelf());

    点击("Canvas/游戏公告面板/框/关闭按钮");
    // Five more frames after closing: a reply that was handled again on a later frame would bring
    // the panel back.
    engine.frames(5);
    EXPECT_FALSE(公告显示()) << "each reply is shown once";
    EXPECT_NE(server.output().find("版本 " + 版本 + " 标志 1"), std::string::npos) << server.output();

    点击("Canvas/进入游戏按钮");
    engine.frames(1);
    EXPECT_TRUE(在主场景());
    // The whole log is compared, so an extra, missing or reordered line fails. The last entry
    // carries the sender's address, which must be the server the request went to.
    const std::vector<std::string> 交换 = {"等待连接", "开始发送数据", "数据发送完毕", "连接", "信息来自: " + server.address()};
    EXPECT_EQ(日志.lines, 交换);
}

TEST_F(载入游戏与公告服务器, OldVersionStaysBlockedAfterThePanelIsClosed) {
    test_support::AnnounceServer server({"--text", "请更新到 9.0", "--min-version", "9.0"});
    开始(server.address());
    ASSERT_TRUE(等到([&] { return 公告显示(); }));
    EXPECT_EQ(公告文本(), "目前游戏版本:" + 版本 + "\n请更新到 9.0");
    EXPECT_TRUE(载入->不更新不让玩);
    点击("Canvas/游戏公告面板/框/关闭按钮");
    EXPECT_FALSE(公告显示());
    EXPECT_TRUE(对象("Canvas/需要更新").activeInHierarchy());
    EXPECT_FALSE(对象("Canvas/进入游戏按钮").GetComponent<engine::Button>()->IsInteractable());

    载入->载入游戏主页面();  // the handler itself refuses too, not only the greyed button
    engine.frames(10);
    EXPECT_FALSE(在主场景());
    EXPECT_TRUE(载入->不更新不让玩);
}

// With an empty text the reply holds nothing but the flag, so the panel ends right after the line
// break that follows the version.
TEST_F(载入游戏与公告服务器, FlagAloneShowsOnlyTheVersionAndBlocks) {
    test_support::AnnounceServer server({"--text", "", "--min-version", "9.0"});
    开始(server.address());
    ASSERT_TRUE(等到([&] { return 公告显示(); }));
    EXPECT_EQ(公告文本(), "目前游戏版本:" + 版本 + "\n");
    EXPECT_TRUE(载入->不更新不让玩);
}

#endif  // GUAJI_ANNOUNCE_SERVER_BINARY

TEST_F(载入场景测试, NoServerShowsNothingAndEnteringWorks) {
    Endpoint nobody;
    {
        std::string error;
        // Port 0 lets the system pick a free port. The socket is a temporary that closes at the
        // end of this statement, which leaves an address where nobody listens.
        nobody = UdpSocket::bind({"127.0.0.1", 0}, error)->localEndpoint();
    }
    开始(nobody.toString());
    engine.frames(20);
    EXPECT_FALSE(公告显示());
    点击("Canvas/进入游戏按钮");
    EXPECT_TRUE(在主场景());
    EXPECT_EQ(日志.count("等待连接"), 1);
}

// An address that cannot be parsed ends the exchange before it starts: one log line, no send and
// no receiver thread, hence nothing to join.
TEST_F(载入场景测试, UnreadableAddressSendsNothingAndEnteringWorks) {
    开始("不是地址");
    EXPECT_EQ(日志.count("服务器地址无法识别"), 1);
    EXPECT_EQ(日志.count("开始发送数据"), 0);
    EXPECT_FALSE(载入->connectThread.joinable());
    点击("Canvas/进入游戏按钮");
    EXPECT_TRUE(在主场景());
}

TEST_F(载入场景测试, CommunityButtonOpensTheGroupPage) {
    std::vector<std::string> opened;
    // Catches the link instead of opening a browser. The lambda refers to the local `opened`, so
    // the opener is taken out again before the test ends.
    engine::Application::setUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    开始("不是地址");
    点击("Canvas/加群按钮");
    engine::Application::setUrlOpener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{运行设置::社区链接()});
}

/// A server socket the test drives by hand: it takes the game's request and answers when told.
class 载入游戏交接 : public 载入场景测试 {
protected:
    // Binds first, so the port is known before the game sends. Receiving the request also fills 游戏
    // with its sender, the endpoint that replies must go to. The request is the bare version
    // string.
    void SetUp() override {
        std::string error;
        服务器 = UdpSocket::bind({"127.0.0.1", 0}, error);
        ASSERT_TRUE(服务器) << error;
        开始(服务器->localEndpoint().toString());
        std::vector<std::uint8_t> buffer(64);
        std::size_t length = 0;
        ASSERT_EQ(服务器->receive(buffer, length, 游戏, error, 5000), UdpSocket::Received::Datagram) << error;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data()), length), 版本);
    }
    // Sends to the game from the test's server socket, or from another socket when `from` is
    // given, which lets a test pose as a stranger.
    void 回复(const std::string& bytes, UdpSocket* from = nullptr) {
        std::string error;
        ASSERT_TRUE((from ? from : 服务器.get())->sendTo(bytes, 游戏, error)) << error;
    }

    std::unique_ptr<UdpSocket> 服务器;
    Endpoint 游戏;  ///< where the game's request came from
};

TEST_F(载入游戏交接, ReplyFromAnotherPortIsIgnored) {
    std::string error;
    auto 冒充 = UdpSocket::bind({"127.0.0.1", 0}, error);
    // The stranger's datagram goes first and carries flag 2, the real one flag 1. Were the sender
    // not compared, both the text and the flag would come out differently.
    回复("假公告2", 冒充.get());
    回复("真公告1");
    ASSERT_TRUE(等到([&] { return 公告显示(); }));
    EXPECT_EQ(公告文本(), "目前游戏版本:" + 版本 + "\n真公告");
    EXPECT_FALSE(载入->不更新不让玩);
}

TEST_F(载入游戏交接, SecondDatagramIsNeverRead) {
    回复("第一条1");
    回复("第二条2");
    ASSERT_TRUE(等到([&] { return 公告显示(); }));
    // Leaves time for the second datagram to replace the first, if anything still read from the
    // socket.
    engine.frames(10);
    EXPECT_EQ(公告文本(), "目前游戏版本:" + 版本 + "\n第一条");
    EXPECT_FALSE(载入->不更新不让玩);
    载入->SocketQuit();  // joins the receiver, which has already ended
    EXPECT_EQ(载入->recvStr, "第一条1");
    // Three Chinese characters of three UTF-8 bytes each plus the flag digit: 9 + 1 = 10.
    EXPECT_EQ(载入->recvLen, 10);
    EXPECT_EQ(载入->serverEnd, 服务器->localEndpoint());
}

TEST_F(载入游戏交接, LongReplyIsCutTo1024BytesAndBadBytesReplaced) {
    // 1102 bytes go out and 1024 are kept: the bad byte and 1023 letters. The last letter is taken
    // off as the flag, leaving 1022, and the bad byte becomes the three-byte replacement
    // character.
    回复(std::string("\xFF") + std::string(1100, 'a') + "2");
    ASSERT_TRUE(等到([&] { return 公告显示(); }));
    EXPECT_FALSE(载入->不更新不让玩) << "the flag was beyond the first 1024 bytes";
    EXPECT_EQ(公告文本(), "目前游戏版本:" + 版本 + "\n\xEF\xBF\xBD" + std::string(1022, 'a'));
}

// No reply has been sent when the button is clicked, so the receiver is still waiting. Leaving the
// scene has to end that wait by itself.
TEST_F(载入游戏交接, EnterBeforeTheReplyLeavesAndStopsTheReceiver) {
    点击("Canvas/进入游戏按钮");
    engine.frames(1);
    ASSERT_TRUE(在主场景());
    EXPECT_EQ(日志.count("接收已停止"), 1) << "the receiver was stopped when the scene was left";
    回复("迟到的公告2");  // nobody reads it
    engine.frames(5);
    EXPECT_TRUE(在主场景());
}

// Quitting has to stop the waiting receiver, join its thread and release the socket, without any
// scene change to trigger it.
TEST_F(载入游戏交接, QuitWhileWaitingStopsTheReceiver) {
    engine.quit();
    EXPECT_FALSE(载入->connectThread.joinable());
    EXPECT_EQ(载入->socket, nullptr);
    EXPECT_EQ(日志.count("接收已停止"), 1);
}

}  // namespace
