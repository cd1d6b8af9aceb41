#include "engine/core/Application.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {
// Unset and empty variables, and an empty name, all give an empty string, so callers fall through
// to their next choice with one test.
std::string fromEnvironment(const std::string& name) {
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    return value && *value ? std::string(value) : std::string();
}

// A function's own static, so that a record set while other files' statics are made is kept.
Product& productSlot() {
    static Product product;
    return product;
}
}  // namespace

void Application::setProduct(Product product) { productSlot() = std::move(product); }
const Product& Application::product() { return productSlot(); }

std::string Application::cachePath() {
    const std::string& folder = product().dataFolder;
    if (std::string xdg = fromEnvironment("XDG_CACHE_HOME"); !xdg.empty()) return xdg + "/" + folder;
    if (std::string home = fromEnvironment("HOME"); !home.empty()) return home + "/.cache/" + folder;
    return chosenDataPath();
}

std::string Application::persistentDataPath() {
    std::string path = chosenDataPath();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) Debug::Log("无法创建数据目录 " + utf8::oneLine(path) + ": " + ec.message());
    return path;
}

// The override and the product's own variable are taken as the complete path; the folder name is
// appended only to the shared locations. With only HOME=/home/u set and a folder named demo, the
// result is /home/u/.local/share/demo.
std::string Application::chosenDataPath() {
    std::string path = dataPathOverride_;
    if (path.empty()) path = fromEnvironment(product().dataFolderVariable);
    if (path.empty()) {
        const std::string& folder = product().dataFolder;
        if (std::string xdg = fromEnvironment("XDG_DATA_HOME"); !xdg.empty())
            path = xdg + "/" + folder;
        else if (std::string home = fromEnvironment("HOME"); !home.empty())
            path = home + "/.local/share/" + folder;
        else
            path = folder + "-data";
    }
    return path;
}

bool Application::OpenURL(std::string_view url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) {
        Debug::Log("拒绝打开非网页地址: " + utf8::oneLine(url));
        return false;
    }
    if (!urlOpener_) {
        Debug::Log("打开网址: " + utf8::oneLine(url));
        return false;
    }
    return urlOpener_(url);
}

std::int64_t Application::nowUnixMillis() {
    if (clock_) return clock_();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Application::utcOffsetSeconds(std::int64_t unixMillis) {
    std::time_t seconds = static_cast<std::time_t>(unixMillis / 1000);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &seconds);
    std::tm utc{};
    gmtime_s(&utc, &seconds);
    return static_cast<std::int64_t>(std::mktime(&local) - std::mktime(&utc));
#else
    localtime_r(&seconds, &local);
    // Seconds east of UTC at that instant, daylight saving included: 28800 for UTC+8, negative
    // west of Greenwich.
    return local.tm_gmtoff;
#endif
}

}  // namespace engine
