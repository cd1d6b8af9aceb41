/*
 * Checks the process-wide settings behind Application: the data folder, the product record, the
 * URL opener and the clock. This state is static and outlives a test, so tests drop their
 * overrides at the end or leave it to OtherProduct's destructor. The folder tests steer the choice
 * through environment variables and compare the path that comes out.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScriptRunner.h"
#include "support/ProductSetup.h"

namespace {

using engine::Application;

/// Runs the rest of a test as another product; the game's record comes back at its end.
class OtherProduct {
public:
    explicit OtherProduct(engine::Product product) { Application::setProduct(std::move(product)); }
    // The product goes back first, then the screen, which a test may have resized.
    ~OtherProduct() {
        Application::setProduct(saved_);
        test_support::useReferenceScreen();
    }

private:
    // Member initialisers run before the constructor body, so this holds the old product before
    // setProduct replaces it.
    engine::Product saved_ = Application::product();
};

TEST(Application, DataFolderPrefersFlagThenEnvironmentThenXdg) {
    // The process id keeps test runs in parallel processes out of each other's folders.
    auto base = std::filesystem::temp_directory_path() / ("guaji-app-" + std::to_string(::getpid()));
    std::string xdg = (base / "xdg").string(), env = (base / "env").string(), flag = (base / "flag").string();
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    ::unsetenv("GUAJI_DATA_DIR");
    Application::setPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), xdg + "/guaji");
    // Nothing in the test creates this folder, so it exists only because Application made it.
    EXPECT_TRUE(std::filesystem::is_directory(xdg + "/guaji"));
    ::setenv("GUAJI_DATA_DIR", env.c_str(), 1);
    // The variable takes effect without a reset call in between, and its path is used as it
    // stands, with no "/guaji" appended.
    EXPECT_EQ(Application::persistentDataPath(), env);
    Application::setPersistentDataPath(flag);
    EXPECT_EQ(Application::persistentDataPath(), flag);
    Application::setPersistentDataPath("");
    ::unsetenv("GUAJI_DATA_DIR");
    ::unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(base);
}

TEST(Application, DataFolderAndVariableAreTheProducts) {
    const auto base = std::filesystem::temp_directory_path() / ("demo-app-" + std::to_string(::getpid()));
    const std::string home = (base / "home").string(), env = (base / "env").string();
    const char* savedHome = std::getenv("HOME");
    // Copied because the pointer from getenv may no longer hold the old value once setenv has run;
    // afterwards savedHome only tells whether HOME existed.
    const std::string keptHome = savedHome ? savedHome : "";
    engine::Product demo;
    demo.dataFolder = "demo";
    demo.dataFolderVariable = "DEMO_DATA_DIR";
    OtherProduct other(demo);
    Application::setPersistentDataPath("");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("GUAJI_DATA_DIR", env.c_str(), 1);
    EXPECT_EQ(Application::chosenDataPath(), home + "/.local/share/demo") << "another product's variable is not read";
    ::setenv("DEMO_DATA_DIR", env.c_str(), 1);
    EXPECT_EQ(Application::chosenDataPath(), env);
    ::unsetenv("DEMO_DATA_DIR");
    ::unsetenv("HOME");
    // With no home folder the path is relative. GUAJI_DATA_DIR is still set here and still
    // ignored.
    EXPECT_EQ(Application::chosenDataPath(), "demo-data");
    ::unsetenv("GUAJI_DATA_DIR");
    // HOME is unset at this point, so a HOME that was missing at the start stays missing.
    if (savedHome) ::setenv("HOME", keptHome.c_str(), 1);
    std::filesystem::remove_all(base);
}

TEST(Application, LayoutSizeIsTheProducts) {
    engine::Product demo;
    demo.referenceWidth = 720;
    demo.referenceHeight = 1280;
    OtherProduct other(demo);
    engine::HeadlessBackend headless;
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Screen::height(), 1280);
    EXPECT_EQ(engine::CanvasScaler{}.referenceResolution, (engine::Vector2{720, 1280}));
    engine::Screen::setSize(360, 640);
    // The screen is half the reference on both axes (360/720 and 640/1280), so the far corner
    // {720, 1280} lands on {360, 640}.
    EXPECT_EQ(engine::ScriptRunner::referenceToScreen({720, 1280}), (engine::Vector2{360, 640}));
}

TEST(Application, OpensOnlyWebAddresses) {
    std::string opened;
    Application::setUrlOpener([&](std::string_view url) {
        opened = url;
        return true;
    });
    EXPECT_TRUE(Application::OpenURL("https://example.org/group"));
    EXPECT_EQ(opened, "https://example.org/group");
    // Emptied so that a refused address which still reached the opener would show up below.
    opened.clear();
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
    EXPECT_TRUE(opened.empty());
    // The opener holds a reference to the local string, so it must be gone before the test
    // returns.
    Application::setUrlOpener(nullptr);
}

TEST(Application, VersionComesFromTheProjectAndClockCanBeSet) {
    EXPECT_FALSE(Application::version().empty());
    EXPECT_NE(Application::version(), "0.0.0");
    Application::setClock([] { return std::int64_t{1766448000000}; });
    EXPECT_EQ(Application::nowUnixMillis(), 1766448000000);
    Application::setClock(nullptr);
    // A null clock brings back the real one. 86400000 ms is a day, so the bound lies 365 days
    // before the fixed value.
    EXPECT_GT(Application::nowUnixMillis(), 1766448000000 - 86400000LL * 365);
}

}  // namespace
