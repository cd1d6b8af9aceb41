#include "engine/core/PosixFileSystem.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int syncDataOf(int fd) {
#if defined(__APPLE__) || !defined(_POSIX_SYNCHRONIZED_IO) || _POSIX_SYNCHRONIZED_IO <= 0
    // No fdatasync here: fsync also flushes the metadata, which is more than needed but as safe.
    return ::fsync(fd);
#else
    return ::fdatasync(fd);
#endif
}

}  // namespace

IoResult PosixFileSystem::createExclusive(const std::string& path, Handle& handle) {
    const int fd = openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return IoResult::failure(errno, "create " + path);
    handle = fd;
    return IoResult::success();
}

IoResult PosixFileSystem::write(Handle handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(handle, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return IoResult::failure(errno, "write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return IoResult::success();
}

IoResult PosixFileSystem::syncData(Handle handle) {
    int rc;
    do {
        rc = syncDataOf(handle);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? IoResult::success() : IoResult::failure(errno, "flush to disk");
}

IoResult PosixFileSystem::close(Handle handle) {
    // Not retried on EINTR: the descriptor is released either way and may already be reused.
    return ::close(handle) == 0 ? IoResult::success() : IoResult::failure(errno, "close");
}

IoResult PosixFileSystem::rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return IoResult::success();
    return IoResult::failure(errno, "rename " + from + " -> " + to);
}

IoResult PosixFileSystem::link(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return IoResult::success();
    return IoResult::failure(errno, "link " + from + " -> " + to);
}

IoResult PosixFileSystem::syncDirectory(const std::string& directory) {
    const int fd = openRetrying(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return IoResult::failure(errno, "open folder " + directory);
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    const int error = rc == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems (FUSE-backed shared storage among them) cannot sync a folder at all and say so
    // with EINVAL or ENOTSUP; there the rename is as durable as that file system makes it.
    if (error == 0 || error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP) return IoResult::success();
    return IoResult::failure(error, "flush folder " + directory);
}

IoResult PosixFileSystem::readFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    // Non-blocking, so that a FIFO or a device under the name cannot hold the open; what it is is
    // checked on the open descriptor, so nothing can be swapped in between the check and the read.
    const int fd = openRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return IoResult::failure(errno, "open " + path);
    const auto fail = [&](IoResult failure) {
        ::close(fd);
        bytes.clear();
        bytes.shrink_to_fit();
        return failure;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(IoResult::failure(errno, "read " + path));
    if (S_ISDIR(info.st_mode)) return fail(IoResult::failure(EISDIR, "read " + path));
    if (!S_ISREG(info.st_mode)) {
        IoResult failure;
        failure.error = EINVAL;
        failure.message = "read " + utf8::oneLine(path) + ": not a regular file";
        return fail(failure);
    }
    const auto tooLarge = [&] {
        IoResult failure;
        failure.error = EFBIG;
        failure.message = "read " + utf8::oneLine(path) + ": larger than the limit of " + std::to_string(maxBytes) + " bytes";
        return failure;
    };
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > maxBytes) return fail(tooLarge());
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(IoResult::failure(errno, "read " + path));
        }
        if (got == 0) break;
        // The file may grow while it is read: the limit holds for what is read, too.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return fail(tooLarge());
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return IoResult::success();
}

bool PosixFileSystem::exists(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) return true;
    return errno != ENOENT && errno != ENOTDIR;
}

IoResult PosixFileSystem::remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? IoResult::success() : IoResult::failure(errno, "remove " + path);
}

IoResult PosixFileSystem::listDirectory(const std::string& directory, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return IoResult::failure(errno, "list folder " + directory);
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) break;
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0) return IoResult::failure(error, "list folder " + directory);
    return IoResult::success();
}

IoResult PosixFileSystem::createDirectories(const std::string& directory) {
    // Walks the path from the root, creating each missing component.
    for (std::size_t at = directory.find('/', 1);; at = directory.find('/', at + 1)) {
        const std::string part = directory.substr(0, at);
        if (!part.empty() && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return IoResult::failure(errno, "create folder " + part);
        if (at == std::string::npos) break;
    }
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0) return IoResult::failure(errno, "create folder " + directory);
    if (!S_ISDIR(info.st_mode)) return IoResult::failure(ENOTDIR, "create folder " + directory);
    return IoResult::success();
}

IoResult PosixFileSystem::lockExclusive(const std::string& path, Handle& handle) {
    // flock, not fcntl: its lock belongs to this open file, so closing another descriptor of the same file
    // elsewhere in the process does not drop it; the descriptor is not inherited by children.
    const int fd = openRetrying(path.c_str(), O_RDWR | O_CREAT | O_NOCTTY, 0644);
    if (fd < 0) return IoResult::failure(errno, "open " + path);
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno == EAGAIN ? EWOULDBLOCK : errno;
        ::close(fd);
        return IoResult::failure(error, "lock " + path);
    }
    handle = fd;
    return IoResult::success();
}

}  // namespace engine
