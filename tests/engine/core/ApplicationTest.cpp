#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using engine::Application;

TEST(Application, DataFolderPrefersFlagThenEnvironmentThenXdg) {
    auto base = std::filesystem::temp_directory_path() / ("guaji-app-" + std::to_string(::getpid()));
    std::string xdg = (base / "xdg").string(), env = (base / "env").string(), flag = (base / "flag").string();
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    ::unsetenv("GUAJI_DATA_DIR");
    Application::setPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), xdg + "/guaji");
    EXPECT_TRUE(std::filesystem::is_directory(xdg + "/guaji"));
    ::setenv("GUAJI_DATA_DIR", env.c_str(), 1);
    EXPECT_EQ(Application::persistentDataPath(), env);
    Application::setPersistentDataPath(flag);
    EXPECT_EQ(Application::persistentDataPath(), flag);
    Application::setPersistentDataPath("");
    ::unsetenv("GUAJI_DATA_DIR");
    ::unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(base);
}

TEST(Application, OpensOnlyWebAddresses) {
    std::string opened;
    Application::setUrlOpener([&](std::string_view url) {
        opened = url;
        return true;
    });
    EXPECT_TRUE(Application::OpenURL("https://example.org/group"));
    EXPECT_EQ(opened, "https://example.org/group");
    opened.clear();
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
    EXPECT_TRUE(opened.empty());
    Application::setUrlOpener(nullptr);
}

TEST(Application, VersionComesFromTheProjectAndClockCanBeSet) {
    EXPECT_FALSE(Application::version().empty());
    EXPECT_NE(Application::version(), "0.0.0");
    Application::setClock([] { return std::int64_t{1766448000000}; });
    EXPECT_EQ(Application::nowUnixMillis(), 1766448000000);
    Application::setClock(nullptr);
    EXPECT_GT(Application::nowUnixMillis(), 1766448000000 - 86400000LL * 365);
}

}  // namespace
