// One game per data folder, on the real binary: a second copy on a folder in use says so in one line and
// exits 1 without touching a file, while the first plays on and saves; looking (--list-objects, savetool)
// stays allowed beside it; a kill -9 leaves the folder free for the next start.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "game/state/存档文本.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::readFile;

/// Every entry of the folder with its size and time of last change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> 目录快照(const std::string& 目录) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> 快照;
    for (const auto& e : fs::recursive_directory_iterator(目录))
        快照[e.path().string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
    return 快照;
}

/// Waits (at most 30 s) until the save exists and reads.
bool 等存档(const std::string& 目录) {
    for (int i = 0; i < 3000; ++i) {
        if (存档文本::解码存档(readFile(目录 + "/Save.data"))) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

/// Waits until every thread of `pid` has stopped (a SIGSTOP takes effect a moment after it is sent).
void 等停下(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (int i = 0; i < 2000; ++i) {
        bool all = true;
        for (const auto& t : fs::directory_iterator(tasks)) {
            const std::string stat = readFile(t.path().string() + "/stat");
            const auto close = stat.rfind(')');
            all = all && close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'T';
        }
        if (all) return;
        std::this_thread::sleep_for(5ms);
    }
}

/// Kills the game when the test leaves early.
struct 结束游戏 {
    pid_t pid;
    ~结束游戏() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        test_support::waitGame(pid);
    }
};

TEST(数据文件夹锁, 第二个游戏说明后退出且不碰文件_第一个照常保存) {
    test_support::TempDir dir;
    const std::string data = dir.file("data");
    const pid_t first = test_support::startGame({"--headless", "--seconds", "100000000", "--data-dir", data});
    结束游戏 守卫{first};
    ASSERT_TRUE(等存档(data));
    // The first copy is held still while the second runs, so that anything that changes in the folder is
    // the second one's doing.
    ::kill(first, SIGSTOP);
    等停下(first);
    const auto 之前 = 目录快照(data);
    const std::string 存档内容 = readFile(data + "/Save.data");
    const auto second = test_support::runGame(dir, {"--headless", "--seconds", "5", "--data-dir", data});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err, "guaji: 游戏已在运行，数据文件夹被占用：" + data + "\n");
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(目录快照(data), 之前);
    ::kill(first, SIGCONT);

    // Looking stays allowed beside the running game.
    const auto 列表 = test_support::runGame(dir, {"--list-objects", "--data-dir", data});
    EXPECT_EQ(列表.status, 0) << 列表.err;
    EXPECT_NE(列表.out.find("Canvas/设置按钮"), std::string::npos);
#ifdef GUAJI_SAVETOOL_BINARY
    EXPECT_EQ(std::system((std::string(GUAJI_SAVETOOL_BINARY) + " decode " + data + "/Save.data " + dir.file("s.json") +
                           " 2>/dev/null").c_str()),
              0);
#endif

    // The first plays on and saves.
    bool 又存了 = false;
    for (int i = 0; i < 500 && !又存了; ++i) {
        std::this_thread::sleep_for(10ms);
        又存了 = readFile(data + "/Save.data") != 存档内容;
    }
    EXPECT_TRUE(又存了) << "the running game kept saving";
    ASSERT_TRUE(存档文本::解码存档(readFile(data + "/Save.data")));

    // Killed hard, it leaves the lock file, not the lock: the next start plays.
    ::kill(first, SIGKILL);
    EXPECT_EQ(test_support::waitGame(first), -1);
    守卫.pid = 0;
    EXPECT_TRUE(fs::exists(data + "/guaji.lock"));
    const auto next = test_support::runGame(dir, {"--headless", "--seconds", "2", "--data-dir", data});
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.err.find("游戏已在运行"), std::string::npos) << next.err;
}

}  // namespace
