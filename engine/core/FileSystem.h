// The few file operations the save code needs, behind an interface so tests can swap in a layer that
// injects errors and models a power cut. Paths are plain strings joined with '/'.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Outcome of a file operation: `error` is 0 on success, otherwise an errno value.
struct IoResult {
    int error = 0;        ///< 0 on success, else the errno value of the failure.
    std::string message;  ///< What failed and why, e.g. "rename a -> b: No space left on device".

    /// True when the operation succeeded.
    bool ok() const { return error == 0; }
    /// A successful result.
    static IoResult success() { return {}; }
    /// A failure whose message is "<what>: <system text for error>", `what` (which quotes paths) kept to
    /// one line by utf8::oneLine.
    static IoResult failure(int error, std::string_view what);
};

/// File operations, each reporting errno-style failures instead of throwing.
class FileSystem {
public:
    /// An open file, valid from createExclusive until close.
    using Handle = int;

    virtual ~FileSystem() = default;

    /// Creates `path` for writing; fails with EEXIST when the name is already taken.
    virtual IoResult createExclusive(const std::string& path, Handle& handle) = 0;
    /// Appends all of `bytes` (a short write is retried until done or failed).
    virtual IoResult write(Handle handle, std::string_view bytes) = 0;
    /// Makes the file's data durable (fdatasync, or fsync where that is missing).
    virtual IoResult syncData(Handle handle) = 0;
    /// Releases the handle whatever the result; a failure means written data may be lost.
    virtual IoResult close(Handle handle) = 0;
    /// Atomically replaces `to` with `from` (both in the same folder).
    virtual IoResult rename(const std::string& from, const std::string& to) = 0;
    /// Gives the file `from` the second name `to` (a hard link; `to` must not exist). Storage without
    /// links fails with EPERM, ENOTSUP or EOPNOTSUPP.
    virtual IoResult link(const std::string& from, const std::string& to) = 0;
    /// Makes the folder's entries (creations, renames, removals) durable.
    virtual IoResult syncDirectory(const std::string& directory) = 0;
    /// Reads the whole file into `bytes`; ENOENT when it does not exist. Only a regular file is read
    /// (anything else, a folder, a FIFO or a device, fails at once without waiting for data), and one
    /// larger than `maxBytes` fails with EFBIG without being read. Memory used is about the file's size.
    virtual IoResult readFile(const std::string& path, std::string& bytes, std::size_t maxBytes) = 0;
    /// True when something exists under `path`, or when that cannot be told (a file that may exist is
    /// never treated as absent).
    virtual bool exists(const std::string& path) = 0;
    /// Deletes the file.
    virtual IoResult remove(const std::string& path) = 0;
    /// Lists the entry names of a folder (without "." and "..").
    virtual IoResult listDirectory(const std::string& directory, std::vector<std::string>& names) = 0;
    /// Creates the folder and any missing parents; success when it already exists.
    virtual IoResult createDirectories(const std::string& directory) = 0;
    /// Opens (creating it when missing) the file `path` and takes an exclusive advisory lock on it without
    /// waiting. The lock lasts until `handle` is closed or the process ends in any way, a kill included.
    /// EWOULDBLOCK when another open file holds the lock, in this process or another.
    virtual IoResult lockExclusive(const std::string& path, Handle& handle) = 0;

    /// The folder part of `path` ("." when it has none, "/" for files in the root).
    static std::string directoryOf(const std::string& path);
    /// The last component of `path`.
    static std::string nameOf(const std::string& path);
};

}  // namespace engine
