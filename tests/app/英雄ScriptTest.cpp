// The hero page in the real game window (SDL's offscreen driver): on a save with the hero page open, a
// script raises the recruitment level, recruits a hero for beast meat, finds it on its card of the
// character page and sells it again; the labels are read through the script's prints, the roster and
// the stock from the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/heroes/yongbing.h"
#include "game/state/存档文本.h"
#include "game/state/基础.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"
#include "support/读存档.h"

namespace {

using test_support::readFile;
using test_support::TempDir;
using test_support::读存档;
using test_support::writeFile;

const std::string 页 = "Canvas/英雄界面/英雄界面1/";
const std::string 卡 = "Canvas/角色界面/角色界面1/英雄列表/内容/1/";
const test_support::Environment& 窗口 = test_support::kOffscreen;

/// A save at stage 5 with the hero page open, 100 beast meat and the main hero alone.
基础 存档() {
    基础 r = 基础::新存档(*日期时间::从日期(2025, 6, 1, 12));
    r.英雄是否开放 = true;
    r.关卡 = r.通关最大关卡数 = 5;
    r.招募等级 = 1;
    r.兽肉 = 100;
    r.新手教程 = 9;
    return r;
}

TEST(英雄脚本, 窗口里招募英雄再出售) {
    TempDir dir;
    writeFile(dir.file("Save.data"), 存档文本::编码存档(存档()));
    writeFile(dir.file("招募.txt"), "wait 0.1\n"
                                    "click Canvas/底部按钮/英雄按钮\n"
                                    "print " + 页 + "兽肉\n"
                                    "click " + 页 + "招募卡/增加招募等级\n"
                                    "print " + 页 + "招募卡/招募等级文本\n"
                                    "print " + 页 + "招募卡/兽肉1\n"
                                    "click " + 页 + "招募卡/招募按钮\n"
                                    "print " + 页 + "购买提示/需要的兽肉\n"
                                    "click " + 页 + "购买提示/确定购买\n"
                                    "print Canvas/提示/文本\n"
                                    "print " + 页 + "兽肉\n"
                                    "screenshot " + dir.file("招募.png") + "\n"
                                    "wait 1.2\n"
                                    "quit\n");
    auto r = test_support::runGame(dir, {"--no-loading", "--data-dir", dir.path, "--script", dir.file("招募.txt")}, 窗口);
    if (r.err.find("没有窗口后端") != std::string::npos) GTEST_SKIP() << "this build has no window backend";
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test_support::printedTexts(r.out, 页 + "兽肉"), (std::vector<std::string>{"100", "80"}));
    EXPECT_EQ(test_support::printedTexts(r.out, 页 + "招募卡/招募等级文本"), (std::vector<std::string>{"招募等级:2(5)"}));
    EXPECT_EQ(test_support::printedTexts(r.out, 页 + "招募卡/兽肉1"), (std::vector<std::string>{"20"}));
    EXPECT_EQ(test_support::printedTexts(r.out, 页 + "购买提示/需要的兽肉"), (std::vector<std::string>{"20"}));
    EXPECT_EQ(test_support::printedTexts(r.out, "Canvas/提示/文本"), (std::vector<std::string>{"购买成功！"}));
    EXPECT_TRUE(std::filesystem::exists(dir.file("招募.png")));

    基础 d = 读存档(dir);
    ASSERT_EQ(d.角色.size(), 2u);
    const ::角色 h = d.角色[1];
    EXPECT_EQ(d.兽肉, 80);
    EXPECT_EQ(d.招募等级, 2);
    EXPECT_NE(std::find_if(yongbing::名字表.begin(), yongbing::名字表.end(), [&](const char* n) { return h.名字 == n; }),
              yongbing::名字表.end())
        << h.名字;
    EXPECT_GE(h.成长值, 0.4);  // G = 2 × 2: growth in [0.4, 4 + 5]
    EXPECT_LE(h.成长值, 9.0);
    EXPECT_EQ(h.副本进入次数, 5);

    // A second run on that save: the card shows the recruit, its sell button opens the dialog with the
    // refund, and the sale takes it off the roster.
    const int 退款 = h.成长值 < 1 ? 1 : static_cast<int>(std::nearbyint(h.成长值 / 10));
    writeFile(dir.file("出售.txt"), "wait 0.1\n"
                                    "print " + 卡 + "名称\n"
                                    "print " + 卡 + "等级\n"
                                    "click " + 卡 + "出售按钮\n"
                                    "print Canvas/出售英雄/出售界面/技能秘典\n"
                                    "print Canvas/出售英雄/出售界面/兽肉\n"
                                    "click Canvas/出售英雄/出售界面/确定出售\n"
                                    "print Canvas/提示/文本\n"
                                    "print Canvas/出售英雄/出售界面\n"
                                    "wait 0.1\n"
                                    "print " + 卡 + "名称\n"
                                    "wait 1.2\n"
                                    "quit\n");
    r = test_support::runGame(dir, {"--no-loading", "--data-dir", dir.path, "--script", dir.file("出售.txt")}, 窗口);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test_support::printedTexts(r.out, 卡 + "名称"), (std::vector<std::string>{h.名字, ""}));
    EXPECT_EQ(test_support::printedTexts(r.out, 卡 + "等级"), (std::vector<std::string>{"等级: 0"}));
    EXPECT_EQ(test_support::printedTexts(r.out, "Canvas/出售英雄/出售界面/技能秘典"), (std::vector<std::string>{"+" + std::to_string(退款)}));
    EXPECT_EQ(test_support::printedTexts(r.out, "Canvas/出售英雄/出售界面/兽肉"), (std::vector<std::string>{"80"}));
    EXPECT_EQ(test_support::printedTexts(r.out, "Canvas/提示/文本"), (std::vector<std::string>{"出售成功"}));
    EXPECT_NE(r.out.find("Canvas/出售英雄/出售界面\tinactive"), std::string::npos) << r.out;
    d = 读存档(dir);
    EXPECT_EQ(d.角色.size(), 1u);
    EXPECT_EQ(d.兽肉, 80 + 退款);
}

}  // namespace
