// One save file with a backup copy beside it (`<name>.bak`), loaded and written so that no crash,
// power cut or damaged file ever costs more than the newest record.
//
// Invariant: at every instant at least one of the save and the backup holds a complete record that was
// good when it was written, and after a crash the save itself holds the old record or the new one.
//
// A commit, with one data flush and one folder flush:
//   1. the new record goes into a fresh temporary file, which is flushed to disk and closed;
//   2. the save on disk (the previous good record, flushed when it was written) gets a second, temporary
//      name by a hard link, which is renamed over the backup: the old save becomes the backup without
//      its bytes being written again;
//   3. the temporary file is renamed over the save;
//   4. the folder is flushed, making both renames durable together.
// A crash anywhere leaves the save with the old record (and the backup with the one before) or the new
// record (and the backup with the old one). Step 2 is skipped when the backup already holds the
// previous record. Where the storage has no hard links (some storage an Android app may be given), step 2
// writes the previous record into the backup instead (an atomic replacement of its own, two more
// flushes), from memory when this slot wrote it, else read back from the save. A commit of the bytes the
// last successful commit wrote does nothing at all.
//
// A file that exists but cannot be read or that the caller's decoder rejects is never overwritten or
// deleted: it is renamed aside as `<name>.broken-YYYYMMDD-HHMMSS` (local time, then -1, -2, ... when
// that name is taken, at most kMaxBrokenNames tries; when none is free the file stays in place and is
// never overwritten), and loading goes on with the backup. Only a regular file of at most kMaxBytes is
// read; anything else under the name (a folder, a FIFO, a device, a huge file) is kept aside unread.
//
// A read-only slot (for looking at a save without playing) loads the same way but changes nothing on
// disk: no temporaries are removed, no broken file is moved, and every commit is refused.
//
// Not thread-safe: use one slot from one thread at a time (BackgroundWriter hands it between threads).
#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FileSystem.h"

namespace engine {

/// Which file a load took its record from.
enum class SaveSource { Main, Backup, None };

/// What load() found and did, for the log and for telling the player.
struct LoadReport {
    SaveSource source = SaveSource::None;  ///< Where `bytes` came from; None means start a new game.
    std::string bytes;                     ///< The accepted record (empty when source is None).
    std::vector<std::string> movedAside;   ///< New paths of the broken files renamed aside, in order.
    std::vector<std::string> problems;     ///< One line per file that failed, and why.
};

class SaveSlot {
public:
    /// Whether the slot may change files on disk.
    enum class Access { ReadWrite, ReadOnly };
    /// The largest save read: far above any real save, small enough to read at once.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
    /// How many names a broken file may try before it is left in place.
    static constexpr int kMaxBrokenNames = 100;

    /// The caller's decoder: true when the bytes are a record it can use.
    using Accept = std::function<bool(const std::string& bytes)>;
    /// Seconds since the epoch, used to name broken files (the wall clock unless a test sets one).
    using Clock = std::function<std::time_t()>;

    /// Opens the slot for the save at `path` and (read-write only) removes temporary files that an
    /// interrupted write of this save or its backup left behind.
    SaveSlot(FileSystem& fs, std::string path, Clock clock = {}, Access access = Access::ReadWrite);

    /// Loads the newest good record: the save, else the backup, else none. Broken files are moved aside.
    LoadReport load(const Accept& accept);

    /// Writes `bytes` as the new save (keeping the previous good record as the backup). Must follow a
    /// load(), so that no file is replaced before it has been looked at. On failure the files stay as
    /// they were and the next commit tries again. The first failure after a success is logged, as is the
    /// first success after failures.
    IoResult commit(std::string_view bytes);

    /// Full path of the save.
    const std::string& path() const { return path_; }
    /// Full path of the backup (`<save>.bak`).
    const std::string& backupPath() const { return backupPath_; }
    /// Paths of the stray temporary files removed when the slot was opened.
    const std::vector<std::string>& removedTemporaries() const { return removedTemporaries_; }

private:
    IoResult commitUnlogged(std::string_view bytes);
    IoResult keepPreviousAsBackup();
    bool moveAside(const std::string& file, LoadReport& report);
    std::optional<std::string> brokenName(const std::string& file);

    FileSystem& fs_;
    std::string path_;
    std::string backupPath_;
    Clock clock_;
    Access access_;
    std::vector<std::string> removedTemporaries_;
    bool loaded_ = false;
    bool failing_ = false;                   // the last commit failed (the failure has been logged)
    // The last good record: in the save (or, after a load from the backup, in the backup), and its bytes
    // in memory once this slot has written it. One copy at most: a load keeps none, since the file it
    // read is the copy.
    bool hasLastGood_ = false;               // there is one
    std::optional<std::string> lastGood_;    // its bytes, when held
    bool saveHoldsLastGood_ = false;         // the save file on disk is the last good record (flushed)
    bool backupHoldsLastGood_ = false;       // so is the backup
    bool lastGoodDurable_ = false;           // lastGood_ is what the last commit that fully succeeded wrote
    std::set<std::string> stuck_;            // broken files that could not be moved aside
};

}  // namespace engine
