// The hero upgrade panel in the real game: a script opens a hero card's panel in the window (SDL's
// offscreen driver), buys a level-up and a skill draw, is refused a locked tier, and the save written
// afterwards holds the upgraded hero.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/state/存档文本.h"
#include "game/state/基础.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using test_support::readFile;
using test_support::TempDir;
using test_support::writeFile;

/// A save past stage 5 with the main hero and one recruit of growth 2.5, tutorial finished.
std::string 输出行(const std::string& out, const std::string& path) {
    // Puts back the newline after each line, so a search such as "text=103\n" matches the whole
    // value and would not accept 1030. A path that was never printed gives an empty string.
    std::string all;
    for (auto& l : test_support::printedLines(out, path)) all += l + "\n";
    return all;
}

// The recruit is appended behind the main hero that a new save already holds. It therefore sits at
// index 1, which the script clicks in the hero list and the test reads back from the save.
基础 存档() {
    基础 r = 基础::新存档(*日期时间::从日期(2025, 6, 1, 12));
    r.英雄是否开放 = true;
    r.关卡 = r.通关最大关卡数 = 6;
    r.金币 = 1000;
    r.钻石 = 5;
    r.新手教程 = 9;
    ::角色 h;
    h.名字 = "范统";
    h.攻击力 = 5000;
    h.基础攻击速度 = h.攻击速度 = 5;
    h.攻击速度成长 = 0.05;
    h.成长值 = 2.5;
    h.技能一 = 1;
    // -1 means the slot holds no skill, so a value of 1 or more in 技能二 afterwards can only come
    // from the draw.
    h.技能二 = h.技能三 = -1;
    r.角色.push_back(h);
    return r;
}
TEST(升级面板脚本, 窗口里打开英雄升级面板并升级) {
    TempDir dir;
    writeFile(dir.file("Save.data"), 存档文本::编码存档(存档()));
    const std::string 面板 = "Canvas/角色界面/角色界面1/升级";
    const std::string 内容 = 面板 + "/滚动视图/内容";
    // The order carries the test: attack and price are printed on both sides of the upgrade click,
    // so one run yields the value before and after. The toast is printed right after the click on
    // 右边 that triggers it, and the panel's own state is printed once open and once closed.
    writeFile(dir.file("s.txt"), "wait 0.1\n"
                                 "click Canvas/角色界面/角色界面1/英雄列表/内容/1\n"
                                 "print " + 面板 + "\n"
                                 "print " + 内容 + "/角色名称\n"
                                 "print " + 内容 + "/攻击力\n"
                                 "print " + 内容 + "/升级攻击力所需金币\n"
                                 "click " + 内容 + "/攻击力升级按钮\n"
                                 "print " + 内容 + "/攻击力\n"
                                 "print " + 内容 + "/角色等级\n"
                                 "print " + 内容 + "/升级攻击力所需金币\n"
                                 "click " + 内容 + "/右边\n"
                                 "print Canvas/提示/文本\n"
                                 "click " + 内容 + "/技能二栏\n"
                                 "print " + 面板 + "/更换技能/对话框/更换消耗的钻石\n"
                                 "click " + 面板 + "/更换技能/对话框/确定\n"
                                 "print " + 内容 + "/技能二栏/名称\n"
                                 "screenshot " + dir.file("升级.png") + "\n"
                                 "click " + 面板 + "/关闭\n"
                                 "print " + 面板 + "\n"
                                 "wait 1.2\n"
                                 "quit\n");
    auto r = test_support::runGame(dir, {"--no-loading", "--data-dir", dir.path, "--script", dir.file("s.txt")},
                                   test_support::kOffscreen);
    // Checked before the exit status, so a build that cannot open a window skips the test instead
    // of failing it.
    if (r.err.find("没有窗口后端") != std::string::npos) GTEST_SKIP() << "this build has no window backend";
    ASSERT_EQ(r.status, 0) << r.err;

    // Only the start of the first printed line is compared, because the panel is printed again
    // after closing and that later line says inactive.
    EXPECT_EQ(输出行(r.out, 面板).substr(0, (面板 + "\tactive").size()), 面板 + "\tactive") << r.out;
    EXPECT_NE(r.out.find("/角色名称\tactive\tText\ttext=范统\n"), std::string::npos) << r.out;
    const std::string 攻击力 = 输出行(r.out, 内容 + "/攻击力");
    EXPECT_NE(攻击力.find("text=攻击力:5000\n"), std::string::npos) << 攻击力;
    // The growth of 2.5 lies halfway between 2 and 3 and goes to the even neighbour, so 5000
    // becomes 5002 and not 5003.
    EXPECT_NE(攻击力.find("text=攻击力:5002\n"), std::string::npos) << "nearest(2.5) = 2 added: " << 攻击力;
    const std::string 价格 = 输出行(r.out, 内容 + "/升级攻击力所需金币");
    EXPECT_NE(价格.find("text=103\n"), std::string::npos) << 价格;
    EXPECT_NE(价格.find("text=206\n"), std::string::npos) << 价格;
    EXPECT_NE(r.out.find("/角色等级\tactive\tText\ttext=等级:1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("text=尚未解锁！炼妖处可解锁新的升级方式。\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("/更换消耗的钻石\tactive\tText\ttext=-1\n"), std::string::npos) << r.out;
    // The run has no seed, so any skill may come up. The test therefore checks only that the label
    // no longer reads 无, and later that the saved id is at least 1.
    EXPECT_EQ(输出行(r.out, 内容 + "/技能二栏/名称").find("text=无\n"), std::string::npos) << "a skill was drawn";
    // The tab directly after the path ties the match to the panel itself, since a child's path
    // would continue with a slash.
    EXPECT_NE(r.out.find(面板 + "\tinactive"), std::string::npos) << "closed again";

    auto 读回 = 存档文本::解码存档(readFile(dir.file("Save.data")));
    ASSERT_TRUE(读回) << 读回.错误;
    ASSERT_EQ(读回.值->角色.size(), 2u);
    const ::角色& h = 读回.值->角色[1];
    EXPECT_EQ(h.等级, 1);
    EXPECT_EQ(h.攻击力, 5002);
    EXPECT_EQ(h.升级次数[0], 1);
    EXPECT_GE(h.技能二, 1);
    EXPECT_EQ(h.技能二更换次数, 1);
    // The draw took one of the 5 diamonds, while the level-up was paid in gold.
    EXPECT_EQ(读回.值->钻石, 4);
    EXPECT_FALSE(readFile(dir.file("升级.png")).empty());
}

}  // namespace
