// Honest buttons, end to end: on a save with a full roster and a full bag, a script walks every button
// whose tap would be refused. Each one prints `noninteractable` (drawn dimmed), a tap on it still puts the
// refusal's message on the prompt line, and once the refusal is lifted (a hero sold, an item sold) the
// shop's rows and the recruit button take taps again at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/基础.h"
#include "game/state/存档文本.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"
#include "support/样品装备.h"

namespace {

using test_support::printedLines;
using test_support::printedTexts;
using test_support::TempDir;
using test_support::writeFile;

const std::string 角色页 = "Canvas/角色界面/角色界面1/";
const std::string 升级 = 角色页 + "升级/滚动视图/内容/";
const std::string 装备页 = "Canvas/装备界面/装备界面1/";
const std::string 商店页 = "Canvas/商店界面/商店界面1/";

/// Stage 20, every feature open, twenty heroes (hero 1 without speed experience), twenty weapons with the
/// first one equipped, plenty of beast meat, soul crystals and diamonds: only the caps refuse.
基础 满员满包() {
    基础 r = 基础::新存档(*日期时间::从日期(2025, 6, 1, 12));
    r.关卡 = r.通关最大关卡数 = 20;
    r.英雄是否开放 = r.装备是否开放 = r.炼妖是否开放 = r.梦境副本是否开放 = true;
    r.新手教程 = 9;
    r.招募等级 = 1;
    r.兽肉 = 100000;
    r.魂晶 = 100000;
    r.钻石 = 1000;
    while (r.角色.size() < 20) {
        r.角色.push_back(r.角色[0]);
        r.角色.back().ID = static_cast<int>(r.角色.size()) - 1;
        r.角色.back().是否上阵 = false;
        r.角色.back().攻击速度经验 = 0;
    }
    for (int i = 0; i < 20; ++i) r.武器.push_back(test_support::样品装备("一把剑", "wuqi/Sword_1", 3, i % 4, {}, i == 0));
    r.已装备[0] = 0;
    return r;
}

struct 拒绝 {
    std::string 名;
    std::vector<std::string> 前往;  ///< the clicks that bring the button on screen
    std::string 按钮;
    std::string 提示;              ///< the prompt line after a tap on it
};

TEST(如实按钮脚本, 会被拒绝的按钮变暗且点击仍说明原因) {
    const std::vector<拒绝> 表 = {
        {"the tier past the unlocked ones", {角色页 + "英雄列表/内容/1"}, 升级 + "右边", "尚未解锁！炼妖处可解锁新的升级方式。"},
        {"a speed upgrade at 0/10 experience", {}, 升级 + "攻击速度升级按钮", "攻速经验不足，升级失败！"},
        {"recruiting at 20/20 heroes", {角色页 + "升级/关闭", "Canvas/底部按钮/英雄按钮"}, "Canvas/英雄界面/英雄界面1/招募卡/招募按钮",
         "英雄数量已达上限，请出售或合成多余的英雄！"},
        {"selling the equipped item", {"Canvas/底部按钮/装备按钮", 装备页 + "页签/装备", 装备页 + "装备列表/列表/内容/0"},
         装备页 + "zhuangbeishuxingxianshi/面板/出售", "已装备的装备不能出售，请先更换装备。"},
        {"a wooden chest with a full bag", {装备页 + "zhuangbeishuxingxianshi/面板/关闭", 装备页 + "页签/宝箱"},
         装备页 + "宝箱界面/木质宝箱", "装备已到上限，请先出售多余的装备。"},
        {"the shop's hero with a full roster", {"Canvas/底部按钮/商店按钮"}, 商店页 + "购买2/购买按钮",
         "钻石不够,或英雄数量已达上限！购买失败！"},
        {"the shop's diamond chest with a full bag", {}, 商店页 + "购买3/购买按钮", "钻石不够或装备栏不足！购买失败！"},
    };
    TempDir dir;
    writeFile(dir.file("Save.data"), 存档文本::编码存档(满员满包()));
    std::string s = "wait 0.1\nclick Canvas/离线奖励/关闭按钮\n";
    for (const 拒绝& r : 表) {
        for (const std::string& p : r.前往) s += "click " + p + "\n";
        s += "print " + r.按钮 + "\nclick " + r.按钮 + "\nprint Canvas/提示/文本\n";
    }
    // Lift the caps: sell hero 19 and the last weapon; the rows come back at once.
    s += "click Canvas/底部按钮/角色按钮\nclick " + 角色页 + "英雄列表/内容/19/出售按钮\nclick Canvas/出售英雄/出售界面/确定出售\n"
         "click Canvas/底部按钮/装备按钮\nclick " + 装备页 + "页签/装备\nclick " + 装备页 + "装备列表/列表/内容/19\n"
         "click " + 装备页 + "zhuangbeishuxingxianshi/面板/出售\n"
         "print " + 商店页 + "购买2/购买按钮\nprint " + 商店页 + "购买3/购买按钮\n"
         "print Canvas/英雄界面/英雄界面1/招募卡/招募按钮\nprint " + 装备页 + "宝箱界面/木质宝箱\nquit\n";
    writeFile(dir.file("s.txt"), s);
    auto run = test_support::runGame(dir, {"--headless", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    ASSERT_EQ(run.status, 0) << run.err;

    const auto 提示 = printedTexts(run.out, "Canvas/提示/文本");
    ASSERT_EQ(提示.size(), 表.size()) << run.out;
    for (std::size_t i = 0; i < 表.size(); ++i) {
        SCOPED_TRACE(表[i].名);
        const auto lines = printedLines(run.out, 表[i].按钮);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.front().find("\tnoninteractable"), std::string::npos) << lines.front();
        EXPECT_EQ(提示[i], 表[i].提示);
    }
    for (const std::string& p : {商店页 + "购买2/购买按钮", 商店页 + "购买3/购买按钮", std::string("Canvas/英雄界面/英雄界面1/招募卡/招募按钮"),
                                 装备页 + "宝箱界面/木质宝箱"}) {
        const auto lines = printedLines(run.out, p);
        ASSERT_FALSE(lines.empty()) << p;
        EXPECT_EQ(lines.back().find("noninteractable"), std::string::npos) << "back once the cap is lifted: " << lines.back();
    }
}

}  // namespace
