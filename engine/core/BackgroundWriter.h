// Writes save snapshots on a thread of its own so that a slow disk never stalls a frame.
//
// The game thread serialises a consistent snapshot and hands it over with submit(); the writer always
// writes the newest snapshot it has, skipping older ones that were still waiting. Results come back
// through a locked mailbox that the game thread polls. While a writer exists, its slot is used only
// through it.
//
// Other writes of the game (the save's backups) go through the same thread as jobs, in the order they
// were posted, each before the next snapshot, so none of them stalls a step either.
//
// A run that is not real time (headless, as fast as the machine goes) may set a least gap of real time
// between two snapshots reaching the disk: the snapshots in between are replaced by newer ones as on a
// slow disk, and every snapshot that is written is written as always (atomically, flushed to disk). A
// flush, a stop and writeNow never wait for the gap.
#pragma once

#include <condition_variable>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/SaveSlot.h"

namespace engine {

class BackgroundWriter {
public:
    /// The outcome of one write.
    struct Status {
        std::uint64_t generation = 0;  ///< Number of the snapshot written (submissions count from 1; 0 = none yet).
        bool ok = true;                ///< Whether it reached the disk.
        std::string error;             ///< Why not, when it did not.
    };

    /// Starts the writer thread for `slot`, which must already be loaded; a snapshot is written at most
    /// once per `gap` of real time (zero: each as soon as the disk is free).
    explicit BackgroundWriter(SaveSlot& slot, std::chrono::milliseconds gap = std::chrono::milliseconds{0});
    /// Same as stop().
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    /// Hands over a snapshot to be written soon and returns at once with its generation number. A
    /// snapshot still waiting from an earlier call is dropped. Ignored (returns 0) after stop().
    std::uint64_t submit(std::string bytes);
    /// Runs `job` on the writer thread after every job posted before it, before the next snapshot is
    /// written. Ignored after stop().
    void post(std::function<void()> job);
    /// The memory of a snapshot already written (or dropped), for the caller to write the next one
    /// into; an empty string when there is none.
    std::string reuse();
    /// Writes a snapshot on the calling thread and returns the result, after any write in progress has
    /// finished; waiting snapshots are dropped as older. For the first save of a new game.
    Status writeNow(std::string bytes);
    /// The newest result not yet polled, if any.
    std::optional<Status> poll();
    /// Waits until every job posted so far has run and everything submitted so far has been written (or
    /// dropped for a newer snapshot) and returns the last result.
    Status flush();
    /// Runs the waiting jobs and writes the waiting snapshot, if any, then ends the thread. Safe to call
    /// more than once.
    void stop();

private:
    void run();
    Status write(std::uint64_t generation, const std::string& bytes);  // called while holding the claim

    SaveSlot& slot_;
    const std::chrono::milliseconds gap_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> pending_;  // newest snapshot not yet started
    std::string spare_;                   // a snapshot's memory, done with
    std::uint64_t pendingGeneration_ = 0;
    std::uint64_t submitted_ = 0;         // newest generation handed over
    std::uint64_t done_ = 0;              // every generation up to this one is written or dropped
    bool writing_ = false;                // someone holds the slot (worker or writeNow)
    bool stopping_ = false;
    bool keepingGap_ = false;             // the thread waits out the gap
    int flushing_ = 0;                    // callers waiting in flush(): the gap is not kept for them
    std::deque<std::function<void()>> jobs_;
    std::uint64_t jobsPosted_ = 0;
    std::uint64_t jobsDone_ = 0;
    std::chrono::steady_clock::time_point lastWritten_{};  // when the last snapshot was written
    Status last_;
    std::optional<Status> mailbox_;
    std::thread thread_;
};

}  // namespace engine
