#include "engine/core/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";

// A name part unlikely to be in use by another thread or process; a clash only costs a retry because
// the file is created exclusively.
std::string uniqueSuffix() {
    static std::atomic<std::uint64_t> counter{
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) *
        0x9E3779B97F4A7C15ull};
    const std::uint64_t value = counter.fetch_add(0x9E3779B97F4A7C15ull, std::memory_order_relaxed);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Cleans up after a failed step: the temporary file must not stay behind.
IoResult discard(FileSystem& fs, const std::string& temporary, IoResult failure) {
    const IoResult removed = fs.remove(temporary);
    if (!removed.ok() && removed.error != ENOENT) failure.message += " (and " + removed.message + ")";
    return failure;
}

}  // namespace

std::string AtomicFile::temporaryName(const std::string& path) {
    return path + std::string(kTemporaryMarker) + uniqueSuffix();
}

IoResult AtomicFile::commit(FileSystem& fs, const std::string& path, std::string_view bytes) {
    std::string temporary;
    IoResult result = prepare(fs, path, bytes, temporary);
    if (!result.ok()) return result;
    result = fs.rename(temporary, path);
    if (!result.ok()) return discard(fs, temporary, result);
    return fs.syncDirectory(FileSystem::directoryOf(path));
}

IoResult AtomicFile::prepare(FileSystem& fs, const std::string& path, std::string_view bytes, std::string& temporary) {
    FileSystem::Handle handle = -1;
    IoResult result;
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = temporaryName(path);
        result = fs.createExclusive(temporary, handle);
        if (result.error != EEXIST) break;
    }
    if (!result.ok()) return result;

    // Handle operations do not know the path: name the file in their messages.
    result = fs.write(handle, bytes);
    if (!result.ok()) result = IoResult::failure(result.error, "write " + temporary);
    // Never rename after a failed flush: the data that reached the disk is unknown.
    if (result.ok()) {
        result = fs.syncData(handle);
        if (!result.ok()) result = IoResult::failure(result.error, "flush " + temporary + " to disk");
    }
    if (!result.ok()) {
        fs.close(handle);
        return discard(fs, temporary, result);
    }
    result = fs.close(handle);
    if (!result.ok()) return discard(fs, temporary, IoResult::failure(result.error, "close " + temporary));
    return IoResult::success();
}

bool AtomicFile::isTemporaryOf(std::string_view name, std::string_view target) {
    return name.size() > target.size() + kTemporaryMarker.size() && name.substr(0, target.size()) == target &&
           name.substr(target.size(), kTemporaryMarker.size()) == kTemporaryMarker;
}

}  // namespace engine
