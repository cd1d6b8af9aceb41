#include "engine/core/SaveSlot.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "support/FaultFileSystem.h"
#include "engine/core/SaveRecords.h"

namespace engine::test {
namespace {

using LostData = FaultFileSystem::LostData;
using LostNames = FaultFileSystem::LostNames;

const std::string kFolder = "/data";
const std::string kPath = "/data/Save.data";
const std::string kBackup = "/data/Save.data.bak";
constexpr std::time_t kNow = 1767322245;  // names broken files in these tests

bool accept(const std::string& bytes) { return parseRecord(bytes).has_value(); }

std::string stamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

SaveSlot openSlot(FaultFileSystem& fs) { return SaveSlot(fs, kPath, [] { return kNow; }); }

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ = Debug::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Debug::setSink(std::move(previous_)); }
    std::vector<std::string> lines;

private:
    Debug::Sink previous_;
};

// The whole slot commit (the new record's temporary file, the old save linked into the backup's place,
// the rename over the save, the folder flush; or, without links, the backup written as a copy first)
// is cut at every step and the machine loses what was not flushed. The next start must load a complete
// record from the save itself: the old one or the new one. Stray temporaries are gone after opening,
// and the backup, if any, is complete too: after a commit that reported success it is the previous
// record.
TEST(SaveSlotTest, CrashAtAnyStepOfACommitLoadsOldOrNew) {
    struct Scenario {
        const char* name;
        bool established;  // a save and an older backup exist; otherwise this is a new game's first save
        bool links;        // the storage has hard links
    };
    for (const Scenario scenario : {Scenario{"established", true, true}, Scenario{"first save", false, true},
                                    Scenario{"established, no links", true, false}}) {
        const auto prepare = [&](FaultFileSystem& fs) {
            fs.createDirectories(kFolder);
            if (scenario.established) {
                fs.put(kPath, makeRecord(1));
                fs.put(kBackup, makeRecord(0));
            }
        };
        const auto noLinks = [&](FaultFileSystem& fs) {
            if (!scenario.links) fs.failAt(Op::Link, EPERM, 0, true);
        };
        int steps = 0;
        {
            FaultFileSystem fs;
            prepare(fs);
            SaveSlot slot = openSlot(fs);
            slot.load(accept);
            noLinks(fs);
            const int before = fs.steps();
            ASSERT_TRUE(slot.commit(makeRecord(2, 3000)).ok());
            steps = fs.steps() - before;
        }
        for (const LostData data : {LostData::Dropped, LostData::Garbled, LostData::Kept}) {
            for (const LostNames names : {LostNames::Reverted, LostNames::Kept}) {
                for (int step = 0; step <= steps; ++step) {
                    SCOPED_TRACE(std::string(scenario.name) + ", data " + std::to_string(int(data)) + ", names " +
                                 std::to_string(int(names)) + ", crash at step " + std::to_string(step));
                    FaultFileSystem fs;
                    prepare(fs);
                    bool reported = false;
                    {
                        SaveSlot slot = openSlot(fs);
                        slot.load(accept);
                        noLinks(fs);
                        fs.crashAtStep(step);
                        LogCapture quiet;
                        reported = slot.commit(makeRecord(2, 3000)).ok();
                    }
                    fs.reboot(data, names, static_cast<std::uint32_t>(step * 31 + 7));

                    SaveSlot slot = openSlot(fs);
                    const LoadReport report = slot.load(accept);
                    EXPECT_TRUE(report.movedAside.empty());
                    const auto generation = parseRecord(report.bytes);
                    if (reported) {
                        EXPECT_EQ(generation, 2u);
                    } else if (scenario.established) {
                        EXPECT_EQ(report.source, SaveSource::Main);
                        EXPECT_TRUE(generation == 1u || generation == 2u);
                    } else {
                        EXPECT_TRUE(report.source == SaveSource::None || generation == 2u);
                    }
                    for (const std::string& name : fs.names(kFolder))
                        EXPECT_TRUE(name == "Save.data" || name == "Save.data.bak") << name;
                    if (const auto backup = fs.contents(kBackup)) {
                        EXPECT_TRUE(accept(*backup));
                        if (reported && scenario.established) {
                            EXPECT_EQ(parseRecord(*backup), 1u) << "the previous good copy";
                        }
                    }
                }
            }
        }
    }
}

// An error at any step of the commit keeps the save as it was, leaves no temporary file, names the
// system's reason, and the next commit goes through. The steps: the new record's temporary file
// (create, write, flush, close), the old save's second name renamed over the backup (rename 0),
// the temporary renamed over the save (rename 1), the folder flush.
TEST(SaveSlotTest, FailedCommitKeepsTheSaveAndIsRetried) {
    const std::pair<Op, int> steps[] = {{Op::CreateExclusive, 0}, {Op::Write, 0},  {Op::SyncData, 0},
                                        {Op::Close, 0},           {Op::Rename, 0},
                                        {Op::Rename, 1},          {Op::SyncDirectory, 0}};
    for (const auto& [op, occurrence] : steps) {
        {
            SCOPED_TRACE("op " + std::to_string(int(op)) + ", occurrence " + std::to_string(occurrence));
            FaultFileSystem fs;
            fs.put(kPath, makeRecord(1));
            SaveSlot slot = openSlot(fs);
            ASSERT_EQ(slot.load(accept).source, SaveSource::Main);
            fs.failAt(op, ENOSPC, occurrence);
            LogCapture quiet;
            const IoResult result = slot.commit(makeRecord(2));
            EXPECT_FALSE(result.ok());
            EXPECT_NE(result.message.find("No space left on device"), std::string::npos) << result.message;
            const bool saveReplaced = op == Op::SyncDirectory;
            EXPECT_EQ(fs.contents(kPath), makeRecord(saveReplaced ? 2 : 1));
            const auto backup = fs.contents(kBackup);
            EXPECT_TRUE(!backup || *backup == makeRecord(1));
            for (const std::string& name : fs.names(kFolder))
                EXPECT_TRUE(name == "Save.data" || name == "Save.data.bak") << name;

            ASSERT_TRUE(slot.commit(makeRecord(3)).ok());
            EXPECT_EQ(fs.contents(kPath), makeRecord(3));
            EXPECT_TRUE(accept(*fs.contents(kBackup)));
        }
    }
}

// A periodic save costs one data flush and one folder flush: the old save becomes the backup by a link
// and a rename, not by being written again. The same bytes again cost nothing. Storage without links
// writes the backup as a copy (two flushes more).
TEST(SaveSlotTest, CommitFlushesOnceForDataAndOnceForTheFolder) {
    FaultFileSystem fs;
    fs.put(kPath, makeRecord(1));
    fs.put(kBackup, makeRecord(0));
    SaveSlot slot = openSlot(fs);
    ASSERT_EQ(slot.load(accept).source, SaveSource::Main);
    std::map<Op, int> counted;
    fs.setBeforeOp([&](Op op) { ++counted[op]; });
    const auto commit = [&](const std::string& bytes) {
        counted.clear();
        const int before = fs.steps();
        EXPECT_TRUE(slot.commit(bytes).ok());
        return fs.steps() - before;
    };
    for (std::uint32_t generation : {2u, 3u}) {
        commit(makeRecord(generation));
        EXPECT_EQ(counted[Op::SyncData], 1) << generation;
        EXPECT_EQ(counted[Op::SyncDirectory], 1) << generation;
        EXPECT_EQ(counted[Op::Write], 1) << "the backup is not written again";
        EXPECT_EQ(fs.contents(kPath), makeRecord(generation));
        EXPECT_EQ(fs.contents(kBackup), makeRecord(generation - 1));
    }
    EXPECT_EQ(commit(makeRecord(3)), 0) << "the bytes on disk already";
    EXPECT_TRUE(counted.empty());

    fs.failAt(Op::Link, EPERM, 0, true);
    commit(makeRecord(4));
    EXPECT_EQ(counted[Op::SyncData], 2);
    EXPECT_EQ(counted[Op::SyncDirectory], 2);
    EXPECT_EQ(fs.contents(kPath), makeRecord(4));
    EXPECT_EQ(fs.contents(kBackup), makeRecord(3));
    EXPECT_EQ(fs.names(kFolder), (std::vector<std::string>{"Save.data", "Save.data.bak"}));
}

// What load finds and does for each state of the two files.
TEST(SaveSlotTest, LoadPrefersTheSaveThenTheBackupAndMovesBrokenFilesAside) {
    enum class File { Missing, Good, Rejected, Unreadable };
    struct Case {
        File save;
        File backup;
        SaveSource source;
        std::uint64_t generation;  // of the record loaded
        bool saveMoved;
        bool backupMoved;
    };
    const Case cases[] = {
        {File::Good, File::Good, SaveSource::Main, 5, false, false},
        {File::Good, File::Rejected, SaveSource::Main, 5, false, false},
        {File::Missing, File::Good, SaveSource::Backup, 4, false, false},
        {File::Rejected, File::Good, SaveSource::Backup, 4, true, false},
        {File::Unreadable, File::Good, SaveSource::Backup, 4, true, false},
        {File::Rejected, File::Rejected, SaveSource::None, 0, true, true},
        {File::Missing, File::Unreadable, SaveSource::None, 0, false, true},
        {File::Missing, File::Missing, SaveSource::None, 0, false, false},
    };
    const std::string broken = "gen=5;len=64;torn";
    for (const Case& c : cases) {
        SCOPED_TRACE("save " + std::to_string(int(c.save)) + ", backup " + std::to_string(int(c.backup)));
        FaultFileSystem fs;
        fs.createDirectories(kFolder);
        const auto place = [&](const std::string& path, File file, std::uint64_t generation) {
            if (file == File::Missing) return;
            fs.put(path, file == File::Rejected ? broken : makeRecord(generation));
            if (file == File::Unreadable) fs.makeUnreadable(path);
        };
        place(kPath, c.save, 5);
        place(kBackup, c.backup, 4);
        const auto savedBefore = fs.contents(kPath);
        const auto backupBefore = fs.contents(kBackup);

        SaveSlot slot = openSlot(fs);
        const LoadReport report = slot.load(accept);
        EXPECT_EQ(report.source, c.source);
        if (c.source != SaveSource::None) {
            EXPECT_EQ(parseRecord(report.bytes), c.generation);
        } else {
            EXPECT_TRUE(report.bytes.empty());
        }

        std::vector<std::string> moved;
        if (c.saveMoved) moved.push_back(kPath + ".broken-" + stamp(kNow));
        if (c.backupMoved) moved.push_back(kBackup + ".broken-" + stamp(kNow));
        EXPECT_EQ(report.movedAside, moved);
        EXPECT_EQ(report.problems.size(), moved.size());
        // Moved byte for byte, and gone from the old name so no write can touch it.
        if (c.saveMoved) {
            EXPECT_EQ(fs.contents(moved.front()), savedBefore);
            EXPECT_FALSE(fs.contents(kPath));
        }
        if (c.backupMoved) {
            EXPECT_EQ(fs.contents(moved.back()), backupBefore);
        }

        // The next write never loses the good record that was loaded.
        ASSERT_TRUE(slot.commit(makeRecord(9)).ok());
        EXPECT_EQ(fs.contents(kPath), makeRecord(9));
        if (c.source == SaveSource::None) {
            EXPECT_FALSE(fs.contents(kBackup));
        } else {
            EXPECT_EQ(fs.contents(kBackup), makeRecord(c.generation));
        }
        for (const std::string& path : moved) EXPECT_TRUE(fs.contents(path).has_value());
    }
}

TEST(SaveSlotTest, BrokenFileNamesDoNotCollide) {
    FaultFileSystem fs;
    const std::string base = kPath + ".broken-" + stamp(kNow);
    fs.put(base, "older broken save");
    fs.put(base + "-1", "another one");
    fs.put(kPath, "garbage");
    SaveSlot slot = openSlot(fs);
    const LoadReport report = slot.load(accept);
    EXPECT_EQ(report.movedAside, std::vector<std::string>{base + "-2"});
    EXPECT_EQ(fs.contents(base), "older broken save");
    EXPECT_EQ(fs.contents(base + "-1"), "another one");
    EXPECT_EQ(fs.contents(base + "-2"), "garbage");
}

// Where every name looks taken (a folder that cannot be searched, a name too long) the search for a
// free name ends, and the broken file stays where it is, never overwritten.
TEST(SaveSlotTest, SearchForAFreeBrokenNameIsBounded) {
    FaultFileSystem fs;
    const std::string base = kPath + ".broken-" + stamp(kNow);
    fs.put(base, "taken");
    for (int n = 1; n < SaveSlot::kMaxBrokenNames; ++n) fs.put(base + "-" + std::to_string(n), "taken");
    fs.put(kPath, "garbage");
    SaveSlot slot = openSlot(fs);
    const LoadReport report = slot.load(accept);
    EXPECT_TRUE(report.movedAside.empty());
    EXPECT_EQ(report.source, SaveSource::None);
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_NE(report.problems[1].find("no free name"), std::string::npos) << report.problems[1];
    LogCapture quiet;
    EXPECT_FALSE(slot.commit(makeRecord(5)).ok());
    EXPECT_EQ(fs.contents(kPath), "garbage");
}

// Looking at a save changes nothing: no temporary removed, no broken file moved, no commit.
TEST(SaveSlotTest, ReadOnlySlotChangesNothing) {
    FaultFileSystem fs;
    fs.put(kPath, "garbage");
    fs.put(kBackup, makeRecord(4));
    fs.put(kPath + ".tmp-00aa", "half");
    SaveSlot slot(fs, kPath, [] { return kNow; }, SaveSlot::Access::ReadOnly);
    EXPECT_TRUE(slot.removedTemporaries().empty());
    const LoadReport report = slot.load(accept);
    EXPECT_EQ(report.source, SaveSource::Backup);
    EXPECT_TRUE(report.movedAside.empty());
    LogCapture quiet;
    EXPECT_EQ(slot.commit(makeRecord(5)).error, EROFS);
    EXPECT_EQ(fs.names(kFolder), (std::vector<std::string>{"Save.data", "Save.data.bak", "Save.data.tmp-00aa"}));
    EXPECT_EQ(fs.contents(kPath), "garbage");
}

// A save above the size limit is kept aside unread, and the backup loads.
TEST(SaveSlotTest, OversizedSaveIsKeptAsideUnread) {
    FaultFileSystem fs;
    fs.put(kPath, std::string(SaveSlot::kMaxBytes + 1, '{'));
    fs.put(kBackup, makeRecord(4));
    SaveSlot slot = openSlot(fs);
    const LoadReport report = slot.load([](const std::string& bytes) {
        EXPECT_LE(bytes.size(), SaveSlot::kMaxBytes) << "an oversized file reached the decoder";
        return accept(bytes);
    });
    EXPECT_EQ(report.source, SaveSource::Backup);
    ASSERT_EQ(report.movedAside.size(), 1u);
    EXPECT_EQ(fs.contents(report.movedAside[0])->size(), SaveSlot::kMaxBytes + 1);
    EXPECT_EQ(report.problems.at(0), "read " + kPath + ": File too large");
}

// A broken save that cannot be renamed aside must not be replaced by the next write either.
TEST(SaveSlotTest, BrokenSaveThatCannotBeMovedIsNeverOverwritten) {
    FaultFileSystem fs;
    fs.put(kPath, "garbage");
    fs.put(kBackup, makeRecord(4));
    SaveSlot slot = openSlot(fs);
    fs.failAt(Op::Rename, EACCES);
    const LoadReport report = slot.load(accept);
    EXPECT_EQ(report.source, SaveSource::Backup);
    EXPECT_TRUE(report.movedAside.empty());
    ASSERT_EQ(report.problems.size(), 2u);  // rejected, then not movable
    LogCapture quiet;
    EXPECT_FALSE(slot.commit(makeRecord(5)).ok());
    EXPECT_EQ(fs.contents(kPath), "garbage");
    EXPECT_EQ(fs.contents(kBackup), makeRecord(4));
}

TEST(SaveSlotTest, CommitBeforeLoadIsRefused) {
    FaultFileSystem fs;
    fs.put(kPath, "not looked at yet");
    SaveSlot slot = openSlot(fs);
    LogCapture quiet;
    EXPECT_FALSE(slot.commit(makeRecord(1)).ok());
    EXPECT_EQ(fs.contents(kPath), "not looked at yet");
}

TEST(SaveSlotTest, OpeningRemovesOnlyThisSlotsTemporaries) {
    FaultFileSystem fs;
    fs.put(kPath, makeRecord(1));
    fs.put(kPath + ".tmp-00aa", "half a rec");
    fs.put(kBackup + ".tmp-11bb", "half");
    fs.put(kFolder + "/Other.data.tmp-22cc", "someone else's");
    fs.put(kPath + ".broken-20260101-000000", "kept for the player");
    SaveSlot slot = openSlot(fs);
    EXPECT_EQ(slot.removedTemporaries(), (std::vector<std::string>{kBackup + ".tmp-11bb", kPath + ".tmp-00aa"}));
    EXPECT_EQ(fs.names(kFolder), (std::vector<std::string>{"Other.data.tmp-22cc", "Save.data",
                                                           "Save.data.broken-20260101-000000"}));
}

TEST(SaveSlotTest, BackupHoldsThePreviousRecord) {
    FaultFileSystem fs;
    fs.createDirectories(kFolder);
    SaveSlot slot = openSlot(fs);
    ASSERT_EQ(slot.load(accept).source, SaveSource::None);
    ASSERT_TRUE(slot.commit(makeRecord(1)).ok());
    EXPECT_FALSE(fs.contents(kBackup));  // no earlier record to keep
    for (std::uint64_t generation = 2; generation <= 4; ++generation) {
        ASSERT_TRUE(slot.commit(makeRecord(generation)).ok());
        EXPECT_EQ(fs.contents(kPath), makeRecord(generation));
        EXPECT_EQ(fs.contents(kBackup), makeRecord(generation - 1));
    }
}

// A failing disk is logged when it starts failing and when it works again, not on every retry.
TEST(SaveSlotTest, FailureIsLoggedOncePerRun) {
    FaultFileSystem fs;
    fs.put(kPath, makeRecord(1));
    SaveSlot slot = openSlot(fs);
    slot.load(accept);
    LogCapture log;
    fs.failAt(Op::CreateExclusive, ENOSPC, 0, true);
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(slot.commit(makeRecord(2)).ok());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("No space left on device"), std::string::npos) << log.lines[0];
    fs.clearFailures();
    EXPECT_TRUE(slot.commit(makeRecord(3)).ok());
    EXPECT_TRUE(slot.commit(makeRecord(4)).ok());
    EXPECT_EQ(log.lines.size(), 2u);
    fs.failAt(Op::Write, EIO, 0, true);
    EXPECT_FALSE(slot.commit(makeRecord(5)).ok());
    EXPECT_FALSE(slot.commit(makeRecord(6)).ok());
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[2].find("Input/output error"), std::string::npos) << log.lines[2];
}

TEST(SaveSlotTest, RemovedFolderFailsClearlyUntilItIsBack) {
    FaultFileSystem fs;
    fs.put(kPath, makeRecord(1));
    SaveSlot slot = openSlot(fs);
    slot.load(accept);
    fs.removeFolder(kFolder);
    LogCapture quiet;
    const IoResult result = slot.commit(makeRecord(2));
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_NE(result.message.find("No such file or directory"), std::string::npos) << result.message;
    ASSERT_TRUE(fs.createDirectories(kFolder).ok());
    EXPECT_TRUE(slot.commit(makeRecord(3)).ok());
    EXPECT_EQ(fs.contents(kPath), makeRecord(3));
}

}  // namespace
}  // namespace engine::test
