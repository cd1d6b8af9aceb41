// A writer process killed with SIGKILL at random moments, over and over, through the real file layer.
#include "engine/core/SaveSlot.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/PosixFileSystem.h"
#include "engine/core/SaveRecords.h"

namespace engine::test {
namespace {

bool accept(const std::string& bytes) { return parseRecord(bytes).has_value(); }

// The child loads like the game does, then commits ever newer records of varying size until killed.
[[noreturn]] void writeUntilKilled(const std::string& path) {
    PosixFileSystem fs;
    SaveSlot slot(fs, path);
    const LoadReport report = slot.load(accept);
    std::uint64_t generation = report.source == SaveSource::None ? 0 : parseRecord(report.bytes).value_or(0);
    for (;;) {
        ++generation;
        slot.commit(makeRecord(generation, 500 + generation * 7919 % 40000));
    }
}

TEST(SaveSlotKillTest, KilledWriterAlwaysLeavesACompleteRecord) {
    std::string folder = testing::TempDir() + "guaji-kill-XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/Save.data";
    PosixFileSystem fs;
    std::mt19937 random(20240611);
    std::uint64_t newestSeen = 0;
    int killedWithTemporary = 0;

    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeUntilKilled(path);
        // A slow processor (an emulated one) may not reach its first save within the random delay: from
        // the second round on, until a save has been seen, the delay starts once the child has made one.
        for (int waited = 0; round > 0 && newestSeen == 0 && waited < 10000 && !std::filesystem::exists(path); ++waited)
            ::usleep(1000);
        ::usleep(static_cast<useconds_t>(random() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        SaveSlot slot(fs, path);
        killedWithTemporary += slot.removedTemporaries().empty() ? 0 : 1;
        const LoadReport report = slot.load(accept);
        EXPECT_TRUE(report.movedAside.empty()) << report.problems.front();
        std::vector<std::string> names;
        ASSERT_TRUE(fs.listDirectory(folder, names).ok());
        for (const std::string& name : names) EXPECT_TRUE(name == "Save.data" || name == "Save.data.bak") << name;
        if (newestSeen == 0 && report.source == SaveSource::None) continue;  // killed before the first save
        ASSERT_EQ(report.source, SaveSource::Main);
        const std::uint64_t generation = parseRecord(report.bytes).value_or(0);
        EXPECT_GE(generation, newestSeen);  // what was once on disk never goes back
        newestSeen = generation;
    }
    EXPECT_GT(newestSeen, 0u);
    RecordProperty("killed_mid_write", killedWithTemporary);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine::test
