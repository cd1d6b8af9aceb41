#include "engine/core/PosixFileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/FolderLock.h"
#include "engine/core/SaveRecords.h"
#include "engine/core/SaveSlot.h"

namespace engine::test {
namespace {

// Lets a slot accept a save only if the whole record parses, so damaged bytes are turned down.
bool accept(const std::string& bytes) { return parseRecord(bytes).has_value(); }

class PosixFileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so folder_ holds the real name
        // afterwards.
        folder_ = testing::TempDir() + "guaji-fs-XXXXXX";
        ASSERT_NE(::mkdtemp(folder_.data()), nullptr);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::vector<std::string> names() {
        std::vector<std::string> result;
        EXPECT_TRUE(fs_.listDirectory(folder_, result).ok());
        // Directory listings come in no fixed order, so they are sorted before being compared.
        std::sort(result.begin(), result.end());
        return result;
    }

    PosixFileSystem fs_;
    std::string folder_;
};

TEST_F(PosixFileSystemTest, SaveSlotRoundTripOnDisk) {
    const std::string path = folder_ + "/Save.data";
    SaveSlot slot(fs_, path);
    EXPECT_EQ(slot.load(accept).source, SaveSource::None);
    ASSERT_TRUE(slot.commit(makeRecord(1)).ok());
    ASSERT_TRUE(slot.commit(makeRecord(2)).ok());
    // The second commit kept record 1 as the backup, and no temporary file stayed behind.
    EXPECT_EQ(names(), (std::vector<std::string>{"Save.data", "Save.data.bak"}));

    // A second slot on the same path stands for a restart: it knows only what is on disk.
    SaveSlot reopened(fs_, path);
    const LoadReport report = reopened.load(accept);
    EXPECT_EQ(report.source, SaveSource::Main);
    EXPECT_EQ(report.bytes, makeRecord(2));
    std::string backup;
    ASSERT_TRUE(fs_.readFile(path + ".bak", backup, SIZE_MAX).ok());
    EXPECT_EQ(backup, makeRecord(1));
}

// A backup that is another name of the save itself (two copies of the game once wrote it that way): the
// rename of the second name over it does nothing, and the second name must not stay behind.
TEST_F(PosixFileSystemTest, CommitLeavesNoTemporaryWhenTheBackupIsTheSaveItself) {
    const std::string path = folder_ + "/Save.data";
    {
        SaveSlot slot(fs_, path);
        slot.load(accept);
        ASSERT_TRUE(slot.commit(makeRecord(1)).ok());
    }
    ASSERT_EQ(::link(path.c_str(), (path + ".bak").c_str()), 0);
    SaveSlot slot(fs_, path);
    ASSERT_EQ(slot.load(accept).source, SaveSource::Main);
    for (int n = 2; n < 5; ++n) ASSERT_TRUE(slot.commit(makeRecord(n)).ok());
    EXPECT_EQ(names(), (std::vector<std::string>{"Save.data", "Save.data.bak"}));
}

// The folder lock: a second lock on the same file is refused as busy while the first is held (also
// within one process), and taken once the first is gone; the lock file is made when missing.
TEST_F(PosixFileSystemTest, FolderLockIsExclusiveUntilReleased) {
    const std::string path = folder_ + "/game.lock";
    {
        FolderLock first(fs_, path);
        ASSERT_TRUE(first.held()) << first.result().message;
        FolderLock second(fs_, path);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.busy()) << second.result().message;
    }
    FolderLock again(fs_, path);
    EXPECT_TRUE(again.held());
    FolderLock nowhere(fs_, folder_ + "/missing/game.lock");
    EXPECT_FALSE(nowhere.held());
    EXPECT_FALSE(nowhere.busy());
    EXPECT_EQ(nowhere.result().error, ENOENT);
}

// Something that exists under the save's name but cannot be read as a file (here a folder) is moved
// aside like any broken save.
TEST_F(PosixFileSystemTest, UnreadableSaveIsMovedAside) {
    const std::string path = folder_ + "/Save.data";
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    // The slot takes its time from this function, fixed at zero so that the run does not depend on
    // the real clock.
    SaveSlot slot(fs_, path, [] { return std::time_t{0}; });
    const LoadReport report = slot.load(accept);
    EXPECT_EQ(report.source, SaveSource::None);
    ASSERT_EQ(report.movedAside.size(), 1u);
    EXPECT_NE(report.problems.at(0).find("Is a directory"), std::string::npos) << report.problems.at(0);
    EXPECT_TRUE(std::filesystem::is_directory(report.movedAside[0]));
    // This works only because the folder was moved: a file cannot be renamed onto a directory.
    EXPECT_TRUE(slot.commit(makeRecord(1)).ok());
}

// Only a regular file is read, and never more than the limit: a FIFO used to block the start for
// ever, a link to /dev/zero read until memory ran out, and a sparse 2 GB file took gigabytes.
TEST_F(PosixFileSystemTest, OnlyRegularFilesWithinTheLimitAreRead) {
    const std::string fifo = folder_ + "/fifo", zero = folder_ + "/zero", sparse = folder_ + "/sparse";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    const int fd = ::open(sparse.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // Sets the length to 2 GiB without writing data. off_t{2} matters, because 2 << 30 does not
    // fit a 32-bit int.
    ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
    ::close(fd);
    struct Case {
        std::string path;
        int error;
        std::string message;
    };
    // The link is followed, so it is judged by the device behind it. A folder gets EISDIR instead
    // of the general EINVAL.
    for (const Case& c : {Case{fifo, EINVAL, "read " + fifo + ": not a regular file"},
                          Case{zero, EINVAL, "read " + zero + ": not a regular file"},
                          Case{folder_, EISDIR, "read " + folder_ + ": Is a directory"},
                          Case{sparse, EFBIG, "read " + sparse + ": larger than the limit of 1000 bytes"}}) {
        // Filled beforehand to show that a failed read empties the buffer instead of leaving old
        // bytes in it.
        std::string bytes = "old";
        const IoResult r = fs_.readFile(c.path, bytes, 1000);
        EXPECT_EQ(r.error, c.error) << c.path;
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(bytes.empty());
    }
    std::string bytes;
    // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999.
    ASSERT_TRUE(AtomicFile::commit(fs_, folder_ + "/small", std::string(1000, 'x')).ok());
    EXPECT_TRUE(fs_.readFile(folder_ + "/small", bytes, 1000).ok());
    EXPECT_EQ(bytes.size(), 1000u);
    EXPECT_EQ(fs_.readFile(folder_ + "/small", bytes, 999).error, EFBIG);
}

TEST_F(PosixFileSystemTest, RemovedFolderFailsWithTheSystemReason) {
    const std::string sub = folder_ + "/a/b";
    ASSERT_TRUE(fs_.createDirectories(sub).ok());
    ASSERT_TRUE(fs_.createDirectories(sub).ok());  // already there
    const std::string path = sub + "/Save.data";
    SaveSlot slot(fs_, path);
    slot.load(accept);
    ASSERT_TRUE(slot.commit(makeRecord(1)).ok());
    std::filesystem::remove_all(folder_ + "/a");

    // commit does not recreate a missing folder; it reports ENOENT with the path, and the listing
    // below shows that "a" has not come back.
    const IoResult result = slot.commit(makeRecord(2));
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_NE(result.message.find("No such file or directory"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(sub), std::string::npos) << result.message;
    EXPECT_TRUE(names().empty());

    ASSERT_TRUE(fs_.createDirectories(sub).ok());
    // The same slot object is used again, so a failed commit must not leave it stuck.
    EXPECT_TRUE(slot.commit(makeRecord(3)).ok());
    std::string bytes;
    ASSERT_TRUE(fs_.readFile(path, bytes, SIZE_MAX).ok());
    EXPECT_EQ(bytes, makeRecord(3));
}

TEST_F(PosixFileSystemTest, BasicOperationsReportErrno) {
    std::string bytes = "left over";
    EXPECT_EQ(fs_.readFile(folder_ + "/missing", bytes, SIZE_MAX).error, ENOENT);
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(fs_.exists(folder_ + "/missing"));
    FileSystem::Handle handle = -1;
    ASSERT_TRUE(fs_.createExclusive(folder_ + "/f", handle).ok());
    EXPECT_TRUE(fs_.write(handle, "abc").ok());
    EXPECT_TRUE(fs_.syncData(handle).ok());
    EXPECT_TRUE(fs_.close(handle).ok());
    // The name is taken even though the first handle is closed: exclusive creation refuses an
    // existing file.
    EXPECT_EQ(fs_.createExclusive(folder_ + "/f", handle).error, EEXIST);
    EXPECT_TRUE(fs_.exists(folder_ + "/f"));
    EXPECT_TRUE(fs_.syncDirectory(folder_).ok());
    EXPECT_EQ(fs_.remove(folder_ + "/missing").error, ENOENT);
    EXPECT_TRUE(fs_.remove(folder_ + "/f").ok());
    EXPECT_TRUE(names().empty());
    // "f" was removed above, so the name is free for a folder, and one call makes both levels.
    EXPECT_EQ(fs_.createDirectories(folder_ + "/f/g").error, 0);
    ASSERT_TRUE(fs_.createExclusive(folder_ + "/file", handle).ok());
    fs_.close(handle);
    // "file" is a regular file and cannot have children, so the failure is ENOTDIR rather than
    // ENOENT.
    EXPECT_EQ(fs_.createDirectories(folder_ + "/file/sub").error, ENOTDIR);
}

}  // namespace
}  // namespace engine::test
