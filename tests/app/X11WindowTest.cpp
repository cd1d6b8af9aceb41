// The game's real window on a real X server (Xvfb), driven through the server as a player would: a
// pointer click (xdotool) switches a tab, a resize to landscape keeps the portrait layout, and the
// window's close button (the WM_DELETE_WINDOW request a window manager sends for it) quits the normal
// way, leaving a good save. Skipped where Xvfb or xdotool is missing (scripts/deps.sh installs both).
#include <gtest/gtest.h>

#if GUAJI_TESTS_HAVE_X11
#include <X11/Xlib.h>
#include <poll.h>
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

}  // namespace
#endif
