// The window's look, end to end: the real game under SDL's offscreen driver, judged by the pixels of its
// screenshots.
#include <gtest/gtest.h>

#if GUAJI_TESTS_HAVE_SDL

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFixture.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"
#include "support/引导已完成存档.h"

namespace {

using sdl_test::Picture;
using test_support::TempDir;
using test_support::writeFile;

/// The offscreen window at 540 × 1170 with the pictures of `assets` (GUAJI_ASSETS).
test_support::Environment 环境(const std::string& assets) {
    test_support::Environment env = test_support::kOffscreen;
    env.emplace_back("GUAJI_ASSETS", assets);
    return env;
}

/// Runs `script` (the offline panel closed before it, a quit added after) on a new game past the tutorial
/// (unless the data folder exists) and returns the screenshot it names "shot.png".
std::unique_ptr<Picture> 截图(const TempDir& dir, const std::string& script, const test_support::Environment& env) {
    // The offline panel (opened with the failure text: these runs ask no time server) is closed first.
    writeFile(dir.file("s.txt"),
              "click Canvas/离线奖励/关闭按钮\n" + script + "screenshot " + dir.file("shot.png") + "\nquit\n");
    if (!std::filesystem::exists(dir.file("data"))) test_support::写入引导已完成存档(dir.file("data"));
    auto r = test_support::runGame(dir, {"--no-loading", "--data-dir", dir.file("data"), "--script", dir.file("s.txt")}, env);
    EXPECT_EQ(r.status, 0) << r.err;
    return std::make_unique<Picture>(dir.file("shot.png"));
}

bool 接近(std::array<int, 4> px, std::uint32_t rgb, int tolerance = 8) {
    return std::abs(px[0] - static_cast<int>(rgb >> 16 & 0xFF)) <= tolerance &&
           std::abs(px[1] - static_cast<int>(rgb >> 8 & 0xFF)) <= tolerance &&
           std::abs(px[2] - static_cast<int>(rgb & 0xFF)) <= tolerance;
}

/// Pixels of colour `rgb` in the boss's square on the main page (540 × 1170 window).
int 首领区域计数(const Picture& shot, std::uint32_t rgb) {
    int n = 0;
    for (int y = 620; y < 880; y += 2)
        for (int x = 140; x < 400; x += 2) n += 接近(shot.at(x, y), rgb) ? 1 : 0;
    return n;
}

constexpr std::uint32_t kSlime = 0x7ED957;  // the first boss's tint in the picture table

TEST(画面, 有图标包时首领画图标没有时画占位图) {
    TempDir dir;
    // A stand-in package: the first boss's icon is a plain square, so its tint fills the boss's middle.
    std::filesystem::create_directories(dir.file("assets/game-icons"));
    writeFile(dir.file("assets/game-icons/slime.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\"><path fill=\"currentColor\" "
              "d=\"M32 32h448v448H32z\"/></svg>");
    auto withIcon = 截图(dir, "wait 0.1\n", 环境(dir.file("assets")));
    ASSERT_TRUE(withIcon->ok());
    EXPECT_TRUE(接近(withIcon->at(270, 750), kSlime)) << "the icon, in its tint, where the boss stands";
    EXPECT_GT(首领区域计数(*withIcon, kSlime), 3000);

    std::filesystem::remove_all(dir.file("assets/game-icons"));
    std::filesystem::remove_all(dir.file("data"));
    auto without = 截图(dir, "wait 0.1\n", 环境(dir.file("assets")));
    ASSERT_TRUE(without->ok());
    EXPECT_LT(首领区域计数(*without, kSlime), 50) << "no icon: the placeholder art";
    int drawn = 0;
    for (int x = 140; x < 400; x += 4) drawn += without->at(x, 750)[0] + without->at(x, 750)[1] > 120 ? 1 : 0;
    EXPECT_GT(drawn, 10) << "the placeholder still shows a boss";
}

TEST(画面, 下载的图标包画出各关不同的怪物) {
    const std::string assets = std::string(GUAJI_SOURCE_DIR) + "/assets";
    if (!std::filesystem::exists(assets + "/game-icons/slime.svg")) GTEST_SKIP() << "scripts/icons.sh has not fetched the icons";
    TempDir dir;
    auto shot = 截图(dir, "wait 0.1\n", 环境(assets));
    ASSERT_TRUE(shot->ok());
    EXPECT_GT(首领区域计数(*shot, kSlime), 2000) << "the slime of stage 1";
}

int 亮度(std::array<int, 4> px) { return px[0] + px[1] + px[2]; }

TEST(画面, 提示行在深色底板上画在页面之上) {
    TempDir dir;
    // The hero tab is locked on a new game: its refusal shows on the prompt line, over the page title.
    auto before = 截图(dir, "wait 0.1\n", test_support::kOffscreen);
    std::filesystem::remove_all(dir.file("data"));
    auto shot = 截图(dir, "wait 0.1\nclick Canvas/底部按钮/英雄按钮\nwait 0.3\n", test_support::kOffscreen);
    ASSERT_TRUE(before->ok() && shot->ok());
    // The band at the top of the canvas (y 1112 to 1142 of 1170, between the top corners' buttons): the
    // plate replaces the title beneath it, and the text on it is light.
    int plate = 0, light = 0, changed = 0;
    for (int y = 1112; y < 1142; y += 2)
        for (int x = 190; x < 350; x += 2) {
            auto p = shot->at(x, y);
            plate += 亮度(p) < 45 ? 1 : 0;
            light += 亮度(p) > 600 ? 1 : 0;
            changed += std::abs(亮度(p) - 亮度(before->at(x, y))) > 30 ? 1 : 0;
        }
    EXPECT_GT(plate, 600) << "a dark plate";
    EXPECT_GT(light, 40) << "light text on it";
    EXPECT_GT(changed, 400) << "drawn over the page";
}

TEST(画面, 打开的对话框不透明且页面变暗在其下) {
    TempDir dir;
    auto page = 截图(dir, "wait 0.1\n", test_support::kOffscreen);
    ASSERT_TRUE(page->ok());
    // The highlighted 角色 tab, the settings button: page controls outside every dialog box.
    const std::pair<int, int> outside[] = {{54, 45}, {495, 1135}};
    struct 对话框 {
        const char* 打开;
        std::pair<int, int> 框内;  ///< a point of the box without widgets
    };
    const 对话框 dialogs[] = {
        {"click Canvas/设置按钮", {60, 920}},
        {"click Canvas/角色界面/角色界面1/英雄列表/内容/0", {14, 600}},
        {"click Canvas/角色界面/角色界面1/伤害统计按钮", {60, 920}},
        {"click Canvas/角色界面/角色界面1/礼包按钮", {40, 960}},
    };
    for (const 对话框& d : dialogs) {
        std::filesystem::remove_all(dir.file("data"));
        auto shot = 截图(dir, std::string("wait 0.1\n") + d.打开 + "\nwait 0.1\n", test_support::kOffscreen);
        ASSERT_TRUE(shot->ok()) << d.打开;
        for (auto [x, y] : outside) {
            int was = 亮度(page->at(x, y)), now = 亮度(shot->at(x, y));
            EXPECT_LT(now, was * 6 / 10) << d.打开 << ": the page at " << x << "," << y << " is dimmed, under the dialog";
        }
        auto inside = shot->at(d.框内.first, d.框内.second);
        EXPECT_EQ(inside[3], 255);
        EXPECT_LT(亮度(inside), 100) << d.打开 << ": the dark box is opaque, nothing of the page shows through";
        EXPECT_GT(亮度(inside), 20) << d.打开 << ": the box itself, not the dimmed page";
    }
}

/// The summed brightness of the pixels over a rectangle in reference units (540 × 1170 window, y up).
long 区域亮度(const Picture& shot, float 左, float 下, float 右, float 上) {
    long sum = 0;
    for (float y = 下; y < 上; y += 8)
        for (float x = 左; x < 右; x += 8) sum += 亮度(shot.at(static_cast<int>(x / 2), static_cast<int>(y / 2)));
    return sum;
}

// A new game's tutorial darkens the whole screen but the hole over the first hero card.
TEST(画面, 新游戏的引导只在第一张卡片上留洞) {
    TempDir dir;
    // The offline panel of a new game opens a little later; the overlay makes way for it until it is closed.
    const std::string 关面板 = "wait 0.5\nclick Canvas/离线奖励/关闭按钮\nwait 0.3\n";
    auto past = 截图(dir, 关面板, test_support::kOffscreen);
    std::filesystem::remove_all(dir.file("data"));
    std::filesystem::create_directories(dir.file("data"));  // an empty folder: a new game
    auto fresh = 截图(dir, 关面板, test_support::kOffscreen);
    ASSERT_TRUE(past->ok() && fresh->ok());
    // The card (its middle, away from the deploy button) as bright as without the tutorial ...
    const long 卡片 = 区域亮度(*fresh, 40, 880, 380, 990), 卡片原 = 区域亮度(*past, 40, 880, 380, 990);
    EXPECT_NEAR(static_cast<double>(卡片), static_cast<double>(卡片原), 卡片原 * 0.1) << "the hole";
    // ... while the boss and the tab bar lie in the dark.
    EXPECT_LT(区域亮度(*fresh, 300, 1300, 780, 1650), 区域亮度(*past, 300, 1300, 780, 1650) * 4 / 10) << "the boss";
    EXPECT_LT(区域亮度(*fresh, 20, 20, 1060, 140), 区域亮度(*past, 20, 20, 1060, 140) * 4 / 10) << "the tab bar";
}

TEST(画面, 最小窗口为竖屏三六零乘七八零) {
    TempDir dir;
    writeFile(dir.file("s.txt"), "screenshot " + dir.file("shot.png") + "\nquit\n");
    auto r = test_support::runGame(dir, {"--no-loading", "--data-dir", dir.file("data"), "--window", "360x780", "--script", dir.file("s.txt")},
                                   test_support::kOffscreen);
    ASSERT_EQ(r.status, 0) << r.err;
    Picture shot(dir.file("shot.png"));
    EXPECT_EQ(shot.width(), 360);
    EXPECT_EQ(shot.height(), 780);
    for (const char* bad : {"359x780", "360x779", "800x600", "360", "x780", "360x780x1", "-360x780"}) {
        auto refused = test_support::runGame(dir, {"--data-dir", dir.file("data"), "--window", bad}, test_support::kOffscreen);
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_NE(refused.err.find("--window"), std::string::npos) << refused.err;
    }
}

}  // namespace

#endif
