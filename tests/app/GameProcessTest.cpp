// Runs the real game binary headless on temporary data folders.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/存档文本.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using test_support::readFile;
using test_support::runGame;
using test_support::writeFile;

// The tests start the game as a child process on a temporary folder and judge it by its exit
// status, its output and the files it leaves. 启动游戏 with 等待结束 gives only a process and its status,
// while runGame also hands back standard output and standard error. Saves are decoded in the test
// process with 存档文本, the same code that encodes them for comparison. The expected statuses are 0
// for a normal end, 2 for refused options or folders and 1 for a missing display.
pid_t 启动游戏(const std::vector<std::string>& args) { return test_support::startGame(args); }
int 等待结束(pid_t pid) { return test_support::waitGame(pid); }

TEST(GameProcess, HeadlessRunLeavesASaveThatLoadsAgainUnchanged) {
    test_support::TempDir dir;
    ASSERT_EQ(等待结束(启动游戏({"--headless", "--seconds", "5", "--seed", "1", "--data-dir", dir.path})), 0);
    std::string 文件 = readFile(dir.file("Save.data"));
    auto 记录 = 存档文本::解码存档(文件);
    ASSERT_TRUE(记录) << 记录.错误;
    // Encoding the decoded record must give the same bytes, so a field that was dropped or rounded
    // on the way in would show up here.
    EXPECT_EQ(存档文本::编码存档(*记录.值), 文件) << "every value read back writes the same file";

    ASSERT_EQ(等待结束(启动游戏({"--headless", "--seconds", "0.5", "--data-dir", dir.path})), 0);
    auto 再读 = 存档文本::解码存档(readFile(dir.file("Save.data")));
    ASSERT_TRUE(再读);
    // The whole JSON texts are compared, so the half-second run may not change a single field of
    // the record.
    EXPECT_EQ(存档文本::写JSON(*再读.值), 存档文本::写JSON(*记录.值)) << "a second start loads the same record";
}

TEST(GameProcess, BadOptionsExitWithStatusTwoAndTouchNoSave) {
    test_support::TempDir dir;
    test_support::TempDir other;
    writeFile(other.file("普通文件"), "not a folder");
    // 300 bytes is more than the 255 that common Linux file systems allow for one name, so no
    // folder of this name can be made.
    const std::string 太长(300, 'a');
    // 99999999999 is above 4294967295, the largest 32-bit unsigned value. 1e-7 s is a tenth of a
    // microsecond, less than one tick. 1e13 s is 1e19 microseconds, beyond the signed 64-bit limit
    // of about 9.2e18.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},           {"--seconds"},           {"--seconds", "abc"}, {"--seconds", "-1"},
        {"--seed", "x"},       {"--seed", "99999999999"}, {"--data-dir"},       {"--seconds", "nan"},
        // Lengths the microsecond clock cannot count: the run would never end.
        {"--seconds", "1e-7"}, {"--seconds", "1e13"},   {"--report", "1e300"},
        // Folders that cannot hold a save (the last two used to hang the start at full speed).
        {"--data-dir", other.file("普通文件")}, {"--data-dir", other.file(太长)},
        {"--data-dir", other.file(太长 + "/存档")},
        {"--ad-fail", "sometimes"},
        {"--loading", "--no-loading"}, {"--announce", "localhost"}, {"--announce", "127.0.0.1:0"}, {"--announce"},
    };
    // Each case is taken by copy because the common options are inserted in front of it. A case
    // with its own --data-dir therefore gives that option twice, and the later, bad folder must
    // still be refused.
    for (auto args : cases) {
        args.insert(args.begin(), {"--headless", "--data-dir", dir.path});
        // The wait is bounded, so a case that is wrongly accepted and runs on becomes a failure
        // instead of blocking the suite.
        EXPECT_EQ(test_support::waitGameFor(启动游戏(args), 20), 2) << args.back();
    }
    // One check after the loop is enough: a file left by any of the cases would still be in the
    // shared folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
    EXPECT_EQ(等待结束(启动游戏({"--help"})), 0);
}

// Root may enter any folder, so the mode alone cannot stop it.
TEST(GameProcess, FolderThatCannotBeSearchedIsRefusedAtOnce) {
    if (::geteuid() == 0) GTEST_SKIP() << "root searches every folder";
    test_support::TempDir dir;
    std::filesystem::create_directory(dir.file("data"));
    writeFile(dir.file("data/Save.data"), "x");
    // Read and write without execute lets the names be listed, but nothing inside the folder can
    // be opened.
    std::filesystem::permissions(dir.file("data"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    auto r = runGame(dir, {"--headless", "--seconds", "1", "--data-dir", dir.file("data")}, {}, 20);
    // The rights come back before the checks, since the last one reads Save.data through this
    // folder.
    std::filesystem::permissions(dir.file("data"), std::filesystem::perms::owner_all);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("存档目录 " + dir.file("data") + " 不可用"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(dir.file("data/Save.data")), "x");
}

// A missing data folder is made with its missing parents before the game starts; one that cannot be made
// stops the start with status 2 and the reason, instead of a session that never saves.
TEST(GameProcess, MissingDataFolderIsMadeOrRefusedBeforeTheGameStarts) {
    test_support::TempDir dir;
    auto r = runGame(dir, {"--headless", "--seconds", "1", "--data-dir", dir.file("新/的/存档")}, {}, 60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(存档文本::解码存档(readFile(dir.file("新/的/存档/Save.data"))));

    std::filesystem::create_symlink(dir.file("不在"), dir.file("断链"));
    // Root writes into any folder of mode 0555; sysfs refuses every new folder, root's too.
    std::string 只读下 = dir.file("只读/存档");
    if (::geteuid() == 0) {
        只读下 = "/sys/guaji-存档";
    } else {
        std::filesystem::create_directory(dir.file("只读"));
        std::filesystem::permissions(dir.file("只读"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    const std::pair<std::string, std::string> cases[] = {
        {"/proc/nope/guaji", "存档目录 /proc/nope/guaji 无法建立: create folder /proc/nope: No such file or directory"},
        {dir.file("断链"), "存档目录 " + dir.file("断链") + " 无法建立: 它是指向不存在之处的链接"},
        {只读下, "存档目录 " + 只读下 + " 无法建立: create folder " + 只读下 + ": "},
    };
    for (const auto& [folder, message] : cases) {
        r = runGame(dir, {"--headless", "--seconds", "1", "--data-dir", folder}, {}, 20);
        EXPECT_EQ(r.status, 2) << folder;
        EXPECT_EQ(r.err.rfind("guaji: " + message, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    std::error_code 没有也行;  // root made no such folder
    std::filesystem::permissions(dir.file("只读"), std::filesystem::perms::owner_all, 没有也行);
    EXPECT_FALSE(std::filesystem::exists(dir.file("不在")));
}

TEST(GameProcess, ListingTheScreenWritesNothing) {
    test_support::TempDir dir;
    auto r = runGame(dir, {"--list-objects", "--data-dir", dir.file("data")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Canvas/提示/文本"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("data"))) << "not even the folder is made";

    // A save that cannot be read is neither moved aside nor replaced by a new game, and a stray temporary
    // stays where it is.
    std::filesystem::create_directory(dir.file("data"));
    writeFile(dir.file("data/Save.data"), "garbage");
    writeFile(dir.file("data/Save.data.tmp-0000000000000001"), "half");
    r = runGame(dir, {"--list-objects", "--data-dir", dir.file("data")});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> 文件;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("data"))) 文件.push_back(e.path().filename());
    // directory_iterator gives entries in no fixed order, so the names are sorted before they are
    // compared with a list.
    std::sort(文件.begin(), 文件.end());
    EXPECT_EQ(文件, (std::vector<std::string>{"Save.data", "Save.data.tmp-0000000000000001"}));
    EXPECT_EQ(readFile(dir.file("data/Save.data")), "garbage");
}

// With no display at all SDL falls back on a driver that shows nothing; the game must not play unseen.
TEST(GameProcess, WindowWithoutADisplaySaysSoAndExitsOne) {
    test_support::TempDir dir;
    // The dummy audio driver needs no sound device, so a failure can be put down to the display
    // alone.
    const test_support::Environment 无显示 = {
        {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", "dummy"}};
    auto r = runGame(dir, {"--seconds", "1", "--data-dir", dir.file("data")}, 无显示, 20);
    // Whether the binary has a window backend is known only from its own message, so the test must
    // run it before it can skip.
    if (r.err.find("没有窗口后端") != std::string::npos) GTEST_SKIP() << "this build has no window backend";
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("没有可用的显示器"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST(GameProcess, KilledGameNeverLeavesAnUnreadableSave) {
    test_support::TempDir dir;
    // A first short run makes the save, so every kill below lands on a game that has one.
    ASSERT_EQ(等待结束(启动游戏({"--headless", "--seconds", "1", "--data-dir", dir.path})), 0);
    // The fixed seed repeats the same delays on each run of the test: 50000 plus 0 to 299999
    // microseconds, so 50 to just under 350 ms. The point in the game where a kill lands still
    // depends on the machine's speed.
    std::mt19937 random(99);
    for (int round = 0; round < 12; ++round) {
        // No --seconds is given, so the game plays until it is killed. The rounds share one
        // folder, and each start loads what the previous kill left behind.
        pid_t pid = 启动游戏({"--headless", "--data-dir", dir.path});
        ::usleep(50000 + random() % 300000);
        ::kill(pid, SIGKILL);
        // The process must be gone before its file is read. Its status is ignored, because death
        // by signal is the expected end.
        等待结束(pid);
        auto 记录 = 存档文本::解码存档(readFile(dir.file("Save.data")));
        EXPECT_TRUE(记录) << "round " << round << ": " << 记录.错误;
        // A file set aside would mean that a start found the save unreadable, even if a good one
        // has replaced it since.
        for (auto& e : std::filesystem::directory_iterator(dir.path))
            EXPECT_EQ(e.path().filename().string().find("broken"), std::string::npos) << e.path();
    }
}

TEST(GameProcess, AutotapAndReportPlayHeadless) {
    test_support::TempDir dir;
    auto r = runGame(dir, {"--headless", "--data-dir", dir.path, "--seconds", "3", "--autotap", "8", "--report", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // One heading and one row for each of the three seconds, as --report 1 asks.
    ASSERT_EQ(lines.size(), 4u) << r.out;
    EXPECT_EQ(lines[0], "时间,关卡,通关最大关卡数,金币,BOSS当前血量,钻石,兽肉,魂晶,精魄,英雄总攻击力");
    // The first four characters are the time and 关卡: "1,1," is second 1 at level 1.
    EXPECT_EQ(lines[1].substr(0, 4), "1,1,");
    EXPECT_EQ(lines[2].substr(0, 4), "2,1,");
    EXPECT_EQ(lines[3].substr(0, 4), "3,1,");
    // Gold is the fourth column, so four cells are read into the same string and the last one
    // stays: from "1,1,1,25,..." it returns 25.
    auto gold = [](const std::string& l) {
        std::istringstream f(l);
        std::string cell;
        for (int i = 0; i < 4; ++i) std::getline(f, cell, ',');
        return std::stod(cell);
    };
    EXPECT_GT(gold(lines[2]), gold(lines[1])) << "taps pay gold";

    for (auto bad : std::vector<std::vector<std::string>>{{"--autotap", "0"}, {"--autotap", "x"}, {"--report", "0"}}) {
        bad.insert(bad.begin(), {"--headless", "--data-dir", dir.path});
        // After the three inserted arguments, index 3 is the option under test and index 4 its
        // value.
        EXPECT_EQ(runGame(dir, bad).status, 2) << bad[3] << " " << bad[4];
    }
}

// A headless run that no script drives skips what only the screen shows; it must play exactly as a
// run that a script watches: the same report lines and the same save (but for the wall-clock times).
TEST(GameProcess, RunThatNobodyWatchesPlaysAsAWatchedOne) {
    test_support::TempDir dir;
    writeFile(dir.file("看着.txt"), "wait 1\n");
    std::string 报告[2], 存档[2];
    for (int 看 = 0; 看 < 2; ++看) {
        const std::string data = dir.file(看 ? "看着" : "没人看");
        std::vector<std::string> args = {"--headless", "--seed", "7", "--seconds", "1800", "--autotap", "8",
                                         "--report", "300", "--data-dir", data};
        if (看) args.insert(args.end(), {"--script", dir.file("看着.txt")});
        const auto r = runGame(dir, args);
        ASSERT_EQ(r.status, 0) << r.err;
        报告[看] = r.out;
        auto 记录 = 存档文本::解码存档(readFile(data + "/Save.data"));
        ASSERT_TRUE(记录) << 记录.错误;
        记录.值->存档时间 = 记录.值->广告时间 = 记录.值->离线奖励获取时间 = 日期时间{};
        存档[看] = 存档文本::写JSON(*记录.值);
    }
    EXPECT_EQ(std::count(报告[0].begin(), 报告[0].end(), '\n'), 7) << 报告[0];
    EXPECT_EQ(报告[0], 报告[1]);
    EXPECT_EQ(存档[0], 存档[1]);
}

}  // namespace
