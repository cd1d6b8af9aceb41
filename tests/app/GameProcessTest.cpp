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
#include "support/TempDir.h"

namespace {

std::string 读文件(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Starts the game with `args`, its output going to /dev/null. Returns the child's pid.
pid_t 启动游戏(const std::vector<std::string>& args) {
    pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(GUAJI_GAME_BINARY)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execv(GUAJI_GAME_BINARY, argv.data());
        ::_exit(127);
    }
    return pid;
}

int 等待结束(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameProcess, HeadlessRunLeavesASaveThatLoadsAgainUnchanged) {
    test_support::TempDir dir;
    ASSERT_EQ(等待结束(启动游戏({"--headless", "--seconds", "5", "--seed", "1", "--data-dir", dir.path})), 0);
    std::string 文件 = 读文件(dir.file("Save.data"));
    auto 记录 = 存档文本::解码存档(文件);
    ASSERT_TRUE(记录) << 记录.错误;
    EXPECT_EQ(存档文本::编码存档(*记录.值), 文件) << "every value read back writes the same file";

    ASSERT_EQ(等待结束(启动游戏({"--headless", "--seconds", "0.5", "--data-dir", dir.path})), 0);
    auto 再读 = 存档文本::解码存档(读文件(dir.file("Save.data")));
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
        auto 记录 = 存档文本::解码存档(读文件(dir.file("Save.data")));
        EXPECT_TRUE(记录) << "round " << round << ": " << 记录.错误;
        for (auto& e : std::filesystem::directory_iterator(dir.path))
            EXPECT_EQ(e.path().filename().string().find("broken"), std::string::npos) << e.path();
    }
}

}  // namespace
