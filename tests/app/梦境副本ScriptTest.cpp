// The dream dungeon in the real game window (SDL's offscreen driver): on a save at stage 20, a script
// opens the dungeon from the main screen, enters with the main hero, takes a starting treasure, rests at
// the start node, wins the minion battle of layer 1 and leaves the run; the labels are read through the
// script's prints, the spent entry from the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/state/存档文本.h"
#include "game/state/基础.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"
#include "support/梦境存档.h"

namespace {

using test_support::printedLines;
using test_support::printedTexts;
using test_support::readFile;
using test_support::TempDir;
using test_support::writeFile;

const std::string 根路径 = "Canvas/梦境副本";
const std::string 根 = 根路径 + "/";
const std::string 节点 = 根 + "FuBen/地图/内容/节点/";
const std::string 战斗页 = 根 + "战斗事件/";

TEST(梦境副本脚本, 窗口里进入副本打赢一场战斗再退出) {
    TempDir dir;
    writeFile(dir.file("Save.data"), 存档文本::编码存档(test_support::梦境存档()));
    const std::string 卡 = 根 + "入口页/英雄列表/内容/坐标标识/英雄卡0/";
    writeFile(dir.file("副本.txt"), "wait 0.1\n"
                                    "click Canvas/角色界面/角色界面1/梦境副本按钮\n"
                                    "print " + 卡 + "副本进入次数\n"
                                    "click " + 卡 + "选择按钮\n"
                                    "print " + 根 + "送宝物\n"
                                    "click " + 根 + "送宝物/对话框/先发制人按钮\n"
                                    "click " + 节点 + "节点0_0\n"
                                    "print " + 根 + "休息事件\n"
                                    "click " + 根 + "休息事件/离开按钮\n"
                                    "print " + 节点 + "节点1_0\n"
                                    "click " + 节点 + "节点1_0\n"
                                    "wait 0.3\n"
                                    "print " + 战斗页 + "敌人血条/敌人生命文本\n"
                                    "screenshot " + dir.file("战斗.png") + "\n"
                                    "wait 6\n"
                                    "print " + 战斗页 + "战斗成功页面/战斗成功文本\n"
                                    "screenshot " + dir.file("胜利.png") + "\n"
                                    "click " + 战斗页 + "战斗成功页面/继续按钮\n"
                                    "wait 1.1\n"
                                    "print " + 根 + "FuBen/等级文本\n"
                                    "print " + 节点 + "节点2_0\n"
                                    "click " + 根 + "FuBen/退出副本按钮\n"
                                    "print " + 根路径 + "\n"
                                    "wait 1.2\n"
                                    "quit\n");
    auto r = test_support::runGame(dir, {"--no-loading", "--data-dir", dir.path, "--seed", "1", "--script", dir.file("副本.txt")},
                                   test_support::kOffscreen);
    if (r.err.find("没有窗口后端") != std::string::npos) GTEST_SKIP() << "this build has no window backend";
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(printedTexts(r.out, 卡 + "副本进入次数"), (std::vector<std::string>{"副本进入次数:5"}));
    ASSERT_EQ(printedLines(r.out, 根 + "送宝物").size(), 1u);
    EXPECT_NE(printedLines(r.out, 根 + "送宝物")[0].find("\tactive"), std::string::npos);
    EXPECT_NE(printedLines(r.out, 根 + "休息事件")[0].find("\tactive"), std::string::npos);
    ASSERT_EQ(printedTexts(r.out, 节点 + "节点1_0"), (std::vector<std::string>{"战斗"}))
        << "seed 1 no longer puts a battle on node 1_0; choose a seed that does";
    // "先发制人" struck at once: 200 × 200 ÷ (10 + 200) off the minion's 200.
    EXPECT_EQ(printedTexts(r.out, 战斗页 + "敌人血条/敌人生命文本"), (std::vector<std::string>{"10/200"}));
    const auto 胜利 = printedTexts(r.out, 战斗页 + "战斗成功页面/战斗成功文本");
    ASSERT_EQ(胜利.size(), 1u);
    EXPECT_EQ(胜利[0].rfind("战斗胜利！\\n等级提升一级\\n获得魂力:", 0), 0u) << 胜利[0];
    EXPECT_EQ(printedTexts(r.out, 根 + "FuBen/等级文本"), (std::vector<std::string>{"等级:2"}));
    // The node above the battle is reachable now.
    ASSERT_EQ(printedLines(r.out, 节点 + "节点2_0").size(), 1u);
    EXPECT_EQ(printedLines(r.out, 节点 + "节点2_0")[0].find("noninteractable"), std::string::npos);
    EXPECT_NE(printedLines(r.out, 根路径)[0].find("\tinactive"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir.file("胜利.png")));

    auto d = 存档文本::解码存档(readFile(dir.file("Save.data")));
    ASSERT_TRUE(d) << d.错误;
    EXPECT_EQ(d.值->角色[0].副本进入次数, 4);
    EXPECT_EQ(d.值->关卡, 20);
}

}  // namespace
