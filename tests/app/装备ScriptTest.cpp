// The equipment page in the real game window (SDL's offscreen driver): a first run opens a chest and
// quits, a second run on the same save finds the new item in its kind's list, equips it and takes a
// screenshot; the labels are read through the script's prints and the save after each run.
#include <gtest/gtest.h>

#if GUAJI_TESTS_HAVE_SDL
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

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

// The trailing slash lets each label path of the equipment page be built by plain concatenation.
const std::string 页 = "Canvas/装备界面/装备界面1/";
const test_support::Environment& 窗口 = test_support::kOffscreen;

// A label printed several times yields its last text, so a check through here sees the state after
// the script's final click on it.
std::string 文字(const std::string& out, const std::string& path) { return test_support::lastPrintedText(out, path); }

/// A save at stage 10 with the equipment page unlocked, an empty bag and 100 soul crystals.
基础 存档() {
    基础 r = 基础::新存档(*日期时间::从日期(2025, 6, 1, 12));
    r.装备是否开放 = r.英雄是否开放 = true;
    // Current stage and highest cleared stage are set together, so the save does not contradict
    // itself.
    r.关卡 = r.通关最大关卡数 = 10;
    r.宝箱等级 = 1;
    // The chest opened by the first run costs 25, so 100 leaves the 75 expected on the label and
    // in the save.
    r.魂晶 = 100;
    r.新手教程 = 9;
    return r;
}

const std::vector<装备>* 种类列表(const 基础& d, int k) {
    // The order weapon, clothes, trousers, shoes, gloves must match the slot numbers used for 已装备
    // below. `k` has to be 0 to 4, as the index is unchecked. The result points into `d`, which
    // must outlive it.
    const std::array<const std::vector<装备>*, 5> 列表 = {&d.武器, &d.衣服, &d.裤子, &d.鞋子, &d.手套};
    return 列表[static_cast<std::size_t>(k)];
}

TEST(装备脚本, 窗口里开箱重启后装备新物品) {
    TempDir dir;
    // Both runs use this folder as their data folder, so the second starts from whatever the first
    // one saved.
    writeFile(dir.file("Save.data"), 存档文本::编码存档(存档()));
    writeFile(dir.file("开箱.txt"), "wait 0.1\n"
                                    "click Canvas/离线奖励/关闭按钮\n"  // it would dim the screenshots
                                    "click Canvas/底部按钮/装备按钮\n"
                                    "print " + 页 + "魂晶\n"
                                    "click " + 页 + "宝箱界面/钻石宝箱\n"
                                    "print " + 页 + "魂晶\n"
                                    "print " + 页 + "背包\n"
                                    "print Canvas/zhuangbeixianshi/面板/装备名称\n"
                                    "print Canvas/zhuangbeixianshi/面板/装备属性\n"
                                    "screenshot " + dir.file("新装备.png") + "\n"
                                    "click Canvas/zhuangbeixianshi\n"
                                    "wait 1.2\n"
                                    "quit\n");
    auto r = test_support::runGame(dir, {"--no-loading", "--data-dir", dir.path, "--script", dir.file("开箱.txt")}, 窗口);
    // This test comes before the status check, so that a build without a window is skipped even if
    // its exit status is not 0.
    if (r.err.find("没有窗口后端") != std::string::npos) GTEST_SKIP() << "this build has no window backend";
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(文字(r.out, 页 + "魂晶"), "75") << r.out;
    EXPECT_EQ(文字(r.out, 页 + "背包"), "1/20") << r.out;

    // Kept to the end of the test, because 种类 and 新 point into its lists.
    const 基础 开箱后 = 读存档(dir);
    EXPECT_EQ(开箱后.魂晶, 75);
    const std::vector<std::pair<std::string, const std::vector<装备>*>> 种类 = {
        {"武器", &开箱后.武器}, {"衣服", &开箱后.衣服}, {"裤子", &开箱后.裤子}, {"鞋子", &开箱后.鞋子}, {"手套", &开箱后.手套}};
    std::string 种类名;
    const 装备* 新 = nullptr;
    // With one item in the bag just one list is filled, so the loop settles on that kind; its name
    // later picks the tab to click.
    for (auto& [名, 列表] : 种类)
        if (!列表->empty()) {
            种类名 = 名;
            新 = &列表->front();
        }
    ASSERT_NE(新, nullptr) << "the chest gave one item";
    EXPECT_EQ(文字(r.out, "Canvas/zhuangbeixianshi/面板/装备名称"), 新->装备名称);
    const std::string 属性 = 文字(r.out, "Canvas/zhuangbeixianshi/面板/装备属性");
    // The print writes a line break as a backslash and an n, so counting backslashes counts lines:
    // three affixes must give three.
    EXPECT_EQ(static_cast<std::size_t>(std::count(属性.begin(), 属性.end(), '\\')), 新->装备属性.size())
        << "one line per affix: " << 属性;
    EXPECT_FALSE(新->是否装备);

    // The new item is the only one of its kind, hence card 0 of that list.
    const std::string 卡 = 页 + "装备列表/列表/内容/0";
    // The button's text is printed before and after the click, to catch its change from 装备 to 已装备.
    writeFile(dir.file("装备.txt"), "wait 0.1\n"
                                    "click Canvas/离线奖励/关闭按钮\n"
                                    "click Canvas/底部按钮/装备按钮\n"
                                    "click " + 页 + "页签/装备\n"
                                    "click " + 页 + "装备列表/种类/" + 种类名 + "\n"
                                    "print " + 卡 + "/装备名称\n"
                                    "print " + 卡 + "/装备按钮/装备文字\n"
                                    "click " + 卡 + "/装备按钮\n"
                                    "print " + 卡 + "/装备按钮/装备文字\n"
                                    "print " + 卡 + "/装备等级\n"
                                    "print " + 页 + "背包\n"
                                    "screenshot " + dir.file("已装备.png") + "\n"
                                    "wait 1.2\n"
                                    "quit\n");
    r = test_support::runGame(dir, {"--no-loading", "--data-dir", dir.path, "--script", dir.file("装备.txt")}, 窗口);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(文字(r.out, 卡 + "/装备名称"), 新->装备名称) << "the item is still there after the restart";
    EXPECT_EQ(文字(r.out, 卡 + "/装备等级"), "LV:1");
    // 文字 would return only the later print, so the earlier one is searched for in the raw output.
    // Including `text=` and the line end keeps 已装备 from matching.
    EXPECT_NE(r.out.find(卡 + "/装备按钮/装备文字\tactive\tText\ttext=装备\n"), std::string::npos) << r.out;
    EXPECT_EQ(文字(r.out, 卡 + "/装备按钮/装备文字"), "已装备");
    EXPECT_EQ(文字(r.out, 页 + "背包"), "1/20");

    const 基础 装备后 = 读存档(dir);
    // Turns the kind's name into its slot number, in the order of 种类列表; gloves are what remains,
    // 4.
    const int k = 种类名 == "武器" ? 0 : 种类名 == "衣服" ? 1 : 种类名 == "裤子" ? 2 : 种类名 == "鞋子" ? 3 : 4;
    // The slot must hold 0, which agrees with the item being first and alone in its list.
    EXPECT_EQ(装备后.已装备[static_cast<std::size_t>(k)], 0);
    const std::vector<装备>* 列表 = 种类列表(装备后, k);
    ASSERT_EQ(列表->size(), 1u);
    EXPECT_TRUE(列表->front().是否装备);
    EXPECT_EQ(列表->front().装备属性.size(), 新->装备属性.size());

#if GUAJI_TESTS_HAVE_SDL
    // What was drawn: the frame of slot card 0 in the item's quality colour (white, green, the page's
    // lighter blue, magenta).
    SDL_Surface* loaded = IMG_Load(dir.file("已装备.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // In this format the bytes lie in memory as red, green, blue, alpha whatever the PNG's own
    // layout, which the byte reads in `pixel` rely on.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Takes reference units, 1080 wide with y upwards, while the surface's rows run downwards. In
    // a 540 × 1170 shot the scale is 0.5, so (52, 1693) becomes column 26 and row 1169 - 846 =
    // 323.
    auto pixel = [&](float refX, float refY) {
        float s = static_cast<float>(shot->w) / 1080.0f;
        int x = static_cast<int>(refX * s), y = shot->h - 1 - static_cast<int>(refY * s);
        const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const std::array<std::array<int, 3>, 4> 品质色 = {{{255, 255, 255}, {0, 255, 0}, {77, 140, 255}, {255, 0, 255}}};
    // The quality is used as an index, so it has to be 0 to 3.
    const auto 期望 = 品质色[static_cast<std::size_t>(新->装备品质)];
    const auto 边 = pixel(52, 1693);  // the left border of card 0's frame
    // The tolerance allows for blending at the border, yet the four colours stay distinct: each
    // pair differs by more than 80 in some channel.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(边[i], 期望[i], 40) << "channel " << i << " of quality " << 新->装备品质;
    SDL_FreeSurface(shot);
#endif
}

}  // namespace
