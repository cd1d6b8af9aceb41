// An in-memory file layer for tests that injects errors and models a crash or power cut.
//
// Every file keeps two contents: what the running process sees, and what has reached the disk (set by
// syncData). Folder entries are kept twice the same way (made durable by syncDirectory). At a crash,
// the process stops: the operation at the crash step does nothing (a write lands half of its bytes)
// and so does everything after it. reboot() then builds what a restart finds, with unflushed data
// dropped, garbled or kept and undurable renames, creations and removals lost or kept.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"

namespace engine::test {

/// The operations of FileSystem, for fault plans.
enum class Op { CreateExclusive, Write, SyncData, Close, Rename, SyncDirectory, ReadFile, Remove, ListDirectory,
                CreateDirectories, Link };

class FaultFileSystem final : public FileSystem {
public:
    /// What a restart finds of file data that was written but not flushed.
    enum class LostData { Dropped, Garbled, Kept };
    /// What a restart finds of folder changes not followed by a folder flush.
    enum class LostNames { Reverted, Kept };

    FaultFileSystem();

    IoResult createExclusive(const std::string& path, Handle& handle) override;
    IoResult write(Handle handle, std::string_view bytes) override;
    IoResult syncData(Handle handle) override;
    IoResult close(Handle handle) override;
    IoResult rename(const std::string& from, const std::string& to) override;
    IoResult link(const std::string& from, const std::string& to) override;
    IoResult syncDirectory(const std::string& directory) override;
    IoResult readFile(const std::string& path, std::string& bytes, std::size_t maxBytes) override;
    bool exists(const std::string& path) override;
    IoResult remove(const std::string& path) override;
    IoResult listDirectory(const std::string& directory, std::vector<std::string>& names) override;
    IoResult createDirectories(const std::string& directory) override;
    /// Locks are kept in memory per path (not part of the fault plan); close releases one.
    IoResult lockExclusive(const std::string& path, Handle& handle) override;

    /// Makes the `occurrence`-th (0-based) later call of `op` fail with `error`; a failing write lands
    /// half of its bytes first, a failing data flush garbles the unflushed data (the page cache can no
    /// longer be trusted). With `always`, every call from that one on fails.
    void failAt(Op op, int error, int occurrence = 0, bool always = false);
    /// Clears the failure plan.
    void clearFailures();
    /// The process dies at the given later mutating step (0-based; mutating: everything but reads).
    void crashAtStep(int step);
    /// Mutating steps done since construction or the last reboot().
    int steps() const;
    /// True once the crash step was reached.
    bool crashed() const;
    /// The state a restart finds. Open handles are gone; the fault plan is cleared.
    void reboot(LostData data, LostNames names, std::uint32_t seed = 1);

    /// Puts a durable file (its folder is created too).
    void put(const std::string& path, const std::string& bytes);
    /// The content the process sees, if the file exists.
    std::optional<std::string> contents(const std::string& path) const;
    /// Names in a folder as the process sees them, sorted.
    std::vector<std::string> names(const std::string& directory) const;
    /// Reads of this file fail with EACCES.
    void makeUnreadable(const std::string& path);
    /// Removes a folder and everything in it, as a user deleting it would.
    void removeFolder(const std::string& directory);
    /// Every content renamed onto `path`, in order.
    std::vector<std::string> renamedOnto(const std::string& path) const;
    /// Called before every operation, outside the lock (to hold a writer thread at a point).
    void setBeforeOp(std::function<void(Op)> hook);

private:
    struct Inode {
        std::string live;
        std::string durable;
        bool unreadable = false;
    };
    using Names = std::map<std::string, std::shared_ptr<Inode>>;
    struct Fault {
        Op op;
        int error;
        int countdown;
        bool always;
    };

    // Runs the hook and the fault plan; returns the injected error or 0. Sets `crashNow` when this
    // mutating step is the crash step. Must be called with the lock held, hook already run.
    int enter(Op op, bool mutating, bool& crashNow);
    void before(Op op);
    static std::string garble(const std::string& text, std::uint32_t& state);

    mutable std::mutex mutex_;
    std::function<void(Op)> hook_;
    Names live_;
    Names durable_;
    std::set<std::string> folders_;
    std::map<Handle, std::shared_ptr<Inode>> handles_;
    std::map<Handle, std::string> locks_;
    Handle nextHandle_ = 3;
    std::vector<Fault> faults_;
    int steps_ = 0;
    int crashStep_ = -1;
    bool dead_ = false;
    std::map<std::string, std::vector<std::string>> renamedOnto_;
};

}  // namespace engine::test
