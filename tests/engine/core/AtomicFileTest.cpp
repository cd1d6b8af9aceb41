#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include "support/FaultFileSystem.h"
#include "engine/core/SaveRecords.h"

namespace engine::test {
namespace {

using LostData = FaultFileSystem::LostData;
using LostNames = FaultFileSystem::LostNames;

const std::string kFolder = "/data";
const std::string kPath = "/data/Save.data";
constexpr LostData kAllData[] = {LostData::Dropped, LostData::Garbled, LostData::Kept};
constexpr LostNames kAllNames[] = {LostNames::Reverted, LostNames::Kept};

int stepsOfOneCommit(const std::string& bytes) {
    FaultFileSystem fs;
    fs.put(kPath, makeRecord(1));
    EXPECT_TRUE(AtomicFile::commit(fs, kPath, bytes).ok());
    return fs.steps();
}

// The process dies before each step of the commit (and once after the last), then the machine loses
// whatever was not flushed, in every way the model knows. The file must hold the old record or the new
// one, byte for byte; once commit has returned success, the new one.
TEST(AtomicFileTest, CrashAtAnyStepLeavesOldOrNewContent) {
    const std::string newer = makeRecord(2, 5000);
    const int steps = stepsOfOneCommit(newer);
    ASSERT_EQ(steps, 6);  // create, write, flush, close, rename, folder flush
    for (const bool hadOld : {true, false}) {
        for (const LostData data : kAllData) {
            for (const LostNames names : kAllNames) {
                for (int step = 0; step <= steps; ++step) {
                    SCOPED_TRACE("old file " + std::to_string(hadOld) + ", data " + std::to_string(int(data)) +
                                 ", names " + std::to_string(int(names)) + ", crash at step " + std::to_string(step));
                    FaultFileSystem fs;
                    fs.createDirectories(kFolder);
                    if (hadOld) fs.put(kPath, makeRecord(1));
                    fs.crashAtStep(step);
                    const bool reported = AtomicFile::commit(fs, kPath, newer).ok();
                    fs.reboot(data, names, static_cast<std::uint32_t>(step + 1));
                    const auto found = fs.contents(kPath);
                    if (reported) {
                        EXPECT_EQ(found, newer);
                    } else if (hadOld) {
                        ASSERT_TRUE(found.has_value());
                        EXPECT_TRUE(*found == makeRecord(1) || *found == newer);
                    } else {
                        EXPECT_TRUE(!found || *found == newer);
                    }
                }
            }
        }
    }
}

// The model must be able to catch a sequence that skips the data flush, or the table above proves
// nothing: the rename reaches the disk, the data does not.
TEST(AtomicFileTest, FaultModelCatchesACommitWithoutFlush) {
    FaultFileSystem fs;
    fs.put(kPath, makeRecord(1));
    FileSystem::Handle handle = -1;
    ASSERT_TRUE(fs.createExclusive(kPath + ".new", handle).ok());
    ASSERT_TRUE(fs.write(handle, makeRecord(2)).ok());
    ASSERT_TRUE(fs.close(handle).ok());
    ASSERT_TRUE(fs.rename(kPath + ".new", kPath).ok());
    ASSERT_TRUE(fs.syncDirectory(kFolder).ok());
    fs.reboot(LostData::Dropped, LostNames::Kept);
    EXPECT_EQ(fs.contents(kPath), "");
}

// An error at any step: the caller gets the system's reason, no temporary file stays behind, a failure
// before the rename leaves the old file byte for byte, and the next commit goes through.
TEST(AtomicFileTest, ErrorAtAnyStepIsReportedAndCleanedUp) {
    struct Case {
        Op op;
        bool replaced;  // whether the new content is already in place when the step fails
    };
    const Case cases[] = {{Op::CreateExclusive, false}, {Op::Write, false}, {Op::SyncData, false},
                          {Op::Close, false},          {Op::Rename, false}, {Op::SyncDirectory, true}};
    for (const Case& c : cases) {
        for (const int error : {ENOSPC, EIO, EDQUOT}) {
            for (const LostData data : kAllData) {
                for (const LostNames names : kAllNames) {
                    SCOPED_TRACE("op " + std::to_string(int(c.op)) + ", error " + std::to_string(error) +
                                 ", data " + std::to_string(int(data)) + ", names " + std::to_string(int(names)));
                    FaultFileSystem fs;
                    const std::string old = makeRecord(1);
                    fs.put(kPath, old);
                    fs.failAt(c.op, error);
                    const IoResult result = AtomicFile::commit(fs, kPath, makeRecord(2));
                    EXPECT_FALSE(result.ok());
                    EXPECT_EQ(result.error, error);
                    EXPECT_NE(result.message.find(std::generic_category().message(error)), std::string::npos)
                        << result.message;
                    EXPECT_EQ(fs.names(kFolder), std::vector<std::string>{"Save.data"});
                    EXPECT_EQ(fs.contents(kPath), c.replaced ? makeRecord(2) : old);

                    // The machine then goes down: still one of the two complete records.
                    fs.reboot(data, names);
                    const auto found = fs.contents(kPath);
                    ASSERT_TRUE(found.has_value());
                    EXPECT_TRUE(*found == old || (c.replaced && *found == makeRecord(2)));

                    EXPECT_TRUE(AtomicFile::commit(fs, kPath, makeRecord(3)).ok());
                    EXPECT_EQ(fs.contents(kPath), makeRecord(3));
                }
            }
        }
    }
}

TEST(AtomicFileTest, RecognisesOnlyItsOwnTemporaryNames) {
    EXPECT_TRUE(AtomicFile::isTemporaryOf("Save.data.tmp-0123abcd", "Save.data"));
    EXPECT_FALSE(AtomicFile::isTemporaryOf("Save.data.tmp-", "Save.data"));
    EXPECT_FALSE(AtomicFile::isTemporaryOf("Save.data.bak.tmp-0123", "Save.data"));
    EXPECT_FALSE(AtomicFile::isTemporaryOf("Save.data.broken-20260101-000000", "Save.data"));
    EXPECT_FALSE(AtomicFile::isTemporaryOf("Other.data.tmp-0123", "Save.data"));
}

}  // namespace
}  // namespace engine::test
