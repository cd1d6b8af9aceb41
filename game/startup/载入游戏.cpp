/*
 * Trades the installed version for one announcement beside a background scene load. Start holds
 * the load back and sends the version, then starts the receiver thread; that thread fills the
 * mailbox, and Update on a later frame splits the text and sets the blocking flag. 载入游戏主页面 checks
 * that flag before it releases the load. SocketQuit serves both threads and may run more than
 * once.
 */
#include "game/startup/载入游戏.h"

#include <span>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/运行设置.h"

namespace {

// The length is last minus first plus 1: two spaces, "ab" and a space give 3 - 2 + 1 = 2.
// Whitespace alone returns early, which keeps npos out of the arithmetic.
std::string 去空白(std::string s) {
    const char* 空白 = " \t\r\n\f\v";
    auto b = s.find_first_not_of(空白);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(空白) - b + 1);
}

}  // namespace

载入游戏::~载入游戏() { SocketQuit(); }

void 载入游戏::Start() {
    if (engine::Engine* engine = engine::Engine::current()) {
        async = engine->scenes().loadSceneAsync(主场景);
        if (async) async->allowSceneActivation = false;
    }
    UDPClientIP = 去空白(运行设置::服务器地址());
    游戏当前版本 = engine::Application::version();
    读取更新信息();
}

void 载入游戏::读取更新信息() {
    std::optional<engine::Endpoint> 地址 = engine::Endpoint::parse(UDPClientIP, 默认端口);
    if (!地址) {
        engine::Debug::Log("服务器地址无法识别, 不请求公告: " + UDPClientIP);
        return;
    }
    ipEnd = *地址;
    std::string 错误;
    socket = engine::UdpSocket::connect(ipEnd, 错误);
    if (!socket) {
        engine::Debug::Log(错误);
        return;
    }
    serverEnd = {};
    engine::Debug::Log("等待连接");
    UDP发送数据(游戏当前版本);
    engine::Debug::Log("连接");
    connectThread = std::thread([this] { SocketReceive(); });
}

void 载入游戏::UDP发送数据(const std::string& sendStr) {
    sendData = sendStr;
    engine::Debug::Log("开始发送数据");
    std::string 错误;
    if (!socket || !socket->send(sendData, 错误)) engine::Debug::Log(错误.empty() ? "套接字未打开" : 错误);
    engine::Debug::Log("数据发送完毕");
}

void 载入游戏::SocketReceive() {
    recvData.assign(接收缓冲大小, 0);
    std::size_t 长度 = 0;
    std::string 错误;
    switch (socket->receive(std::span(recvData), 长度, serverEnd, 错误)) {
        case engine::UdpSocket::Received::Datagram:
            recvLen = static_cast<int>(长度);
            // UDP allows an empty datagram; it puts nothing in the mailbox, so no panel opens.
            if (recvLen > 0) {
                recvStr = engine::utf8::decodeLossy(
                    std::string_view(reinterpret_cast<const char*>(recvData.data()), 长度));
                游戏公告.put(recvStr);
            }
            break;
        case engine::UdpSocket::Received::Closed:
            engine::Debug::Log("接收已停止: 套接字已关闭");
            break;
        case engine::UdpSocket::Received::TimedOut:  // no timeout is set: the receiver waits for ever
        case engine::UdpSocket::Received::Failed:
            engine::Debug::Log(错误);
            break;
    }
    engine::Debug::Log("信息来自: " + serverEnd.toString());
    SocketQuit();
}

void 载入游戏::SocketQuit() {
    // Closing must come before the join, which would otherwise wait on a receiver still blocked in
    // receive.
    if (socket) socket->close();  // ends a wait in the receiver
    if (connectThread.joinable()) {
        // The socket object and thread handle stay for a later call from another thread, which
        // joins first and then resets.
        if (connectThread.get_id() == std::this_thread::get_id()) return;  // the receiver cannot join itself
        connectThread.join();
    }
    socket.reset();
}

void 载入游戏::Update() {
    std::optional<std::string> 公告 = 游戏公告.take();
    if (!公告 || 公告->empty()) return;
    std::string_view 标志 = engine::utf8::lastCharacter(*公告);
    if (标志 == 强制更新标志) 不更新不让玩 = true;
    // The cut is in bytes: "news2" has 5 and its flag 1, so 4 remain. The last character is
    // dropped whether or not it is the blocking flag.
    std::string_view 正文 = std::string_view(*公告).substr(0, 公告->size() - 标志.size());
    if (游戏公告文本) 游戏公告文本->setText("目前游戏版本:" + 游戏当前版本 + "\n" + std::string(正文));
    if (游戏公告面板) 游戏公告面板->SetActive(true);
    if (不更新不让玩) {
        if (进入按钮) 进入按钮->interactable = false;
        if (需要更新提示) 需要更新提示->SetActive(true);
    }
}

void 载入游戏::载入游戏主页面() {
    if (不更新不让玩) return;
    if (async) async->allowSceneActivation = true;
}

void 载入游戏::退出更新公告() {
    游戏公告.take();
    if (游戏公告面板) 游戏公告面板->SetActive(false);
}

void 载入游戏::载入加群() { engine::Application::OpenURL(运行设置::社区链接()); }
