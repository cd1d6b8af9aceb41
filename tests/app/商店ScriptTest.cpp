// The shop in the real game window (SDL's offscreen driver), as a new player meets it: the starter pack
// claimed for free and again through a video, four gold packs bought at 1, 2, 4 and 8 diamonds with the
// mouse, the fifth refused, a diamond video watched with a tap on its action bar; then a run with a
// video service that fails to load. Labels are read through the script's prints, counts from the save.
#include <gtest/gtest.h>

#include <string>

#include "game/state/存档文本.h"
#include "game/state/基础.h"
#include "game/state/日期时间.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"
#include "support/读存档.h"

namespace {

using test_support::readFile;
using test_support::TempDir;
using test_support::读存档;
using test_support::writeFile;

const std::string 页 = "Canvas/商店界面/商店界面1/";
const std::string 礼包 = "Canvas/礼包界面/对话框/";
const std::string 面板 = "Canvas/广告确定界面/对话框/";
const std::string 视频 = "Canvas/激励视频/画面/";

/// The offscreen window with one-second videos.
const test_support::Environment 窗口 = {
    {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}, {"GUAJI_AD_SECONDS", "1"}};

std::string 文字(const std::string& out, const std::string& path) { return test_support::lastPrintedText(out, path); }

基础 存档() {
    基础 r = 基础::新存档(*日期时间::从日期(2025, 6, 1, 12));
    r.钻石 = 0;
    r.新手教程 = 9;
    return r;
}

/// Watches the video that the panel's confirm starts: loading, playing (with a tap on the action bar
/// when asked) and the close once the countdown has run out.
std::string 看视频(bool 点操作栏) {
    return "click " + 面板 + "确定观看\n"
           "print Canvas/激励视频/提示\n"
           "wait 1.7\n"
           "print " + 视频 + "倒计时\n" +
           (点操作栏 ? "click " + 视频 + "操作栏\n" : std::string()) +
           "wait 1.3\n"
           "click " + 视频 + "关闭\n";
}

TEST(商店脚本, 领礼包买金币看视频) {
    TempDir dir;
    writeFile(dir.file("Save.data"), 存档文本::编码存档(存档()));
    // The buy button of the gold pack, tapped where a player's pointer would press it (reference units).
    const std::string 点金币 = "tap 920 1390\n";
    writeFile(dir.file("商店.txt"), "wait 0.1\n"
                                    "click Canvas/离线奖励/关闭按钮\n"  // the failed time request's panel takes every tap
                                    "click Canvas/角色界面/角色界面1/礼包按钮\n"
                                    "print " + 礼包 + "新手礼包\n"
                                    "click " + 礼包 + "新手礼包\n"
                                    "print " + 礼包 + "新手礼包\n"
                                    "click " + 礼包 + "新手礼包\n" +
                                    看视频(false) +
                                    "wait 0.1\n"
                                    "print " + 礼包 + "新手礼包\n"
                                    "click " + 礼包 + "退出\n"
                                    "click Canvas/底部按钮/商店按钮\n"
                                    "print " + 页 + "钻石\n" +
                                    点金币 + 点金币 + 点金币 +
                                    "print " + 页 + "购买1/价格\n" +
                                    点金币 +
                                    "print " + 页 + "钻石\n"
                                    "print " + 页 + "购买1/价格\n" +
                                    点金币 +
                                    "print Canvas/提示/文本\n"
                                    "print " + 页 + "钻石\n"
                                    "click " + 页 + "奖励1\n"
                                    "print " + 面板 + "广告描述\n" +
                                    看视频(true) +
                                    "wait 0.1\n"
                                    "print Canvas/提示/文本\n"
                                    "print " + 页 + "奖励1\n"
                                    "print " + 页 + "奖励5\n"
                                    "screenshot " + dir.file("商店.png") + "\n"
                                    "wait 1.2\n"
                                    "quit\n");
    auto r = test_support::runGame(dir, {"--no-loading", "--data-dir", dir.path, "--script", dir.file("商店.txt")}, 窗口);
    if (r.err.find("没有窗口后端") != std::string::npos) GTEST_SKIP() << "this build has no window backend";
    ASSERT_EQ(r.status, 0) << r.err;

    const auto 礼包字 = test_support::printedTexts(r.out, 礼包 + "新手礼包");
    ASSERT_EQ(礼包字.size(), 3u) << r.out;
    EXPECT_EQ(礼包字[0], "领取礼包");
    EXPECT_EQ(礼包字[1], "看广告再领一次");
    EXPECT_EQ(礼包字[2], "已领取");
    EXPECT_EQ(test_support::printedTexts(r.out, "Canvas/激励视频/提示").front(), "正在加载广告视频");
    EXPECT_EQ(test_support::printedTexts(r.out, 视频 + "倒计时").front(), "1 秒");

    const auto 钻石 = test_support::printedTexts(r.out, 页 + "钻石");
    ASSERT_EQ(钻石.size(), 3u) << r.out;
    EXPECT_EQ(钻石[0], "20") << "both claims of the pack";
    EXPECT_EQ(钻石[1], "5") << "1 + 2 + 4 + 8 spent";
    EXPECT_EQ(钻石[2], "5") << "the fifth pack costs 16";
    const auto 价格 = test_support::printedTexts(r.out, 页 + "购买1/价格");
    ASSERT_EQ(价格.size(), 2u);
    EXPECT_EQ(价格[0], "8");
    EXPECT_EQ(价格[1], "16");
    const auto 提示 = test_support::printedTexts(r.out, "Canvas/提示/文本");
    ASSERT_EQ(提示.size(), 2u);
    EXPECT_EQ(提示[0], "钻石不够！购买失败！");
    EXPECT_EQ(提示[1], "视频播放成功，获得:2钻石") << "doubled by the tap on the action bar";
    EXPECT_NE(文字(r.out, 面板 + "广告描述").find("1钻石"), std::string::npos);
    const std::string 冷却 = 文字(r.out, 页 + "奖励1");
    EXPECT_TRUE(冷却 == "59秒" || 冷却 == "60秒") << 冷却;
    EXPECT_EQ(文字(r.out, 页 + "奖励5"), 冷却) << "one cooldown for every reward";

    const 基础 后 = 读存档(dir);
    EXPECT_EQ(后.钻石, 7);
    EXPECT_EQ(后.离线奖励广告观看次数, 4);
    EXPECT_EQ(后.钻石广告观看次数, 1);
    EXPECT_EQ(后.兽肉, 存档().兽肉 + 200);
    ASSERT_TRUE(后.游戏礼包.count("新手礼包"));
    EXPECT_TRUE(后.游戏礼包.at("新手礼包").是否领取);
    EXPECT_TRUE(后.游戏礼包.at("新手礼包").广告领取);
}

// With --ad-fail load the diamond video reports its load error on the service's toast and pays nothing.
TEST(商店脚本, 广告加载失败) {
    TempDir dir;
    writeFile(dir.file("Save.data"), 存档文本::编码存档(存档()));
    writeFile(dir.file("失败.txt"), "wait 0.1\n"
                                    "click Canvas/离线奖励/关闭按钮\n"  // the failed time request's panel takes every tap
                                    "click Canvas/底部按钮/商店按钮\n"
                                    "click " + 页 + "奖励1\n"
                                    "click " + 面板 + "确定观看\n"
                                    "wait 1.5\n"
                                    "print Canvas/激励视频/提示\n"
                                    "print " + 页 + "钻石\n"
                                    "quit\n");
    auto r = test_support::runGame(dir, {"--no-loading", "--data-dir", dir.path, "--ad-fail", "load", "--script", dir.file("失败.txt")}, 窗口);
    if (r.err.find("没有窗口后端") != std::string::npos) GTEST_SKIP() << "this build has no window backend";
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(文字(r.out, "Canvas/激励视频/提示"), "奖励视频广告加载错误-- code : 20001--message : 没有可播放的广告");
    EXPECT_EQ(文字(r.out, 页 + "钻石"), "0");
}

}  // namespace
