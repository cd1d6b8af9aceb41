#include "engine/core/FileSystem.h"

#include <system_error>

#include "engine/core/Utf8.h"

namespace engine {

IoResult IoResult::failure(int error, std::string_view what) {
    IoResult result;
    result.error = error;
    // std::generic_category is thread-safe, unlike strerror.
    result.message = utf8::oneLine(what) + ": " + std::generic_category().message(error);
    return result;
}

std::string FileSystem::directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // The slash itself is the folder here: "/a" gives "/", whereas "a/b" gives "a".
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string FileSystem::nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A path ending in '/' gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace engine
