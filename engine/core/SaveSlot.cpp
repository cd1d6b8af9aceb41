#include "engine/core/SaveSlot.h"

#include <cerrno>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

// After a failed step the temporary name must not stay behind; the failure says if it does.
IoResult removing(FileSystem& fs, const std::string& temporary, IoResult failure) {
    const IoResult removed = fs.remove(temporary);
    if (!removed.ok() && removed.error != ENOENT) failure.message += " (and " + removed.message + ")";
    return failure;
}

}  // namespace

SaveSlot::SaveSlot(FileSystem& fs, std::string path, Clock clock, Access access)
    : fs_(fs), path_(std::move(path)), backupPath_(path_ + ".bak"), clock_(std::move(clock)), access_(access) {
    if (!clock_) clock_ = [] { return std::time(nullptr); };
    if (access_ == Access::ReadOnly) return;
    const std::string directory = FileSystem::directoryOf(path_);
    const std::string name = FileSystem::nameOf(path_);
    const std::string backupName = FileSystem::nameOf(backupPath_);
    std::vector<std::string> names;
    if (!fs_.listDirectory(directory, names).ok()) return;  // nothing to clean, or the next write says why
    for (const std::string& entry : names) {
        if (!AtomicFile::isTemporaryOf(entry, name) && !AtomicFile::isTemporaryOf(entry, backupName)) continue;
        const std::string full = directory + "/" + entry;
        if (fs_.remove(full).ok()) removedTemporaries_.push_back(full);
    }
}

LoadReport SaveSlot::load(const Accept& accept) {
    LoadReport report;
    loaded_ = true;
    const auto tryFile = [&](const std::string& file) {
        if (!fs_.exists(file)) return false;
        std::string bytes;
        const IoResult read = fs_.readFile(file, bytes, kMaxBytes);
        if (read.ok() && accept(bytes)) {
            report.bytes = std::move(bytes);
            return true;
        }
        if (read.error == ENOENT) return false;
        report.problems.push_back(read.ok() ? utf8::oneLine(file) + ": the content was rejected" : read.message);
        if (access_ == Access::ReadOnly) return false;
        if (!moveAside(file, report)) {
            stuck_.insert(file);
        }
        return false;
    };
    // The file read is the last good record's copy: its bytes are not kept a second time.
    lastGood_.reset();
    lastGoodDurable_ = saveHoldsLastGood_ = backupHoldsLastGood_ = false;
    if (tryFile(path_)) {
        report.source = SaveSource::Main;
        saveHoldsLastGood_ = true;
    } else if (tryFile(backupPath_)) {
        report.source = SaveSource::Backup;
        backupHoldsLastGood_ = true;
    }
    hasLastGood_ = report.source != SaveSource::None;
    return report;
}

bool SaveSlot::moveAside(const std::string& file, LoadReport& report) {
    const std::optional<std::string> target = brokenName(file);
    if (!target) {
        report.problems.push_back(utf8::oneLine(file) + ": no free name to keep it aside under (the file is left in place and "
                                  "will not be overwritten)");
        return false;
    }
    const IoResult moved = fs_.rename(file, *target);
    if (!moved.ok()) {
        report.problems.push_back(moved.message + " (the file is left in place and will not be overwritten)");
        return false;
    }
    report.movedAside.push_back(*target);
    // Not fatal when it fails: after a crash the file would just be found broken and moved again.
    fs_.syncDirectory(FileSystem::directoryOf(file));
    return true;
}

// Bounded: where names cannot be told apart from taken ones (a folder that cannot be searched, a name
// too long for the file system) every candidate looks taken.
std::optional<std::string> SaveSlot::brokenName(const std::string& file) {
    const std::time_t now = clock_();
    std::tm local {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file + ".broken-" + stamp;
    for (int n = 0; n < kMaxBrokenNames; ++n) {
        std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        if (!fs_.exists(candidate)) return candidate;
    }
    return std::nullopt;
}

IoResult SaveSlot::commit(std::string_view bytes) {
    IoResult result = commitUnlogged(bytes);
    // One line when writing starts failing and one when it works again, not one per attempt.
    if (!result.ok() && !failing_) Debug::Log("Save failed: " + result.message);
    if (result.ok() && failing_) Debug::Log("Save written again after earlier failures: " + utf8::oneLine(path_));
    failing_ = !result.ok();
    return result;
}

IoResult SaveSlot::commitUnlogged(std::string_view bytes) {
    if (access_ == Access::ReadOnly) return IoResult::failure(EROFS, "write " + path_ + " (opened read-only)");
    if (!loaded_) return IoResult::failure(EPERM, "write " + path_ + " before it was loaded");
    if (stuck_.count(path_) != 0)
        return IoResult::failure(EEXIST, "write " + path_ + ": the broken save could not be moved aside");
    if (lastGoodDurable_ && *lastGood_ == bytes) return IoResult::success();  // nothing new to keep
    lastGoodDurable_ = false;

    std::string temporary;
    IoResult result = AtomicFile::prepare(fs_, path_, bytes, temporary);
    if (!result.ok()) return result;
    if (hasLastGood_ && !backupHoldsLastGood_ && stuck_.count(backupPath_) == 0) {
        result = keepPreviousAsBackup();
        if (!result.ok()) return removing(fs_, temporary, result);
        backupHoldsLastGood_ = true;
    }
    result = fs_.rename(temporary, path_);
    if (!result.ok()) return removing(fs_, temporary, result);
    // From here the save holds the new record (its data is on disk); only the names may not be yet.
    // Its bytes go into the memory of the previous ones.
    if (lastGood_)
        lastGood_->assign(bytes);
    else
        lastGood_.emplace(bytes);
    hasLastGood_ = saveHoldsLastGood_ = true;
    backupHoldsLastGood_ = false;
    result = fs_.syncDirectory(FileSystem::directoryOf(path_));
    lastGoodDurable_ = result.ok();
    return result;
}

IoResult SaveSlot::keepPreviousAsBackup() {
    if (saveHoldsLastGood_) {
        const std::string second = AtomicFile::temporaryName(backupPath_);
        const IoResult linked = fs_.link(path_, second);
        if (linked.ok()) {
            const IoResult renamed = fs_.rename(second, backupPath_);
            if (!renamed.ok()) return removing(fs_, second, renamed);
            // When the backup already was this very file (another name of the save), the rename did
            // nothing and the second name is still there (should this fail, the next start removes it).
            fs_.remove(second);
            return renamed;
        }
        // The save is gone (its folder was removed and made again) or the storage has no links.
        if (linked.error == ENOENT) saveHoldsLastGood_ = false;
    }
    // The previous record is written out instead: from memory, else read back from the save.
    if (lastGood_) return AtomicFile::commit(fs_, backupPath_, *lastGood_);
    if (!saveHoldsLastGood_) return IoResult::success();  // the save was removed: nothing left to keep
    std::string previous;
    const IoResult read = fs_.readFile(path_, previous, kMaxBytes);
    if (!read.ok()) return read.error == ENOENT ? IoResult::success() : read;
    return AtomicFile::commit(fs_, backupPath_, previous);
}

}  // namespace engine
