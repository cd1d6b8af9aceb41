// Runs the real game binary headless on temporary data folders.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

pid_t 启动游戏(const std::vector<std::string>& args) { return test_support::startGame(args); }
int 等待结束(pid_t pid) { return test_support::waitGame(pid); }

TEST(GameProcess, HeadlessRunLeavesASaveThatLoadsAgainUnchanged) {
    test_support::TempDir dir;
    ASSERT_EQ(等待结束(启动游戏({"--headless", "--seconds", "5", "--seed", "1", "--data-dir", dir.path})), 0);
    std::string 文件 = readFile(dir.file("Save.data"));
    auto 记录 = 存档文本::解码存档(文件);
    ASSERT_TRUE(记录) << 记录.错误;
    EXPECT_EQ(存档文本::编码存档(*记录.值), 文件) << "every value read back writes the same file";

    ASSERT_EQ(等待结束(启动游戏({"--headless", "--seconds", "0.5", "--data-dir", dir.path})), 0);
    auto 再读 = 存档文本::解码存档(readFile(dir.file("Save.data")));
    ASSERT_TRUE(再读);
    EXPECT_EQ(存档文本::写JSON(*再读.值), 存档文本::写JSON(*记录.值)) << "a second start loads the same record";
}

TEST(GameProcess, BadOptionsExitWithStatusTwoAndTouchNoSave) {
    test_support::TempDir dir;
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},           {"--seconds"},           {"--seconds", "abc"}, {"--seconds", "-1"},
        {"--seed", "x"},       {"--seed", "99999999999"}, {"--data-dir"},       {"--seconds", "nan"},
    };
    for (auto args : cases) {
        args.insert(args.begin(), {"--data-dir", dir.path});
        EXPECT_EQ(等待结束(启动游戏(args)), 2) << args.back();
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
    EXPECT_EQ(等待结束(启动游戏({"--help"})), 0);
}

TEST(GameProcess, KilledGameNeverLeavesAnUnreadableSave) {
    test_support::TempDir dir;
    // A first short run makes the save, so every kill below lands on a game that has one.
    ASSERT_EQ(等待结束(启动游戏({"--headless", "--seconds", "1", "--data-dir", dir.path})), 0);
    std::mt19937 random(99);
    for (int round = 0; round < 12; ++round) {
        pid_t pid = 启动游戏({"--headless", "--data-dir", dir.path});
        ::usleep(50000 + random() % 300000);
        ::kill(pid, SIGKILL);
        等待结束(pid);
        auto 记录 = 存档文本::解码存档(readFile(dir.file("Save.data")));
        EXPECT_TRUE(记录) << "round " << round << ": " << 记录.错误;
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
    ASSERT_EQ(lines.size(), 4u) << r.out;
    EXPECT_EQ(lines[0], "时间,关卡,通关最大关卡数,金币,BOSS当前血量,钻石,兽肉,魂晶,精魄,英雄总攻击力");
    EXPECT_EQ(lines[1].substr(0, 4), "1,1,");
    EXPECT_EQ(lines[2].substr(0, 4), "2,1,");
    EXPECT_EQ(lines[3].substr(0, 4), "3,1,");
    auto gold = [](const std::string& l) {
        std::istringstream f(l);
        std::string cell;
        for (int i = 0; i < 4; ++i) std::getline(f, cell, ',');
        return std::stod(cell);
    };
    EXPECT_GT(gold(lines[2]), gold(lines[1])) << "taps pay gold";

    for (auto bad : std::vector<std::vector<std::string>>{{"--autotap", "0"}, {"--autotap", "x"}, {"--report", "0"}}) {
        bad.insert(bad.begin(), {"--headless", "--data-dir", dir.path});
        EXPECT_EQ(runGame(dir, bad).status, 2) << bad[3] << " " << bad[4];
    }
}

}  // namespace
