#include "game/cultivation/混沌之气.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/scenes/灵气界面.h"
#include "game/scenes/主场景夹具.h"
#include "game/state/全局数据.h"
#include "game/state/全局属性加成.h"
#include "support/EngineFixture.h"

namespace {

using 品级表 = std::array<int, 混沌之气::品级数>;

// Gold grows by 1.07 per level and qi by 1.05, both from a base per grade and rounded down: 600 ×
// 1.07 = 642, and 40 × 1.05 = 42. A gold price too large for 64 bits stops at the largest value
// instead of overflowing. The lowest grade costs no qi at any of the levels tried.
TEST(混沌之气价格, 金币和混沌之气价格取整为六十四位) {
    struct 例 {
        int 品级, 等级;
        std::int64_t 金币, 混沌;
    };
    const std::vector<例> 例们 = {
        {0, 0, 600, 0},        {0, 1, 642, 0},           {0, 10, 1180, 0},   {1, 0, 1200, 5},
        {2, 0, 3000, 10},      {3, 0, 8000, 20},         {4, 0, 24000, 40},  {5, 0, 70000, 70},
        {1, 1, 1284, 5},       // ⌊1.05 × 5⌋ = 5
        {0, 250, 13307475389, 0},                          // past the 32-bit range
        {5, 200, 52705213515, 1210480},
        {5, 300, 45733174210135, 159179729},
        {0, 700, std::numeric_limits<std::int64_t>::max(), 0},  // past 64 bits: never affordable
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(std::to_string(e.品级) + "/" + std::to_string(e.等级));
        EXPECT_EQ(混沌之气::金币价格(e.品级, e.等级), e.金币);
        EXPECT_EQ(混沌之气::混沌之气价格(e.品级, e.等级), e.混沌);
    }
}

TEST(混沌之气价格, 每次产出算上灵气加成) {
    // The bonus is global and may hold a value from an earlier test, so it is set before the first
    // check and put back to 0 further down.
    全局属性加成::灵气获得加成 = 0;
    EXPECT_EQ(混沌之气::每次产出(0), 0);
    EXPECT_EQ(混沌之气::每次产出(3), 6);
    全局属性加成::灵气获得加成 = 0.15;
    EXPECT_DOUBLE_EQ(混沌之气::每次产出(2), 4.6);  // 0.15 × 4 + 4
    EXPECT_EQ(混沌之气::每次产出(0), 0);
    全局属性加成::灵气获得加成 = 0;
    EXPECT_EQ(混沌之气::每次产出(1 << 30), 2147483648.0) << "a level from an edited save does not wrap";
    // The doubling must happen in floating point: 2 × 2147483647 does not fit a 32-bit int.
    EXPECT_EQ(混沌之气::每次产出(INT_MAX), 4294967294.0);
}

// The page alone in a bare scene, on a fresh record whose arrays are set before the first step.
class 聚灵阵计时测试 : public test_support::EngineFixture {
protected:
    // Fills the record before the page is built, because the first fixed step already pays at the
    // levels it finds. The page belongs to the scene; 气 only points into it.
    void 建(const 品级表& 等级) {
        全局数据::数据 = 基础{};
        for (int g = 0; g < 混沌之气::品级数; ++g) 混沌之气::等级(g) = 等级[static_cast<std::size_t>(g)];
        auto& canvas = scene->createObject("Canvas");
        canvas.transform().size = {1080, 2340};
        auto& content = canvas.createChild("灵气界面1");
        content.transform().size = {1080, 2160};
        气 = 灵气界面::构建(content, canvas.transform()).聚灵阵;
    }
    ~聚灵阵计时测试() override {
        // The page goes first, while the record it reads still holds this test's data; the reset
        // then keeps these levels from reaching the next test.
        engine.scenes().unloadAll();
        全局数据::数据 = 基础{};
    }
    混沌之气* 气 = nullptr;
};

// Each array pays at once on the first step, then every 150, 200, 350, 400, 550 and 600 steps.
TEST_F(聚灵阵计时测试, 六个计时器的步数) {
    // Six different levels give six different payments, from 2 up to 12, so a timer paying at
    // another grade's level would show in the amount as well as in the step.
    const 品级表 等级 = {1, 2, 3, 4, 5, 6};
    建(等级);
    std::array<std::vector<int>, 混沌之气::品级数> 产出步;
    std::array<double, 混沌之气::品级数> 存{};
    // 1201 steps are the first payment plus two full periods of the slowest array, which pays at
    // steps 1, 601 and 1201. The fastest pays nine times in the same span.
    for (int 步 = 1; 步 <= 1201; ++步) {
        engine.fixedSteps(1);
        for (std::size_t g = 0; g < 存.size(); ++g) {
            const double now = 混沌之气::存量(static_cast<int>(g));
            if (now != 存[g]) {
                产出步[g].push_back(步);
                EXPECT_EQ(now - 存[g], 2 * 等级[g]) << "grade " << g << " step " << 步;
                存[g] = now;
            }
        }
    }
    for (std::size_t g = 0; g < 存.size(); ++g) {
        // Periods are in seconds and a second has 50 fixed steps, so 3 s is 150 steps.
        const int 周期步 = 混沌之气::产出周期[g] * 50;
        std::vector<int> 应;
        for (int s = 1; s <= 1201; s += 周期步) 应.push_back(s);
        EXPECT_EQ(产出步[g], 应) << "grade " << g;
    }
}

// The emblems turn by -10 degrees per second of frame time, and the angle stays within one turn.
TEST_F(聚灵阵计时测试, 徽记每秒转负十度) {
    // Empty braces set every level to 0, so the emblems must turn even when no array is producing.
    建({});
    engine.frames(25);  // 0.5 s of frames
    ASSERT_NE(气->混沌气, nullptr);
    EXPECT_NEAR(气->混沌气->transform().localRotation, -5, 1e-4);
    ASSERT_EQ(气->小混沌气.size(), 6u);
    // One fewer than the small ones: the large emblems stand for qi used as payment, and the top
    // grade's qi pays for no array.
    ASSERT_EQ(气->大混沌气.size(), 5u);
    for (engine::Image* i : 气->小混沌气) EXPECT_NEAR(i->transform().localRotation, -5, 1e-4);
    for (engine::Image* i : 气->大混沌气) EXPECT_NEAR(i->transform().localRotation, -5, 1e-4);
    // 2000 frames in all are 40 s, or -400 degrees, which must read as -40. The wider tolerance
    // leaves room for rounding gathered over that many frames.
    engine.frames(2000 - 25);
    EXPECT_NEAR(气->混沌气->transform().localRotation, -40, 1e-2);  // -400 within one turn
}

constexpr const char* 阵 = "Canvas/灵气界面/灵气界面1/聚灵阵/";

class 混沌之气测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }

    static 基础& 数据() { return 全局数据::数据; }
    // Looked up anew on each call rather than stored, so a test that restarts the game does not
    // keep a reference from before.
    混沌之气& 气() { return 组件<混沌之气>("Canvas/灵气界面/灵气界面1/聚灵阵"); }
    std::string 文本(const std::string& path) { return 组件<engine::Text>(阵 + path).text(); }
    void 选(int g) { 气().混沌之气选中[static_cast<std::size_t>(g)]->setIsOn(true); }
    std::string 提示() { return 组件<engine::Text>("Canvas/提示/文本").text(); }
};

TEST_F(混沌之气测试, 六个阵的面板文字) {
    // What the player reads, without the colour tags: the period, the amount gathered, the grade and the
    // array; the numbers and the array's name are highlighted in green.
    const std::array<const char*, 6> 气名 = {"凡品混沌之气", "灵品混沌之气", "圣品混沌之气",
                                             "仙品混沌之气", "神品混沌之气", "混沌之气"};
    const std::array<const char*, 6> 秒数 = {"3", "4", "7", "8", "11", "12"};
    auto 去标签 = [](std::string t) {
        for (std::size_t a; (a = t.find('<')) != std::string::npos;) t.erase(a, t.find('>', a) - a + 1);
        return t;
    };
    auto 绿字数 = [](const std::string& t) {
        int n = 0;
        for (std::size_t a = 0; (a = t.find("<color=#00FF01FF>", a)) != std::string::npos; ++a) ++n;
        return n;
    };
    const std::array<std::string, 6> 金币 = {"642", "1200", "3210", "8000", "25680", "70000"};
    const std::array<std::string, 6> 混沌 = {"0", "5", "10", "20", "42", "70"};
    数据().灵魂加成数组[2] = 3;  // spirit gain 0.15
    engine.fixedSteps(15);
    for (int g = 0; g < 6; ++g) {
        SCOPED_TRACE(g);
        const int L = g % 2 == 0 ? 1 : 0;  // 凡品, 圣品, 神品 at level 1, the others at 0
        混沌之气::等级(g) = L;
        选(g);
        engine.frames(1);
        const auto i = static_cast<std::size_t>(g);
        const std::string 阵名 = g == 5 ? "混沌聚灵阵" : std::string(气名[i]).substr(0, 6) + "聚灵阵";
        EXPECT_EQ(去标签(文本("文本显示")),
                  std::string("每") + 秒数[i] + "秒汇集" + (L ? "2.3" : "0") + "道" + 气名[i] + "\n升级" + 阵名 + "消耗：");
        EXPECT_EQ(绿字数(文本("文本显示")), 3);
        EXPECT_EQ(文本("聚灵阵等级"), "等级：" + std::to_string(L));
        EXPECT_EQ(文本("升级按钮/Text"), L ? "升级" : "开启");
        EXPECT_EQ(文本("升级需要的金币文本"), 金币[static_cast<std::size_t>(g)]);
        EXPECT_EQ(文本("升级需要的混沌之气文本"), 混沌[static_cast<std::size_t>(g)]);
        EXPECT_EQ(气().升级需要混沌之气, std::stoll(混沌[static_cast<std::size_t>(g)]));

        auto& 图标 = 物体(std::string(阵) + "升级混沌之气图标");
        EXPECT_EQ(图标.activeSelf(), g > 0);
        EXPECT_EQ(物体(std::string(阵) + "升级需要的混沌之气文本").activeSelf(), g > 0);
        if (g > 0) {
            EXPECT_EQ(图标.GetComponent<engine::Image>()->color(), 气().大混沌气[static_cast<std::size_t>(g - 1)]->color());
        }
    }
    // The stocks, lowest grade first, in the general number form.
    数据().凡品混沌之气 = 18.3;
    数据().混沌之气 = 1e20;
    engine.frames(1);
    EXPECT_EQ(文本("凡品聚灵阵/数量"), "18.3");
    EXPECT_EQ(文本("混沌聚灵阵/数量"), "1E+20");
}

TEST_F(混沌之气测试, 正好够钱升级后归零标签变升级) {
    engine.frames(1);
    EXPECT_EQ(文本("升级按钮/Text"), "开启");
    // Exactly the price of level 0: having just enough must be accepted and leave 0, not be
    // refused.
    数据().金币 = 600;
    气().升级();
    EXPECT_EQ(数据().金币, 0);
    EXPECT_EQ(数据().凡品聚灵阵等级, 1);
    engine.frames(1);
    EXPECT_EQ(文本("升级按钮/Text"), "升级");
    EXPECT_EQ(文本("升级需要的金币文本"), "642");

    选(1);
    数据().金币 = 1200;
    数据().凡品混沌之气 = 5;
    气().升级();
    EXPECT_EQ(数据().金币, 0);
    EXPECT_EQ(数据().凡品混沌之气, 0);
    EXPECT_EQ(数据().灵品聚灵阵等级, 1);
}

TEST_F(混沌之气测试, 资源不足不取分毫并提示一秒) {
    struct 例 {
        int 品级;
        double 金币, 下级存量;
    };
    // One unit short of each price in turn: gold for 凡品, qi for 灵品, gold for 灵品.
    for (const 例& e : {例{0, 599, 0}, 例{1, 1e9, 4}, 例{1, 1199, 5}}) {
        SCOPED_TRACE(e.品级);
        选(e.品级);
        数据().金币 = e.金币;
        数据().凡品混沌之气 = e.下级存量;
        engine.frames(1);
        气().升级();
        // Both resources must be checked before either is taken. In the second case gold is
        // plentiful and only qi is short, so taking gold first would show here.
        EXPECT_EQ(数据().金币, e.金币);
        EXPECT_EQ(数据().凡品混沌之气, e.下级存量);
        EXPECT_EQ(混沌之气::等级(e.品级), 0);
        EXPECT_EQ(提示(), "资源不足，升级失败！");
        // 60 steps are 1.2 s, just past the prompt's one second. The arrays are all at level 0, so
        // no payment disturbs the stocks meanwhile.
        engine.fixedSteps(60);  // the prompt goes after 1 s
        EXPECT_FALSE(物体("Canvas/提示/文本").activeSelf());
    }
}

TEST_F(混沌之气测试, 没有选中时按钮不动价格标签不变) {
    选(2);
    // Puts the third grade's prices, 3000 and 10, on the panel; the checks at the end expect these
    // same texts.
    engine.frames(1);
    气().混沌之气选中[0]->group()->SetAllTogglesOff();
    EXPECT_EQ(气().选中品级(), -1);
    数据().金币 = 1e12;
    数据().灵品混沌之气 = 1e6;
    // A refresh for this grade would now show level 5 and ⌊3000 × 1.07^5⌋ = 4207 gold, so the
    // unchanged labels prove that the panel is left alone with nothing selected.
    数据().圣品聚灵阵等级 = 5;
    engine.frames(1);
    气().升级();
    EXPECT_EQ(数据().金币, 1e12);
    EXPECT_EQ(数据().灵品混沌之气, 1e6);
    EXPECT_EQ(数据().圣品聚灵阵等级, 5);
    EXPECT_EQ(文本("升级需要的金币文本"), "3000");
    EXPECT_EQ(文本("升级需要的混沌之气文本"), "10");
    EXPECT_EQ(文本("聚灵阵等级"), "等级：0");
}

// The price bought is always that of the array selected and its level now, even before the frame's
// refresh has run.
TEST_F(混沌之气测试, 同一帧里改选后按的是新阵的价格) {
    engine.frames(1);  // 凡品's prices are on the panel
    数据().金币 = 100000;
    数据().神品混沌之气 = 100;
    // Selects the last grade without running handlers, and no frame follows, so the panel still
    // shows 600 gold. The purchase must take 70000 gold and 70 qi, leaving 30000 and 30.
    气().混沌之气选中[5]->SetIsOnWithoutNotify(true);
    气().升级();
    EXPECT_EQ(数据().混沌聚灵阵等级, 1);
    EXPECT_EQ(数据().金币, 30000);
    EXPECT_EQ(数据().神品混沌之气, 30);
    气().升级();  // level 2 costs ⌊1.07 × 70000⌋ gold: too much now
    EXPECT_EQ(数据().混沌聚灵阵等级, 1);
    EXPECT_EQ(数据().金币, 30000);
}

TEST_F(混沌之气测试, 库存和等级重启后还在并继续产出) {
    数据().凡品聚灵阵等级 = 3;
    数据().混沌聚灵阵等级 = 7;
    数据().凡品混沌之气 = 12.5;
    数据().神品混沌之气 = 4;
    engine.fixedSteps(51);  // the next periodic write; no array is due in between
    重启();
    EXPECT_EQ(数据().凡品聚灵阵等级, 3);
    EXPECT_EQ(数据().混沌聚灵阵等级, 7);
    // Its own array is at level 0, so the first step after the restart adds nothing to this stock.
    EXPECT_EQ(数据().神品混沌之气, 4);
    // The first step of the new start paid both arrays once.
    EXPECT_EQ(数据().凡品混沌之气, 12.5 + 6);
    // The stock was 0 before, so this is one payment of 2 × 7.
    EXPECT_EQ(数据().混沌之气, 14);
    // One 3 s period of the lowest array: it pays another 2 × 3, counted from its payment on the
    // first step after the restart.
    engine.fixedSteps(150);
    EXPECT_EQ(数据().凡品混沌之气, 12.5 + 12);
}

}  // namespace
