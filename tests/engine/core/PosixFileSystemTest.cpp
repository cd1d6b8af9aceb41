#include "engine/core/PosixFileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#include "engine/core/SaveRecords.h"
#include "engine/core/SaveSlot.h"

namespace engine::test {
namespace {

bool accept(const std::string& bytes) { return parseRecord(bytes).has_value(); }

class PosixFileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = testing::TempDir() + "guaji-fs-XXXXXX";
        ASSERT_NE(::mkdtemp(folder_.data()), nullptr);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::vector<std::string> names() {
        std::vector<std::string> result;
        EXPECT_TRUE(fs_.listDirectory(folder_, result).ok());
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
    EXPECT_EQ(names(), (std::vector<std::string>{"Save.data", "Save.data.bak"}));

    SaveSlot reopened(fs_, path);
    const LoadReport report = reopened.load(accept);
    EXPECT_EQ(report.source, SaveSource::Main);
    EXPECT_EQ(report.bytes, makeRecord(2));
    std::string backup;
    ASSERT_TRUE(fs_.readFile(path + ".bak", backup, SIZE_MAX).ok());
    EXPECT_EQ(backup, makeRecord(1));
}

// Something that exists under the save's name but cannot be read as a file (here a folder) is moved
// aside like any broken save.
TEST_F(PosixFileSystemTest, UnreadableSaveIsMovedAside) {
    const std::string path = folder_ + "/Save.data";
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    SaveSlot slot(fs_, path, [] { return std::time_t{0}; });
    const LoadReport report = slot.load(accept);
    EXPECT_EQ(report.source, SaveSource::None);
    ASSERT_EQ(report.movedAside.size(), 1u);
    EXPECT_NE(report.problems.at(0).find("Is a directory"), std::string::npos) << report.problems.at(0);
    EXPECT_TRUE(std::filesystem::is_directory(report.movedAside[0]));
    EXPECT_TRUE(slot.commit(makeRecord(1)).ok());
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

    const IoResult result = slot.commit(makeRecord(2));
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_NE(result.message.find("No such file or directory"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(sub), std::string::npos) << result.message;
    EXPECT_TRUE(names().empty());

    ASSERT_TRUE(fs_.createDirectories(sub).ok());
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
    EXPECT_EQ(fs_.createExclusive(folder_ + "/f", handle).error, EEXIST);
    EXPECT_TRUE(fs_.exists(folder_ + "/f"));
    EXPECT_TRUE(fs_.syncDirectory(folder_).ok());
    EXPECT_EQ(fs_.remove(folder_ + "/missing").error, ENOENT);
    EXPECT_TRUE(fs_.remove(folder_ + "/f").ok());
    EXPECT_TRUE(names().empty());
    EXPECT_EQ(fs_.createDirectories(folder_ + "/f/g").error, 0);
    ASSERT_TRUE(fs_.createExclusive(folder_ + "/file", handle).ok());
    fs_.close(handle);
    EXPECT_EQ(fs_.createDirectories(folder_ + "/file/sub").error, ENOTDIR);
}

}  // namespace
}  // namespace engine::test
