// The game's real window on a real X server (Xvfb), driven through the server as a player would: a
// pointer click (xdotool) switches a tab, a resize to landscape keeps the portrait layout, and the
// window's close button (the WM_DELETE_WINDOW request a window manager sends for it) quits the normal
// way, leaving a good save. A window started on a data folder in use says so and exits 1 through its
// exit button; a save exported by one window is pasted with Ctrl+V into another through the X server's
// clipboard. Skipped where Xvfb or xdotool is missing (scripts/deps.sh installs both).
#include <gtest/gtest.h>

#if GUAJI_TESTS_HAVE_X11
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/state/存档文本.h"
#include "support/ChildProcess.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"
#include "support/引导已完成存档.h"
#include "support/梦境存档.h"

namespace {

using namespace std::chrono_literals;
using test_support::readFile;

bool onPath(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

/// An Xvfb server on a display it finds free itself (-displayfd: it skips every display whose lock file
/// or socket is taken, also one of another machine root sharing this network, whose lock files are not
/// seen here), stopped with the object.
class XServer {
public:
    XServer() {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        xvfb_.start({"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1280x1600x24", "-nolisten",
                     "tcp"},
                    [read = pipe[0]] {
                        ::close(read);
                        std::freopen("/dev/null", "w", stdout);
                        std::freopen("/dev/null", "w", stderr);
                    });
        ::close(pipe[1]);
        std::string number;
        pollfd ready{pipe[0], POLLIN, 0};
        char c = 0;
        while (number.find('\n') == std::string::npos && ::poll(&ready, 1, 10000) == 1 && ::read(pipe[0], &c, 1) == 1)
            number += c;
        ::close(pipe[0]);
        if (number.find('\n') == std::string::npos) return;
        const std::string name = ":" + number.substr(0, number.find('\n'));
        for (int i = 0; i < 100 && !xvfb_.exited(); ++i) {
            if (Display* d = XOpenDisplay(name.c_str())) {
                XCloseDisplay(d);
                display_ = name;
                break;
            }
            std::this_thread::sleep_for(50ms);
        }
    }
    const std::string& display() const { return display_; }

private:
    test_support::ChildProcess xvfb_;
    std::string display_;
};

std::string run(const std::string& display, const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(("DISPLAY=" + display + " " + command + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        ::pclose(p);
    }
    return out;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Waits (at most 30 s) until the file holds at least `count` lines; those lines.
std::vector<std::string> waitForLines(const std::string& file, std::size_t count) {
    for (int i = 0; i < 600; ++i) {
        auto lines = linesOf(readFile(file));
        if (lines.size() >= count) return lines;
        std::this_thread::sleep_for(50ms);
    }
    return linesOf(readFile(file));
}

/// Width and height of the window from xdotool.
std::pair<int, int> geometry(const std::string& display, const std::string& window) {
    const std::string out = run(display, "xdotool getwindowgeometry " + window);
    const auto at = out.find("Geometry: ");
    int w = 0, h = 0;
    if (at != std::string::npos) std::sscanf(out.c_str() + at, "Geometry: %dx%d", &w, &h);
    return {w, h};
}

/// What a window manager sends when the close button is pressed.
void pressCloseButton(const std::string& display, unsigned long window) {
    Display* d = XOpenDisplay(display.c_str());
    ASSERT_NE(d, nullptr);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &e);
    XFlush(d);
    XCloseDisplay(d);
}

/// The screen position of a point in layout units (1080 × 2340, y up), scaled to the window like the canvas.
std::pair<int, int> onScreen(const std::string& display, const std::string& window, double x, double y) {
    auto [w, h] = geometry(display, window);
    const double scale = std::min(w / 1080.0, h / 2340.0);
    return {static_cast<int>(std::lround(w / 2.0 + (x - 540) * scale)),
            static_cast<int>(std::lround(h - (h / 2.0 + (y - 1170) * scale)))};
}

/// Environment of a window game on `display`.
test_support::Environment windowOn(const std::string& display) {
    return {{"DISPLAY", display}, {"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}};
}

/// The window of process `pid` (waits for it to appear).
std::string windowOf(const std::string& display, pid_t pid) {
    const auto found = linesOf(run(display, "xdotool search --sync --pid " + std::to_string(pid)));
    return found.empty() ? std::string() : found[0];
}

TEST(X11Window, ClickResizeAndCloseThroughTheXServer) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps.sh)";
    XServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    test_support::TempDir dir;
    // Each print is a point the test waits for; the waits between them are the time it has to act.
    test_support::writeFile(dir.file("s.txt"),
                            "click Canvas/离线奖励/关闭按钮\n"  // the failed time request's panel takes every tap
                            "wait 0.5\n"
                            "print Canvas/底部按钮/灵气按钮\n"
                            "wait 1.5\n"
                            "print Canvas/底部按钮/灵气按钮\n"
                            "wait 1.5\n"
                            "screenshot " + dir.file("resized.png") + "\n"
                            "print Canvas/底部按钮/灵气按钮\n");
    const std::string out = dir.file("out.txt");
    test_support::写入引导已完成存档(dir.file("data"));
    // Under the sanitizers, the leak check stays off for this child: SDL's X11 start-up (D-Bus, the input
    // method) keeps a few blocks of its own for the life of the process.
    const pid_t game = test_support::startGame(
        {"--no-loading", "--data-dir", dir.file("data"), "--script", dir.file("s.txt")}, out, dir.file("err.txt"),
        {{"DISPLAY", server.display()}, {"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", "dummy"},
         {"ASAN_OPTIONS", "detect_leaks=0"}});

    auto lines = waitForLines(out, 1);
    ASSERT_EQ(lines.size(), 1u) << readFile(dir.file("err.txt"));
    EXPECT_NE(lines[0].find("\toff\t"), std::string::npos) << lines[0];
    const std::string window = linesOf(run(server.display(), "xdotool search --sync --pid " + std::to_string(game))).at(0);
    auto [w, h] = geometry(server.display(), window);
    ASSERT_GT(w, 0);
    // The spirit tab at (324, 90) in layout units (1080 × 2340, y up), scaled to the window like the canvas.
    const double scale = std::min(w / 1080.0, h / 2340.0);
    const int x = static_cast<int>(std::lround(w / 2.0 + (324 - 540) * scale));
    const int y = static_cast<int>(std::lround(h - (h / 2.0 + (90 - 1170) * scale)));
    run(server.display(), "xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
                              " click 1");

    lines = waitForLines(out, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("\ton\t"), std::string::npos) << "the click through the X server switched the tab: " << lines[1];

    run(server.display(), "xdotool windowsize " + window + " 1000 900");
    lines = waitForLines(out, 3);
    ASSERT_EQ(lines.size(), 3u) << readFile(dir.file("err.txt"));
    std::tie(w, h) = geometry(server.display(), window);
    EXPECT_LT(w, h) << "a landscape size is narrowed back to portrait: " << w << "x" << h;
    EXPECT_EQ(h, 900);
    const std::string png = readFile(dir.file("resized.png"));
    ASSERT_GT(png.size(), 24u);
    auto be = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(png[at + i]);
        return v;
    };
    EXPECT_EQ(static_cast<int>(be(16)), w);
    EXPECT_EQ(static_cast<int>(be(20)), h);

    pressCloseButton(server.display(), std::stoul(window));
    EXPECT_EQ(test_support::waitGameFor(game, 20), 0) << readFile(dir.file("err.txt"));
    const auto save = 存档文本::解码存档(readFile(dir.file("data/Save.data")));
    ASSERT_TRUE(save) << save.错误;
    EXPECT_EQ(save.值->角色.size(), 1u);
}

// A window started second on a data folder in use shows the message instead of the game; its exit button,
// clicked through the X server, ends it with status 1. The first copy plays on.
TEST(X11Window, SecondWindowOnAFolderInUseSaysSoAndExits) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps.sh)";
    XServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    test_support::TempDir dir;
    const std::string data = dir.file("data");
    const pid_t first = test_support::startGame({"--headless", "--seconds", "100000000", "--data-dir", data});
    for (int i = 0; i < 3000 && !存档文本::解码存档(readFile(data + "/Save.data")); ++i) std::this_thread::sleep_for(10ms);
    test_support::writeFile(dir.file("s.txt"), "print Canvas/提示框/框/文本\nwait 60\n");
    const std::string out = dir.file("out.txt");
    const pid_t second = test_support::startGame({"--data-dir", data, "--script", dir.file("s.txt")}, out,
                                                 dir.file("err.txt"), windowOn(server.display()));
    const auto lines = waitForLines(out, 1);
    ASSERT_EQ(lines.size(), 1u) << readFile(dir.file("err.txt"));
    const std::string message = "游戏已在运行，数据文件夹被占用：" + data;
    EXPECT_NE(lines[0].find("text=" + message), std::string::npos) << lines[0];
    const std::string window = windowOf(server.display(), second);
    ASSERT_FALSE(window.empty());
    const auto [x, y] = onScreen(server.display(), window, 540, 1170 - 230);  // the exit button
    run(server.display(), "xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
                              " click 1");
    EXPECT_EQ(test_support::waitGameFor(second, 20), 1);
    EXPECT_EQ(readFile(dir.file("err.txt")).find("guaji: " + message + "\n"), 0u) << readFile(dir.file("err.txt"));
    EXPECT_EQ(::waitpid(first, nullptr, WNOHANG), 0) << "the first copy plays on";
    ::kill(first, SIGKILL);
    test_support::waitGame(first);
}

// One window exports its save (the system clipboard now holds it); another window on another data folder
// takes it with Ctrl+V pressed through the X server, and after the import plays the same record.
TEST(X11Window, ImportPastesAnExportThroughTheRealClipboard) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps.sh)";
    XServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    test_support::TempDir dir;
    const std::string a = dir.file("a"), b = dir.file("b");
    test_support::写入引导已完成存档(a);
    test_support::写入引导已完成存档(b);
    基础 played = *存档文本::解码存档(readFile(a + "/Save.data")).值;
    played.金币 = 123456789;
    played.关卡 = played.通关最大关卡数 = 7;
    test_support::writeFile(a + "/Save.data", 存档文本::编码存档(played));

    const std::string opened = "click Canvas/离线奖励/关闭按钮\nclick Canvas/设置按钮\n";
    test_support::writeFile(dir.file("a.txt"), opened + "click Canvas/设置/导出存档按钮\nprint Canvas/提示/文本\nwait 60\n");
    const pid_t exporter = test_support::startGame({"--data-dir", a, "--script", dir.file("a.txt")}, dir.file("a.out"),
                                                   dir.file("a.err"), windowOn(server.display()));
    auto lines = waitForLines(dir.file("a.out"), 1);
    ASSERT_EQ(lines.size(), 1u) << readFile(dir.file("a.err"));
    EXPECT_NE(lines[0].find("剪贴板"), std::string::npos) << lines[0];

    // Each print is a point the test waits for; the wait after the first is the time it has to paste.
    test_support::writeFile(dir.file("b.txt"), opened +
                                                   "click Canvas/设置/导入存档按钮\n"
                                                   "print Canvas/导入存档/提示\n"
                                                   "wait 4\n"
                                                   "print Canvas/导入存档/导入的存档\n"
                                                   "click Canvas/导入存档/确认导入\n"
                                                   "wait 1\n"
                                                   "quit\n");
    const pid_t importer = test_support::startGame({"--data-dir", b, "--script", dir.file("b.txt")}, dir.file("b.out"),
                                                   dir.file("b.err"), windowOn(server.display()));
    lines = waitForLines(dir.file("b.out"), 1);
    ASSERT_EQ(lines.size(), 1u) << readFile(dir.file("b.err"));
    const std::string window = windowOf(server.display(), importer);
    ASSERT_FALSE(window.empty());
    run(server.display(), "xdotool windowfocus --sync " + window + " key --clearmodifiers ctrl+v");
    EXPECT_EQ(test_support::waitGameFor(importer, 30), 0) << readFile(dir.file("b.err"));
    lines = waitForLines(dir.file("b.out"), 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("金币 123456789"), std::string::npos) << lines[1];

    pressCloseButton(server.display(), std::stoul(windowOf(server.display(), exporter)));
    EXPECT_EQ(test_support::waitGameFor(exporter, 20), 0) << readFile(dir.file("a.err"));
    const auto imported = 存档文本::解码存档(readFile(b + "/Save.data"));
    ASSERT_TRUE(imported) << imported.错误;
    EXPECT_EQ(imported.值->金币, 123456789);
    EXPECT_EQ(imported.值->关卡, 7);
}

// A resize during a dungeon battle: the window shrinks to the smallest size while the fight runs, and the
// victory's skill cards, placed after the resize, lie where the layout puts them: a tap (in layout units,
// scaled to the window as it is now) on the second card's select button takes that card.
TEST(X11Window, AResizeDuringADungeonBattleKeepsTheRowsPlacedAfterItInPlace) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps.sh)";
    XServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    test_support::TempDir dir;
    const std::string 根 = "Canvas/梦境副本/", 节点 = 根 + "FuBen/地图/内容/节点/", 胜利 = 根 + "战斗事件/战斗成功页面/";
    test_support::writeFile(dir.file("s.txt"),
                            "click Canvas/离线奖励/关闭按钮\n"
                            "click Canvas/角色界面/角色界面1/梦境副本按钮\n"
                            "click " + 根 + "入口页/英雄列表/内容/坐标标识/英雄卡0/选择按钮\n"
                            "click " + 根 + "送宝物/对话框/先发制人按钮\n"
                            "click " + 节点 + "节点0_0\n"
                            "click " + 根 + "休息事件/离开按钮\n"
                            "click " + 节点 + "节点1_0\n"
                            "wait 0.3\n"
                            "print " + 根 + "战斗事件/敌人血条/敌人生命文本\n"
                            "wait 6\n"
                            "print " + 胜利 + "技能选择次数\n"
                            "screenshot " + dir.file("resized.png") + "\n"
                            // The second card's select button: list top 230, first card 105 below the
                            // content's top anchor, cards 210 apart, the button 350 right of the centre.
                            "tap 890 1065\n"
                            "print " + 胜利 + "技能选择次数\n"
                            "quit\n");
    const std::string out = dir.file("out.txt");
    std::filesystem::create_directories(dir.file("data"));
    test_support::writeFile(dir.file("data/Save.data"), 存档文本::编码存档(test_support::梦境存档()));
    const pid_t game = test_support::startGame(
        {"--no-loading", "--window", "540x1170", "--seed", "1", "--data-dir", dir.file("data"), "--script", dir.file("s.txt")},
        out, dir.file("err.txt"),
        {{"DISPLAY", server.display()}, {"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", "dummy"},
         {"ASAN_OPTIONS", "detect_leaks=0"}});

    auto lines = waitForLines(out, 1);
    ASSERT_EQ(lines.size(), 1u) << readFile(dir.file("err.txt"));
    EXPECT_NE(lines[0].find("text=10/200"), std::string::npos) << "the battle runs: " << lines[0];
    const std::string window = linesOf(run(server.display(), "xdotool search --sync --pid " + std::to_string(game))).at(0);
    run(server.display(), "xdotool windowsize " + window + " 360 780");

    lines = waitForLines(out, 3);
    ASSERT_EQ(lines.size(), 3u) << readFile(dir.file("err.txt"));
    auto [w, h] = geometry(server.display(), window);
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 780);
    EXPECT_NE(lines[1].find("text=可选择次数3"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("text=可选择次数2"), std::string::npos) << "the tap found the card: " << lines[2];
    EXPECT_EQ(test_support::waitGameFor(game, 20), 0) << readFile(dir.file("err.txt"));
}

}  // namespace
#endif
