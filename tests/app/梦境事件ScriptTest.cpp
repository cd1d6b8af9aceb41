// Between the dungeon's battles in the real game window (SDL's offscreen driver): on a save at stage 20,
// seed 14 lays out a rest, a battle, a random event and a shop on the first four layers. A script rests
// (the attack boost), wins the battle and takes a card, chooses the event's first option and visits the
// shop, where the soul power of one battle buys nothing and the mystery pack is not for sale. Each page
// is saved as a screenshot.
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
using test_support::TempDir;
using test_support::writeFile;

// The page paths below are built from this one when the program starts, so it has to stay first.
// Strings in one source file are initialised from top to bottom.
const std::string 根 = "Canvas/梦境副本/";
const std::string 节点 = 根 + "FuBen/地图/内容/节点/";
const std::string 休息 = 根 + "休息事件/";
const std::string 随机 = 根 + "随机事件/";
const std::string 商店 = 根 + "商店事件/";
const std::string 胜利 = 根 + "战斗事件/战斗成功页面/";

// Judges the last print of the path, so the answer reflects the state at the latest print in the
// script. A path that was never printed counts as not clickable. The search is for the negative
// word because "interactable" is also contained in "noninteractable".
bool 可点(const std::string& out, const std::string& path) {
    const auto lines = printedLines(out, path);
    return !lines.empty() && lines.back().find("noninteractable") == std::string::npos;
}

TEST(梦境事件脚本, 窗口里休息打赢战斗选卡奇遇和商店) {
    TempDir dir;
    writeFile(dir.file("Save.data"), 存档文本::编码存档(test_support::梦境存档()));
    const std::string 卡 = 根 + "入口页/英雄列表/内容/坐标标识/英雄卡0/";
    const std::string s = "wait 0.1\n"
                          "click Canvas/角色界面/角色界面1/梦境副本按钮\n"
                          "click " + 卡 + "选择按钮\n"
                          "click " + 根 + "送宝物/对话框/先发制人按钮\n"
                          "print " + 节点 + "节点1_1\n"
                          "print " + 节点 + "节点2_1\n"
                          "print " + 节点 + "节点3_1\n"
                          // the rest site
                          "click " + 节点 + "节点0_0\n"
                          "screenshot " + dir.file("休息.png") + "\n"
                          "click " + 休息 + "增加攻击力按钮\n"
                          "print " + 休息 + "触发事件\n"
                          "print " + 休息 + "增加生命值按钮\n"
                          "print " + 休息 + "恢复生命值按钮\n"
                          "click " + 休息 + "离开按钮\n"
                          // the battle and a card
                          "click " + 节点 + "节点1_1\n"
                          "wait 6\n"
                          "print " + 胜利 + "技能选择次数\n"
                          "click " + 胜利 + "技能列表/内容/坐标标识/技能卡0/选择按钮\n"
                          "print " + 胜利 + "技能选择次数\n"
                          "print " + 胜利 + "技能列表/内容/坐标标识/技能卡0/选择按钮\n"
                          "screenshot " + dir.file("选卡.png") + "\n"
                          "click " + 胜利 + "继续按钮\n"
                          "wait 1.1\n"
                          // the random event
                          "click " + 节点 + "节点2_1\n"
                          "wait 0.1\n"
                          "print " + 随机 + "随机事件一按钮/Text\n"
                          "screenshot " + dir.file("奇遇.png") + "\n"
                          "click " + 随机 + "随机事件一按钮\n"
                          "print " + 随机 + "触发事件\n"
                          "print " + 随机 + "随机事件二按钮\n"
                          "click " + 随机 + "离开按钮\n"
                          // the shop
                          "click " + 节点 + "节点3_1\n"
                          "print " + 商店 + "魂力文本\n"
                          "print " + 商店 + "出售技能1/技能价格\n"
                          "click " + 商店 + "出售技能1\n"
                          "print " + 商店 + "购买按钮\n"
                          "click " + 商店 + "购买按钮\n"
                          "print " + 商店 + "商品说明文本\n"
                          "click " + 商店 + "神秘礼包\n"
                          "print " + 商店 + "购买按钮\n"
                          "screenshot " + dir.file("商店.png") + "\n"
                          "click " + 商店 + "离开按钮\n"
                          "print " + 根 + "商店事件\n"
                          "quit\n";
    writeFile(dir.file("事件.txt"), s);
    auto r = test_support::runGame(dir, {"--data-dir", dir.path, "--seed", "14", "--script", dir.file("事件.txt")},
                                   test_support::kOffscreen);
    if (r.err.find("没有窗口后端") != std::string::npos) GTEST_SKIP() << "this build has no window backend";
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(printedTexts(r.out, 节点 + "节点1_1"), (std::vector<std::string>{"战斗"})) << "seed 14 changed its map";
    ASSERT_EQ(printedTexts(r.out, 节点 + "节点2_1"), (std::vector<std::string>{"奇遇"}));
    ASSERT_EQ(printedTexts(r.out, 节点 + "节点3_1"), (std::vector<std::string>{"商店"}));

    EXPECT_EQ(printedTexts(r.out, 休息 + "触发事件"), (std::vector<std::string>{"成功增加10%攻击力！"}));
    EXPECT_FALSE(可点(r.out, 休息 + "增加生命值按钮")) << "one boost per rest";
    EXPECT_TRUE(可点(r.out, 休息 + "恢复生命值按钮"));

    EXPECT_EQ(printedTexts(r.out, 胜利 + "技能选择次数"), (std::vector<std::string>{"可选择次数3", "可选择次数2"}));
    EXPECT_FALSE(可点(r.out, 胜利 + "技能列表/内容/坐标标识/技能卡0/选择按钮"));

    const auto 选项 = printedTexts(r.out, 随机 + "随机事件一按钮/Text");
    ASSERT_EQ(选项.size(), 1u);
    EXPECT_NE(选项[0].find("(绿字)"), std::string::npos) << 选项[0];
    ASSERT_EQ(printedTexts(r.out, 随机 + "触发事件").size(), 1u);
    EXPECT_FALSE(printedTexts(r.out, 随机 + "触发事件")[0].empty());
    EXPECT_FALSE(可点(r.out, 随机 + "随机事件二按钮")) << "one choice per event";

    const auto 魂力 = printedTexts(r.out, 商店 + "魂力文本");
    ASSERT_EQ(魂力.size(), 1u);
    EXPECT_EQ(魂力[0].rfind("魂力：", 0), 0u);
    EXPECT_EQ(printedTexts(r.out, 商店 + "商品说明文本"), (std::vector<std::string>{"没钱看什么看，一边去！"}))
        << "one battle's soul power (30 to 49) is below every skill good's price (51 or more)";
    const auto 购买 = printedLines(r.out, 商店 + "购买按钮");
    ASSERT_EQ(购买.size(), 2u);
    EXPECT_NE(购买[0].find("noninteractable"), std::string::npos) << "dimmed without the soul power, and a tap still says why";
    EXPECT_FALSE(可点(r.out, 商店 + "购买按钮"));
    EXPECT_EQ(printedTexts(r.out, 商店 + "购买按钮"), (std::vector<std::string>{"购买", "非卖品"}));
    const auto 离开 = printedLines(r.out, 根 + "商店事件");
    ASSERT_EQ(离开.size(), 1u);
    EXPECT_NE(离开[0].find("\tinactive"), std::string::npos) << "leaving returns to the map";
    for (const char* 图 : {"休息.png", "选卡.png", "奇遇.png", "商店.png"}) EXPECT_TRUE(std::filesystem::exists(dir.file(图))) << 图;
    if (const char* keep = std::getenv("GUAJI_KEEP_SHOTS"))
        for (const char* 图 : {"休息.png", "选卡.png", "奇遇.png", "商店.png"})
            std::filesystem::copy_file(dir.file(图), std::string(keep) + "/" + 图, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
