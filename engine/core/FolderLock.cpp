#include "engine/core/FolderLock.h"

#include <cerrno>

namespace engine {

FolderLock::FolderLock(FileSystem& fs, std::string path) : fs_(fs) { result_ = fs_.lockExclusive(path, handle_); }

FolderLock::~FolderLock() {
    if (held()) fs_.close(handle_);
}

bool FolderLock::busy() const { return result_.error == EWOULDBLOCK || result_.error == EAGAIN; }

}  // namespace engine
