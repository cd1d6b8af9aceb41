#include "engine/core/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Debug.h"
#include "support/FaultFileSystem.h"
#include "engine/core/SaveRecords.h"

namespace engine::test {
namespace {

const std::string kPath = "/data/Save.data";

bool accept(const std::string& bytes) { return parseRecord(bytes).has_value(); }

// Holds the writer thread at its first file creation until released, like a disk that hangs.
class Gate {
public:
    explicit Gate(FaultFileSystem& fs) {
        fs.setBeforeOp([this](Op op) {
            if (op != Op::CreateExclusive) return;
            std::unique_lock lock(mutex_);
            if (used_) return;
            used_ = true;
            entered_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        });
    }
    void waitUntilEntered() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return entered_; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool used_ = false;
    bool entered_ = false;
    bool open_ = false;
};

class BackgroundWriterTest : public testing::Test {
protected:
    BackgroundWriterTest() {
        fs_.put(kPath, makeRecord(0));
        slot_.load(accept);
    }
    FaultFileSystem fs_;
    SaveSlot slot_{fs_, kPath};
};

// While the disk hangs on one write, newer snapshots replace each other; only the newest is written
// after it, never an older one after a newer.
TEST_F(BackgroundWriterTest, WritesTheNewestSnapshotAndSkipsOlderOnes) {
    Gate gate(fs_);
    BackgroundWriter writer(slot_);
    EXPECT_EQ(writer.submit(makeRecord(1)), 1u);
    gate.waitUntilEntered();
    for (std::uint64_t generation = 2; generation <= 5; ++generation) writer.submit(makeRecord(generation));
    EXPECT_FALSE(writer.poll());  // nothing finished yet, and submit did not wait for the disk
    gate.open();
    const BackgroundWriter::Status status = writer.flush();
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.generation, 5u);
    EXPECT_EQ(fs_.renamedOnto(kPath), (std::vector<std::string>{makeRecord(1), makeRecord(5)}));
    const auto polled = writer.poll();
    ASSERT_TRUE(polled);
    EXPECT_EQ(polled->generation, 5u);
    EXPECT_FALSE(writer.poll());
}

TEST_F(BackgroundWriterTest, FailureComesBackThroughPollAndTheNextSnapshotRetries) {
    BackgroundWriter writer(slot_);
    fs_.failAt(Op::SyncData, ENOSPC, 0, true);
    std::vector<std::string> log;
    Debug::Sink previous = Debug::setSink([&](std::string_view line) { log.emplace_back(line); });
    writer.submit(makeRecord(1));
    writer.flush();
    const auto failed = writer.poll();
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->ok);
    EXPECT_NE(failed->error.find("No space left on device"), std::string::npos) << failed->error;
    EXPECT_EQ(fs_.contents(kPath), makeRecord(0));

    fs_.clearFailures();
    writer.submit(makeRecord(2));
    EXPECT_TRUE(writer.flush().ok);
    EXPECT_EQ(fs_.contents(kPath), makeRecord(2));
    Debug::setSink(std::move(previous));
    EXPECT_EQ(log.size(), 2u);  // failed, then working again
}

// The synchronous write waits for a write in progress and drops older waiting snapshots, so it can
// never be overwritten by them.
TEST_F(BackgroundWriterTest, WriteNowIsNeverOverwrittenByOlderSnapshots) {
    Gate gate(fs_);
    BackgroundWriter writer(slot_);
    writer.submit(makeRecord(1));
    gate.waitUntilEntered();
    writer.submit(makeRecord(2));
    BackgroundWriter::Status status;
    std::thread game([&] { status = writer.writeNow(makeRecord(3)); });
    gate.open();
    game.join();
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.generation, 3u);
    EXPECT_EQ(writer.flush().generation, 3u);
    EXPECT_EQ(fs_.contents(kPath), makeRecord(3));
    EXPECT_EQ(fs_.renamedOnto(kPath).back(), makeRecord(3));
}

TEST_F(BackgroundWriterTest, StopWritesWhatIsWaiting) {
    {
        BackgroundWriter writer(slot_);
        writer.submit(makeRecord(1));
        writer.submit(makeRecord(2));
    }
    EXPECT_EQ(fs_.contents(kPath), makeRecord(2));
}

// Jobs run on the writer's thread in the order posted, before the snapshot waiting to be written; flush
// waits for them, and stop runs those still waiting.
TEST_F(BackgroundWriterTest, JobsRunInOrderBeforeTheNextSnapshot) {
    std::vector<std::string> seen;  // touched by the writer's thread only until flush returns
    Gate gate(fs_);
    {
        BackgroundWriter writer(slot_);
        writer.submit(makeRecord(1));
        gate.waitUntilEntered();  // the disk hangs on the first snapshot
        writer.post([&] { seen.push_back("job 1 saw " + fs_.contents(kPath).value_or("")); });
        writer.submit(makeRecord(2));
        writer.post([&] { seen.push_back("job 2 saw " + fs_.contents(kPath).value_or("")); });
        gate.open();
        writer.flush();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0], "job 1 saw " + makeRecord(1));
        EXPECT_EQ(seen[1], "job 2 saw " + makeRecord(1)) << "both jobs ran before the newer snapshot";
        EXPECT_EQ(fs_.contents(kPath), makeRecord(2));
        writer.post([&] { seen.push_back("job 3"); });
    }
    EXPECT_EQ(seen.size(), 3u) << "stop runs the jobs still waiting";
}

// With a gap (a run that is not real time) the snapshots that come within it are replaced by the newest,
// which waits for the gap's end; a flush and a stop do not wait for it, and jobs never do.
TEST_F(BackgroundWriterTest, AGapBetweenSnapshotsKeepsOnlyTheNewestAndNeverHoldsAFlush) {
    {
        BackgroundWriter writer(slot_, std::chrono::hours(1));
        writer.submit(makeRecord(1));
        EXPECT_EQ(writer.flush().generation, 1u);  // the first snapshot is written at once
        for (std::uint64_t generation = 2; generation <= 5; ++generation) writer.submit(makeRecord(generation));
        bool ran = false;
        std::mutex mutex;
        std::condition_variable done;
        writer.post([&] {
            std::lock_guard lock(mutex);
            ran = true;
            done.notify_all();
        });
        {
            std::unique_lock lock(mutex);
            EXPECT_TRUE(done.wait_for(lock, std::chrono::seconds(30), [&] { return ran; })) << "a job waits for no gap";
        }
        EXPECT_EQ(fs_.contents(kPath), makeRecord(1)) << "the snapshots wait for the gap";
        EXPECT_EQ(writer.flush().generation, 5u);
        EXPECT_EQ(fs_.renamedOnto(kPath), (std::vector<std::string>{makeRecord(1), makeRecord(5)}));
        writer.submit(makeRecord(6));
    }
    EXPECT_EQ(fs_.contents(kPath), makeRecord(6)) << "stop writes the waiting snapshot at once";
}

// Many hand-overs from a busy game thread while the writer works (meant for the thread sanitizer), each
// snapshot written into the memory of one the writer is done with, as the game does.
TEST_F(BackgroundWriterTest, ManySubmissionsEndWithTheLastOnDisk) {
    BackgroundWriter writer(slot_);
    std::uint64_t newestPolled = 0;
    for (std::uint64_t generation = 1; generation <= 300; ++generation) {
        std::string bytes = writer.reuse();
        bytes.assign(makeRecord(generation, generation % 50));
        writer.submit(std::move(bytes));
        if (const auto status = writer.poll()) {
            EXPECT_TRUE(status->ok);
            EXPECT_GT(status->generation, newestPolled);
            newestPolled = status->generation;
        }
    }
    EXPECT_EQ(writer.flush().generation, 300u);
    EXPECT_EQ(fs_.contents(kPath), makeRecord(300, 0));
    EXPECT_GE(writer.reuse().capacity(), makeRecord(300, 0).size()) << "the last snapshot's memory comes back";
    EXPECT_TRUE(writer.reuse().empty());
    writer.stop();
    EXPECT_EQ(writer.submit(makeRecord(301)), 0u);
}

}  // namespace
}  // namespace engine::test
