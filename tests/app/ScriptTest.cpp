// Drives the real game binary from outside: --script, --list-objects and --screenshot, headless and, when
// the build has the window backend, through SDL's offscreen driver.
#include <gtest/gtest.h>

#if GUAJI_TESTS_HAVE_SDL
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#endif
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDir.h"
#include "support/引导已完成存档.h"

namespace {

using test_support::readFile;
using test_support::TempDir;
using test_support::writeFile;

using Result = test_support::GameResult;

// Each test writes a small script or picks options, runs the game in a temporary folder and
// compares its output lines, error text and exit status. The headless and the offscreen window run
// share kTabScript and must both print kTabOutput, which ties the two backends together. Status 3
// stands for a script or screenshot that could not be carried out, and 2 for options that are
// refused. Pictures are checked by the size in their PNG header and, where SDL is built in, by a
// few pixels.
Result 运行游戏(const TempDir& dir, const std::vector<std::string>& args, const test_support::Environment& env = {}) {
    return test_support::runGame(dir, args, env);
}

// getline drops the line ends, so "a\nb\n" gives two lines with no empty one after them, and empty
// text gives none.
std::vector<std::string> 行(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The clicks and prints both backends must answer the same way: the locked hero tab refuses with its
/// message, and a tap on the spirit tab at reference coordinates switches to it (once the offline panel,
/// which takes every tap, is closed).
const char* const kTabScript =
    "# 离线奖励面板 (这里不问时间服务器, 显示失败) 先关上\n"
    "click Canvas/离线奖励/关闭按钮\n"
    "# 英雄页在第五关前锁着\n"
    "print Canvas/提示/文本\n"
    "click Canvas/底部按钮/英雄按钮\n"
    "print Canvas/提示/文本\n"
    "print Canvas/底部按钮/英雄按钮\n"
    "tap 324 90\n"
    "print Canvas/底部按钮/灵气按钮\n";

// One line for each print of the script, with tabs between path, state, components and values. The
// refused tab stays off and the tapped one turns on. The whole list is compared, so an extra line
// on standard output fails as well.
const std::vector<std::string> kTabOutput = {
    "Canvas/提示/文本\tinactive\tText\ttext=",
    "Canvas/提示/文本\tactive\tText\ttext=英雄系统通关第五关后开启",
    "Canvas/底部按钮/英雄按钮\tactive\tImage,Toggle\toff\ttext=英雄",
    "Canvas/底部按钮/灵气按钮\tactive\tImage,Toggle\ton\ttext=灵气",
};

TEST(GameScript, HeadlessScriptClicksTapsAndPrints) {
    TempDir dir;
    // The script gets its own quit because the run has no --seconds to end it.
    writeFile(dir.file("s.txt"), std::string(kTabScript) + "quit\n");
    // The prepared save must be in place before the start, since that is when the game loads it.
    test_support::写入引导已完成存档(dir.path);
    Result r = 运行游戏(dir, {"--headless", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(行(r.out), kTabOutput);
    EXPECT_TRUE(std::filesystem::exists(dir.file("Save.data"))) << "quit goes through the normal quit path";
}

TEST(GameScript, ListObjectsPrintsTheMainSceneAndExits) {
    TempDir dir;
    Result r = 运行游戏(dir, {"--headless", "--data-dir", dir.path, "--list-objects"});
    EXPECT_EQ(r.status, 0) << r.err;
    auto lines = 行(r.out);
    // Only the start of a line is matched, so the components and text after it may vary; rfind
    // with position 0 looks nowhere else.
    auto has = [&](const std::string& prefix) {
        for (auto& l : lines)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("savs\tactive\t"));
    EXPECT_TRUE(has("Canvas\tactive\t"));
    EXPECT_TRUE(has("Canvas/提示/文本\tinactive\tText\ttext="));
    // Two tabs are the least a line can have: path, state and components. Values such as text= add
    // more.
    for (auto& l : lines) EXPECT_GE(std::count(l.begin(), l.end(), '\t'), 2) << l;
}

TEST(GameScript, BadScriptsExitWithStatusThreeNamingTheLine) {
    struct Case {
        std::string script;
        std::string message;
        bool runs;  ///< whether the game started before the error
    };
    const std::vector<Case> cases = {
        {"wait 0.1\nclik Canvas\nquit\n", "第 2 行 \"clik Canvas\": 未知命令 \"clik\"", false},
        {"wait\n", "第 1 行 \"wait\": 用法: wait 秒数", false},
        {"tap 1 2 3\n", "第 1 行 \"tap 1 2 3\": 用法: tap X Y", false},
        {"wait 0.1\n\nprint Canvas/没有这个\nquit\n", "第 3 行 \"print Canvas/没有这个\": 找不到对象 Canvas/没有这个", true},
        {"click Canvas\n", "第 1 行 \"click Canvas\": Canvas 上没有按钮", true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The script lies outside this folder, so whatever appears in it comes from the game.
        std::filesystem::create_directory(dir.file("data"));
        writeFile(dir.file("s.txt"), c.script);
        Result r = 运行游戏(dir, {"--headless", "--data-dir", dir.file("data"), "--script", dir.file("s.txt")});
        EXPECT_EQ(r.status, 3) << c.script;
        EXPECT_NE(r.err.find("脚本 " + dir.file("s.txt") + " " + c.message), std::string::npos) << r.err;
        // An empty data folder shows that the game never started. Once it has started, it leaves
        // files there even though the script fails.
        EXPECT_EQ(std::filesystem::is_empty(dir.file("data")), !c.runs) << c.script;
    }
    TempDir dir;
    Result missing = 运行游戏(dir, {"--headless", "--data-dir", dir.path, "--script", dir.file("没有.txt")});
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("无法读取脚本 " + dir.file("没有.txt")), std::string::npos) << missing.err;

    // A folder is no script (it used to read as an empty one, and the game ran for ever).
    std::filesystem::create_directory(dir.file("脚本目录"));
    std::filesystem::create_directory(dir.file("data"));
    Result folder = 运行游戏(dir, {"--headless", "--data-dir", dir.file("data"), "--script", dir.file("脚本目录")});
    EXPECT_EQ(folder.status, 3);
    EXPECT_NE(folder.err.find("无法读取脚本 " + dir.file("脚本目录") + ": 这是一个目录"), std::string::npos) << folder.err;
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("data")));

    // The message of a line holding a NUL byte reaches standard error whole.
    writeFile(dir.file("nul.txt"), std::string("wait 0\nclick Canvas/a\0b\n", 24));
    // The length 24 is given because a string built from the bare literal would stop at the NUL
    // byte. The message must show that byte as a backslash and a zero, with the b after it still
    // present.
    Result nul = 运行游戏(dir, {"--headless", "--data-dir", dir.file("data"), "--script", dir.file("nul.txt")});
    EXPECT_EQ(nul.status, 3);
    EXPECT_NE(nul.err.find("第 2 行 \"click Canvas/a\\0b\": 找不到对象 Canvas/a\\0b"), std::string::npos) << nul.err;
}

// A script is read as a save is: only a regular file within 16 MiB, and nothing is waited on. A FIFO
// with no writer used to hang the start for ever, /dev/zero and a 2 GB sparse file to end in bad_alloc.
TEST(GameScript, ScriptThatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("data"));
    ASSERT_EQ(::mkfifo(dir.file("管道").c_str(), 0600), 0);
    writeFile(dir.file("大"), "");
    std::filesystem::resize_file(dir.file("大"), std::uintmax_t{2} << 30);  // sparse: costs no disk
    writeFile(dir.file("刚超过"), "");
    std::filesystem::resize_file(dir.file("刚超过"), (std::uintmax_t{16} << 20) + 1);
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const std::string 终端 = ::ptsname(terminal);
    const std::string 不是普通文件 = "不是普通文件 (管道、终端或设备不能作脚本)";
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("管道"), 不是普通文件},
        {终端, 不是普通文件},
        {"/dev/zero", 不是普通文件},
        {dir.file("大"), "超过 16 MiB 的上限"},
        {dir.file("刚超过"), "超过 16 MiB 的上限"},
    };
    for (const auto& [file, why] : cases) {
        Result r = test_support::runGame(dir, {"--headless", "--data-dir", dir.file("data"), "--script", file}, {}, 20);
        EXPECT_EQ(r.status, 3) << file;
        EXPECT_EQ(r.err, "guaji: 无法读取脚本 " + file + ": " + why + "\n") << file;
    }
    ::close(terminal);
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("data")));

    // A name with a line break and a byte that is no UTF-8 is quoted with escapes: the message stays one line.
    Result r = 运行游戏(dir, {"--headless", "--data-dir", dir.file("data"), "--script", dir.file("a\nb\xFF.txt")});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "guaji: 无法读取脚本 " + dir.file("a\\nb\\xff.txt") + ": No such file or directory\n");
}

TEST(GameScript, HeadlessScreenshotFailsWithAClearMessage) {
    TempDir dir;
    Result r = 运行游戏(dir, {"--headless", "--data-dir", dir.path, "--seconds", "0.2", "--screenshot", dir.file("a.png")});
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("无窗口模式不绘制画面, 无法截图 " + dir.file("a.png")), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.png")));

    // The same refusal must come when the screenshot is a script command, this time naming the
    // script line.
    writeFile(dir.file("s.txt"), "screenshot " + dir.file("b.png") + "\nquit\n");
    r = 运行游戏(dir, {"--headless", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("第 1 行 \"screenshot " + dir.file("b.png") + "\": 无窗口模式不绘制画面"), std::string::npos) << r.err;

    // With neither --seconds nor --script this run has no end, so the options themselves are
    // refused with 2 instead of failing later with 3.
    r = 运行游戏(dir, {"--headless", "--data-dir", dir.path, "--screenshot", dir.file("c.png")});
    EXPECT_EQ(r.status, 2) << "a screenshot at the end needs a run that ends";
}

/// Width and height from a PNG file's header, or zeros.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
    // A PNG starts with 8 signature bytes, with the letters PNG at 1 to 3. The first chunk has its
    // length at 8 to 11, its name IHDR at 12 to 15, the width at 16 to 19 and the height at 20 to
    // 23, so 24 bytes are needed.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
    auto be = [&](std::size_t at) {
        std::uint32_t v = 0;
        // The numbers are stored high byte first: 00 00 04 38 gives 4 × 256 + 56 = 1080. Without
        // the cast a byte above 127 could be negative and would set all the higher bits.
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be(16), be(20)};
}

TEST(GameScript, WindowRunUnderTheOffscreenDriverAnswersLikeHeadlessAndTakesScreenshots) {
    TempDir dir;
    writeFile(dir.file("s.txt"), std::string("wait 0.1\n") + kTabScript + "screenshot " + dir.file("脚本.png") + "\nquit\n");
    test_support::写入引导已完成存档(dir.path);
    // Two pictures come from one run: the script's command takes the first in mid-play, and the
    // option takes the other at the end.
    Result r = 运行游戏(dir, {"--no-loading", "--data-dir", dir.path, "--script", dir.file("s.txt"), "--screenshot", dir.file("最后.png")},
                    test_support::kOffscreen);
    if (r.err.find("没有窗口后端") != std::string::npos) GTEST_SKIP() << "this build has no window backend";
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(行(r.out), kTabOutput) << "reference coordinates are scaled to the window like the canvas";
    for (const char* name : {"脚本.png", "最后.png"}) {
        auto [w, h] = pngSize(readFile(dir.file(name)));
        EXPECT_GE(w, 270u) << name;
        EXPECT_LE(w, 1080u) << name;
        // The ratio is about 2.167. At the smallest width, 270, one pixel of height changes it by
        // about 0.004, so rounding to whole pixels stays within 0.01.
        EXPECT_NEAR(static_cast<double>(h) / w, 2340.0 / 1080.0, 0.01) << name << ": " << w << "x" << h;
    }
#if GUAJI_TESTS_HAVE_SDL
    // What was drawn: the spirit tab carries the selection highlight, the character tab no longer does.
    SDL_Surface* loaded = IMG_Load(dir.file("脚本.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on any byte order, which the
    // pixel reader below relies on. The conversion makes a new surface, so the loaded one can be
    // freed at once.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto pixel = [&](float refX, float refY) {
        float s = static_cast<float>(shot->w) / 1080.0f;
        // Layout y runs upwards and image rows run downwards, hence the flip. In a picture of 540
        // × 1170 the scale is 0.5, so (324, 40) is read at column 162, row 1170 - 1 - 20 = 1149.
        int x = static_cast<int>(refX * s), y = shot->h - 1 - static_cast<int>(refY * s);
        const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // A highlight is a strong blue that clearly beats red: (60, 120, 200) passes, while a light
    // grey (200, 200, 200) does not.
    auto isHighlight = [](std::array<int, 3> c) { return c[2] > 150 && c[2] > c[0] + 60; };
    EXPECT_TRUE(isHighlight(pixel(324, 40))) << "spirit tab";
    EXPECT_FALSE(isHighlight(pixel(108, 40))) << "character tab";
    SDL_FreeSurface(shot);
#endif

    // A screenshot that cannot be written names the system's reason.
    Result failed = 运行游戏(dir, {"--data-dir", dir.path, "--seconds", "0.1", "--screenshot", dir.file("没有/a.png")},
                         test_support::kOffscreen);
    // The folder 没有 was never made, so opening the file fails and the message must end with the
    // system's own text for that error.
    EXPECT_EQ(failed.status, 3);
    EXPECT_NE(failed.err.find("截图无法写入 " + dir.file("没有/a.png") + ": No such file or directory"), std::string::npos)
        << failed.err;
}

}  // namespace
