// One running program per data folder: an exclusive advisory lock on a lock file inside the folder,
// held for as long as the object lives. The operating system drops the lock with the process however it
// ends (a kill -9 or a crash included), so a stale lock file never keeps the folder locked: the file
// itself may stay, and the next start simply locks it again.
#pragma once

#include <string>

#include "engine/core/FileSystem.h"

namespace engine {

class FolderLock {
public:
    /// Takes the lock on `path` (created when missing). `held()` tells whether it was taken, `result()`
    /// why not (EWOULDBLOCK: another program holds it).
    FolderLock(FileSystem& fs, std::string path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return result_.ok(); }
    /// True when the lock was refused because someone else holds it.
    bool busy() const;
    const IoResult& result() const { return result_; }

private:
    FileSystem& fs_;
    FileSystem::Handle handle_ = -1;
    IoResult result_;
};

}  // namespace engine
