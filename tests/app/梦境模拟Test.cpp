// Whole dream-dungeon runs played by the real binary's simulator: repeatable by seed, every run ends,
// nothing reaches a save unless a data folder is given, and then the run spends and pays as in play.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/state/全局数据.h"
#include "game/state/存档文本.h"
#include "game/state/日期时间.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using test_support::readFile;
using test_support::TempDir;
using test_support::writeFile;

// Counts matching lines, not occurrences: a line that holds the part twice adds one. A last line
// without a newline is counted as well.
long 行数(const std::string& text, const std::string& part) {
    std::istringstream in(text);
    long n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

TEST(梦境模拟, SameSeedSameLogAndEveryRunEnds) {
    TempDir dir, 玩家;
    // Without --data-dir the player's folder (here from the environment) is never touched.
    const test_support::Environment env{{"GUAJI_DATA_DIR", 玩家.path}};
    // Each policy is run twice with identical arguments, and the whole standard output must agree,
    // so any unseeded choice in a run would show up here.
    for (const char* 策略 : {"default", "random"}) {
        SCOPED_TRACE(策略);
        const std::vector<std::string> args{"--headless", "--dungeon-run", "4", "--seed", "11", "--policy", 策略};
        auto a = test_support::runGame(dir, args, env);
        auto b = test_support::runGame(dir, args, env);
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.out, b.out);
        // Equal numbers of start and end lines show that none of the four runs broke off, and the
        // single summary line closes the batch.
        EXPECT_EQ(行数(a.out, "轮 开始: "), 4);
        EXPECT_EQ(行数(a.out, "轮 结束: "), 4);
        EXPECT_EQ(行数(a.out, "共4轮: "), 1);
        EXPECT_GT(行数(a.out, " 第1层 "), 0) << "one line per node";
        EXPECT_EQ(a.out.find("触发了"), std::string::npos) << "diagnostic lines stay on standard error";
    }
    // An empty folder is stricter than a missing save: no other file may have been created there
    // either.
    EXPECT_TRUE(std::filesystem::is_empty(玩家.path));
    // Both commands differ only in the seed, so a different log shows that the seed really reaches
    // the runs.
    auto c = test_support::runGame(dir, {"--headless", "--dungeon-run", "4", "--seed", "12"}, env);
    EXPECT_NE(c.out, test_support::runGame(dir, {"--headless", "--dungeon-run", "4", "--seed", "11"}, env).out);
}

TEST(梦境模拟, WithADataFolderEntriesAreSpentAndALockedDungeonRefuses) {
    TempDir dir;
    基础 记录 = 基础::新存档(*日期时间::从日期(2024, 3, 1, 12));
    writeFile(dir.file("Save.data"), 存档文本::编码存档(记录));
    // A locked dungeon is a normal answer and exits with 0, unlike the malformed arguments in the
    // last test, which exit with 2.
    auto 锁 = test_support::runGame(dir, {"--headless", "--dungeon-run", "2", "--seed", "3", "--data-dir", dir.path});
    EXPECT_EQ(锁.status, 0) << 锁.err;
    EXPECT_NE(锁.out.find("梦境副本尚未开放"), std::string::npos);

    记录.梦境副本是否开放 = true;
    记录.角色[0].成长值 = 150;
    记录.角色[0].副本进入次数 = 2;
    // Writes the record built in memory over the file, so the second run starts from known values
    // whatever the first one left behind.
    writeFile(dir.file("Save.data"), 存档文本::编码存档(记录));
    auto r = test_support::runGame(dir, {"--headless", "--dungeon-run", "3", "--seed", "3", "--data-dir", dir.path});
    ASSERT_EQ(r.status, 0) << r.err;
    // Three runs are asked for but the hero has 2 entries, so two start and the third is refused
    // with a message. The saved count then falls from 2 to 0.
    EXPECT_EQ(行数(r.out, "轮 开始: "), 2);
    EXPECT_NE(r.out.find("没有英雄还有副本进入次数"), std::string::npos);
    auto 读回 = 存档文本::解码存档(readFile(dir.file("Save.data")));
    ASSERT_TRUE(读回.值);
    EXPECT_EQ(读回.值->角色[0].副本进入次数, 0);
}

TEST(梦境模拟, BadRunCountsAndPoliciesAreRefused) {
    TempDir dir;
    // The faulty value comes last in each list, so args.back() names the failing case in the
    // message.
    for (const auto& args : {std::vector<std::string>{"--headless", "--dungeon-run", "0"},
                             std::vector<std::string>{"--headless", "--dungeon-run", "x"},
                             std::vector<std::string>{"--headless", "--dungeon-run", "2", "--policy", "greedy"}}) {
        auto r = test_support::runGame(dir, args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
