// The loading scene in the real game: the window starts in it (unless --no-loading), a headless run
// only with --loading; the real announcement server's text appears under the installed version, and a
// script's paths are found in whichever scene is active when its line runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/AnnounceServer.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using test_support::printedTexts;
using test_support::TempDir;
using test_support::writeFile;

const char* const kEnterScript =
    "wait 0.5\n"
    "print Canvas/游戏公告面板/框/游戏公告文本\n"
    "click Canvas/游戏公告面板/框/关闭按钮\n"
    "print Canvas/游戏公告面板\n"
    "click Canvas/进入游戏按钮\n"
    "wait 0.1\n"
    "print Canvas/底部按钮/角色按钮\n"
    "quit\n";

TEST(载入场景, WindowStartsThereShowsTheServersAnnouncementAndEntersTheMainScene) {
    test_support::AnnounceServer server({"--text", "欢迎来到挂机"});
    ASSERT_NE(server.port, 0) << server.errors();
    TempDir dir;
    writeFile(dir.file("s.txt"), std::string("wait 0.5\nscreenshot ") + dir.file("载入.png") + "\n" + kEnterScript);
    auto r = test_support::runGame(dir, {"--loading", "--data-dir", dir.path, "--announce", server.address(), "--script", dir.file("s.txt")},
                                   test_support::kOffscreen);
    if (r.err.find("没有窗口后端") != std::string::npos) GTEST_SKIP() << "this build has no window backend";
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(printedTexts(r.out, "Canvas/游戏公告面板/框/游戏公告文本"),
              std::vector<std::string>{"目前游戏版本:0.1.0\\n欢迎来到挂机"});
    EXPECT_NE(r.out.find("Canvas/游戏公告面板\tinactive"), std::string::npos) << r.out;
    EXPECT_EQ(printedTexts(r.out, "Canvas/底部按钮/角色按钮"), std::vector<std::string>{"角色"}) << "now in the main scene";
    EXPECT_FALSE(test_support::readFile(dir.file("载入.png")).empty());
}

TEST(载入场景, HeadlessStartsInTheMainSceneUnlessAskedAndListsEither) {
    TempDir dir;
    auto loading = test_support::runGame(dir, {"--headless", "--loading", "--list-objects", "--data-dir", dir.path});
    ASSERT_EQ(loading.status, 0) << loading.err;
    EXPECT_NE(loading.out.find("Canvas/进入游戏按钮\tactive\tImage,Button\n"), std::string::npos) << loading.out;
    EXPECT_EQ(loading.out.find("savs\t"), std::string::npos);
    auto main = test_support::runGame(dir, {"--headless", "--list-objects", "--data-dir", dir.path});
    EXPECT_NE(main.out.find("savs\tactive"), std::string::npos);
    EXPECT_EQ(main.out.find("Canvas/进入游戏按钮"), std::string::npos);

    // With no server the game still enters, and the script finds the main scene's objects afterwards.
    writeFile(dir.file("s.txt"), kEnterScript);
    auto r = test_support::runGame(
        dir, {"--headless", "--loading", "--announce", "127.0.0.1:9", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(printedTexts(r.out, "Canvas/游戏公告面板/框/游戏公告文本"), std::vector<std::string>{""});
    EXPECT_EQ(printedTexts(r.out, "Canvas/底部按钮/角色按钮"), std::vector<std::string>{"角色"});
}

}  // namespace
