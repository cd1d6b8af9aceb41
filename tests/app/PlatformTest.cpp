// What ties the game to a desktop stays in the few places docs/android.md names, so that the Android app
// replaces those and nothing else: the sources of the game, the engine and the entry point are read
// (the window backend, which is SDL's and goes along to Android, is left out).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct DesktopCall {
    const char* text;                  ///< as it is written in a source
    const char* what;                  ///< what it is and what Android has instead
    std::vector<std::string> allowed;  ///< the sources that may use it, relative to the source root
};

const std::vector<DesktopCall> kDesktopCalls = {
    {"\"XDG_", "the desktop's data and cache folders (Android: the app's internal storage)", {"engine/core/Application.cpp"}},
    {"\"HOME\"", "the home folder (Android: the app's internal storage)", {"engine/core/Application.cpp"}},
    {"<fontconfig/", "fontconfig (Android: a font file the app names)", {"engine/media/FontLocator.cpp"}},
    {"\"libcurl.so", "the system's libcurl (Android: one the app ships, or the platform's HTTP client)", {"engine/net/CurlOnDemand.cpp"}},
    {"\"/proc/", "the program's own path (Android: the game is a library the app loads)", {"app/Platform.cpp"}},
    {"dlopen(", "shared objects opened by name", {"engine/core/LibraryOnDemand.h", "app/Platform.cpp"}},
    {"temp_directory_path", "the system's temporary folder (Android: the app's cache folder)", {"app/main.cpp"}},
    {"fork(", "child processes", {}},
    {"popen(", "child processes", {}},
    {"std::system(", "child processes", {}},
    {"<X11/", "the X server", {}},
};

TEST(Platform, DesktopOnlyCallsStayWhereTheAndroidNotesSayTheyAre) {
    const std::filesystem::path root = GUAJI_SOURCE_DIR;
    int sources = 0;
    for (const char* top : {"game", "engine", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h") || name.starts_with("engine/backend/sdl/"))
                continue;
            ++sources;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            for (const DesktopCall& call : kDesktopCalls) {
                const bool listed = std::find(call.allowed.begin(), call.allowed.end(), name) != call.allowed.end();
                EXPECT_TRUE(listed || text.str().find(call.text) == std::string::npos)
                    << name << " uses " << call.text << ", " << call.what
                    << ": keep it in the platform layer, or add it here and to docs/android.md";
            }
        }
    }
    EXPECT_GT(sources, 100);  // the tree was found
    // Each listed place still has its call: a moved call moves its entry (and its line in the notes).
    for (const DesktopCall& call : kDesktopCalls) {
        for (const std::string& name : call.allowed) {
            std::ifstream in(root / name, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_NE(text.str().find(call.text), std::string::npos) << name << " no longer uses " << call.text;
        }
    }
}

}  // namespace
