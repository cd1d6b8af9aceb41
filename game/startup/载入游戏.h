// The loading scene's controller. On start it loads the main scene in the background with activation
// held back and asks the game's announcement server for news: it sends the installed version over UDP
// and waits for one reply on a receiver thread. The reply is the announcement text followed by one flag
// character; it is shown once in the announcement panel under the installed version, and the flag "2"
// blocks entering for as long as this scene lives (a forced update; closing the panel does not lift
// it). The enter button lets the preloaded main scene become active; the community button opens the
// players' group page in the browser.
//
// Threads: the receiver writes recvData, recvLen, recvStr and serverEnd and hands the text over through
// the single-slot mailbox 游戏公告; the main thread takes it out every frame. The main thread reads the
// receiver's fields only after SocketQuit has joined it.
//
// The socket is connected to the configured server, so the system drops datagrams from any other
// address or port; at most one datagram is read, and at most its first 1024 bytes, decoded as UTF-8 with
// ill-formed bytes replaced. The receiver is stopped (socket closed, thread joined) when the application
// quits and also when the scene is left while it still waits, so nothing outlives the scene.
//
// Built by 载入场景::构建 (game/scenes/载入场景.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mailbox.h"
#include "engine/core/SceneManager.h"
#include "engine/net/UdpSocket.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class 载入游戏 : public engine::Component {
public:
    /// The server's port unless the setting names another.
    static constexpr std::uint16_t 默认端口 = 9528;
    /// Bytes read of the reply.
    static constexpr std::size_t 接收缓冲大小 = 1024;
    /// The flag character that blocks entering.
    static constexpr const char* 强制更新标志 = "2";

    engine::Text* 游戏公告文本 = nullptr;       ///< the announcement as shown
    engine::GameObject* 游戏公告面板 = nullptr; ///< the announcement panel (hidden until a reply comes)
    engine::Button* 进入按钮 = nullptr;         ///< the enter button, made non-interactable while blocked
    engine::GameObject* 需要更新提示 = nullptr; ///< shown while entering is blocked
    std::string 主场景;                         ///< the scene loaded in the background ("SampleScene")

    static inline std::shared_ptr<engine::AsyncOperation> async;  ///< the main scene's background load
    std::string UDPClientIP;                    ///< the server setting, trimmed: "IPv4[:port]"
    std::string recvStr;                        ///< the text last received
    std::unique_ptr<engine::UdpSocket> socket;  ///< connected to ipEnd while the exchange runs
    engine::Endpoint ipEnd;                     ///< the server
    engine::Endpoint serverEnd;                 ///< the sender of the reply (any:0 until one came)
    std::string 游戏当前版本;                   ///< the application's version
    std::vector<std::uint8_t> recvData;         ///< receive buffer, a new one for each receive
    std::string sendData;                       ///< the bytes last sent
    int recvLen = 0;                            ///< length of the datagram last received
    std::thread connectThread;                  ///< the receiver
    engine::Mailbox<std::string> 游戏公告;      ///< received text waiting to be shown
    bool 不更新不让玩 = false;                  ///< forced update: entering is blocked

    ~载入游戏() override;

    /// The start sequence: background load of the main scene, settings, version, 读取更新信息.
    void Start() override;
    /// The announcement check: shows a waiting reply once.
    void Update() override;
    void OnDestroy() override { SocketQuit(); }
    void OnApplicationQuit() override { SocketQuit(); }

    /// Opens the socket to the server, sends the version and starts the receiver. Sends nothing when
    /// the server setting does not parse.
    void 读取更新信息();
    /// Sends `sendStr` as UTF-8 to ipEnd.
    void UDP发送数据(const std::string& sendStr);
    /// The receiver thread's body: one datagram (or error), then SocketQuit.
    void SocketReceive();
    /// Stops the receiver and closes the socket. From the receiver itself it only closes the socket.
    void SocketQuit();

    /// The enter button: lets the main scene activate (as soon as it has loaded) unless blocked.
    void 载入游戏主页面();
    /// The panel's close button: drops a waiting announcement and hides the panel.
    void 退出更新公告();
    /// The community button: opens the group page in the browser.
    void 载入加群();

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&载入游戏::游戏公告文本, &载入游戏::游戏公告面板, &载入游戏::进入按钮, &载入游戏::需要更新提示> 控件字段{};
};
