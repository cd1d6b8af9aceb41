/*
 * Drives the qi page of the real main scene through clicks on its buttons and reads the results
 * back from labels, positions and the global data. The tests set up balances and unlock flags in
 * that data first, go to the page by the tab bar, and then step the engine where a label, timer or
 * production needs time. They cover the locked and the unlocked refining panel, the totals panel,
 * and buying an array that keeps producing behind another page.
 */
#include "game/scenes/灵气界面.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/cultivation/属性加成.h"
#include "game/scenes/主场景夹具.h"
#include "game/state/全局数据.h"
#include "game/state/全局属性加成.h"

namespace {

const std::string 页 = "Canvas/灵气界面/灵气界面1/";

class 灵气界面测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }

    static 基础& 数据() { return 全局数据::数据; }
    // Passes on whether the object took the click, so a test can also demand a refusal, as for the
    // hidden page.
    bool 点(const std::string& path) { return engine::EventSystem::click(物体(path)); }
    std::string 文本(const std::string& path) { return 组件<engine::Text>(path).text(); }
    engine::Vector3 位置(const std::string& path) { return 物体(path).transform().position(); }
    void 到灵气页() {
        ASSERT_TRUE(点("Canvas/底部按钮/灵气按钮"));
        engine.frames(1);
    }
};

TEST_F(灵气界面测试, 未解锁炼妖只提示不开面板) {
    到灵气页();
    EXPECT_FALSE(物体(页 + "炼妖面板").activeSelf());
    EXPECT_TRUE(点(页 + "炼妖按钮"));
    EXPECT_EQ(文本("Canvas/提示/文本"), 属性加成::未解锁提示);
    EXPECT_EQ(std::string(属性加成::未解锁提示), "炼妖暂未解锁,通过15关解锁炼妖.");
    EXPECT_TRUE(物体("Canvas/提示/文本").activeSelf());
    EXPECT_FALSE(物体(页 + "炼妖面板").activeSelf());
    // The 3 s must run out between 140 and 160 steps; the margin on both sides spares the test
    // from depending on the exact step.
    engine.fixedSteps(140);
    EXPECT_TRUE(物体("Canvas/提示/文本").activeSelf()) << "the message stays 3 s";
    engine.fixedSteps(20);
    EXPECT_FALSE(物体("Canvas/提示/文本").activeSelf());
}

// The player's road: open the refining panel, buy, read the result, close; open and close the totals.
TEST_F(灵气界面测试, 炼妖面板和总加成面板点开点关) {
    const engine::Vector3 画布 = 位置("Canvas");
    数据().炼妖是否开放 = true;
    数据().精魄 = 12;
    到灵气页();

    ASSERT_TRUE(点(页 + "炼妖按钮"));
    ASSERT_TRUE(物体(页 + "炼妖面板").activeInHierarchy());
    EXPECT_EQ(位置(页 + "炼妖面板"), (engine::Vector3{画布.x, 画布.y, 0}));
    ASSERT_TRUE(点(页 + "炼妖面板/伤害加成升级"));
    ASSERT_TRUE(点(页 + "炼妖面板/解锁升级英雄"));
    EXPECT_EQ(文本(页 + "炼妖面板/升级提示文本"), "解锁成功！");
    // The two purchases together cost 11 of the 12.
    EXPECT_EQ(数据().精魄, 1);
    EXPECT_EQ(属性加成::已解锁升级层数(), 1);
    // The result text changes at the click; these labels are given 15 steps to catch up with the
    // data.
    engine.fixedSteps(15);
    EXPECT_EQ(文本(页 + "炼妖面板/精魄数量文本"), "精魄:1");
    EXPECT_EQ(文本(页 + "炼妖面板/伤害加成文本"), "伤害加成+5%");
    EXPECT_EQ(文本(页 + "炼妖面板/解锁升级英雄文本"), "解锁灵品混沌之气升级英雄-消耗20精魄");

    ASSERT_TRUE(点(页 + "炼妖面板/关闭按钮"));
    EXPECT_FALSE(物体(页 + "炼妖面板").activeSelf());
    // A closed panel is switched off and also parked to the right of the canvas, 6000 units here
    // and 10000 for the totals panel.
    EXPECT_EQ(位置(页 + "炼妖面板"), (engine::Vector3{画布.x + 6000, 画布.y, 0}));
    EXPECT_EQ(文本(页 + "炼妖面板/升级提示文本"), "");

    ASSERT_TRUE(点(页 + "加成按钮"));
    ASSERT_TRUE(物体(页 + "加成面板").activeInHierarchy());
    EXPECT_EQ(位置(页 + "加成面板"), (engine::Vector3{画布.x, 画布.y, 0}));
    EXPECT_EQ(文本(页 + "加成面板/buff伤害加成文本"), "伤害总加成:5%");
    ASSERT_TRUE(点(页 + "加成面板/关闭按钮"));
    EXPECT_FALSE(物体(页 + "加成面板").activeSelf());
    EXPECT_EQ(位置(页 + "加成面板"), (engine::Vector3{画布.x + 10000, 画布.y, 0}));
}

// Picking an array shows it at once; buying by click; the qi grows while another page is shown.
TEST_F(灵气界面测试, 点选聚灵阵购买并在别的页面继续产出) {
    数据().金币 = 2000;
    数据().凡品混沌之气 = 5;
    到灵气页();
    const std::string 阵 = 页 + "聚灵阵/";
    EXPECT_EQ(文本(阵 + "升级需要的金币文本"), "600");

    ASSERT_TRUE(点(阵 + "灵品聚灵阵"));
    EXPECT_EQ(文本(阵 + "升级需要的金币文本"), "1200");
    EXPECT_EQ(文本(阵 + "升级需要的混沌之气文本"), "5");
    ASSERT_TRUE(点(阵 + "升级按钮"));
    EXPECT_EQ(数据().灵品聚灵阵等级, 1);
    // One click pays both prices shown above: 2000 - 1200 leaves 800 and 5 - 5 leaves 0.
    EXPECT_EQ(数据().金币, 800);
    EXPECT_EQ(数据().凡品混沌之气, 0);
    engine.frames(1);
    EXPECT_EQ(文本(阵 + "升级按钮/Text"), "升级");

    ASSERT_TRUE(点("Canvas/底部按钮/角色按钮"));
    // Read after the tab change, so the gain of 2 comes wholly from steps run while the qi page is
    // hidden.
    const double 前 = 数据().灵品混沌之气;
    engine.fixedSteps(200);  // one period of 灵品
    EXPECT_EQ(数据().灵品混沌之气, 前 + 2);
    EXPECT_FALSE(点(阵 + "升级按钮")) << "the hidden page takes no clicks";
}

}  // namespace
