// The real file layer: plain POSIX calls only, so the same code runs on desktop systems and Android.
#pragma once

#include "engine/core/FileSystem.h"

namespace engine {

/// FileSystem over POSIX file descriptors. Stateless; one instance may be shared by threads.
class PosixFileSystem final : public FileSystem {
public:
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
    IoResult lockExclusive(const std::string& path, Handle& handle) override;
};

}  // namespace engine
