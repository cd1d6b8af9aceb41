// The tutorial in the real main scene, played with taps as a new player would: each step's hole lies over
// the control its hint names, taps outside it change nothing, notices push the overlay aside, and the step
// survives a restart.
#include "game/scenes/新手引导.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/主场景夹具.h"
#include "game/startup/矩形引导.h"
#include "game/state/全局数据.h"
#include "game/state/功能性提示.h"

namespace {

using engine::Vector2;

const std::string 页 = "Canvas/角色界面/角色界面1";
const std::string 升级 = 页 + "/升级";

class 新手引导测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override {
        新手引导已完成 = false;
        启动();
        engine.frames(2);  // the overlay wakes with the save store's first step
    }

    矩形引导& 引导() { return 组件<矩形引导>("Canvas/新手引导/新手引导界面"); }
    int 步() const { return 全局数据::数据.新手教程; }
    bool 在画面上() { return 引导().transform().position().x == 物体("Canvas").transform().position().x; }

    /// The centre of the object at `path`, in screen pixels (the headless screen is the reference layout).
    Vector2 中心(const std::string& path) {
        const engine::Rect r = 物体(path).transform().worldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void 点(Vector2 at) {
        engine::EventSystem::tap(at);
        engine.frames(2);
    }
    /// Taps the middle of the hole and checks that it is the control at `path`.
    void 点洞(const std::string& path) {
        ASSERT_EQ(引导().点击位置, &物体(path).transform()) << "step " << 步();
        点(中心(path));
    }
};

TEST_F(新手引导测试, 新玩家点着洞走完九步) {
    ASSERT_EQ(步(), 0);
    EXPECT_TRUE(在画面上());
    EXPECT_EQ(组件<engine::Text>("Canvas/新手引导/新手引导界面/提示内容").text(), 矩形引导::提示文本(0));

    // Outside the hole nothing reacts: neither the spirit tab nor the boss.
    const double 血量 = 全局数据::数据.BOSS当前血量;
    点(中心("Canvas/底部按钮/灵气按钮"));
    点(中心(页 + "/BOSS/点击区域"));
    EXPECT_FALSE(组件<engine::Toggle>("Canvas/底部按钮/灵气按钮").isOn());
    EXPECT_EQ(全局数据::数据.BOSS当前血量, 血量);
    EXPECT_EQ(步(), 0);

    点洞(页 + "/英雄列表/内容/0");
    EXPECT_EQ(步(), 1);
    EXPECT_TRUE(物体(升级).activeSelf());
    点洞(升级 + "/滚动视图/内容/攻击力升级按钮");
    EXPECT_EQ(步(), 2);
    点洞(升级 + "/滚动视图/内容/攻击速度升级按钮");
    EXPECT_EQ(步(), 3);
    点洞(升级 + "/滚动视图/内容/锻炼按钮");
    EXPECT_EQ(步(), 4);

    // Dragging up inside the hole scrolls the panel towards its skills until the bar reads below 0.55.
    ASSERT_EQ(引导().点击位置, &物体(升级 + "/滚动视图/上滑区域").transform());
    auto& 滑动条 = 组件<engine::Scrollbar>(升级 + "/滚动视图/滚动条");
    const Vector2 起 = 中心(升级 + "/滚动视图/上滑区域");
    for (int i = 0; i < 10 && 步() == 4; ++i) {
        engine::EventSystem::drag(起, {起.x, 起.y + 300});
        engine.frames(2);
    }
    EXPECT_EQ(步(), 5);
    EXPECT_LT(滑动条.value(), 0.55f);

    点洞(升级 + "/滚动视图/内容/技能二栏");
    EXPECT_EQ(步(), 6);
    EXPECT_TRUE(物体(升级 + "/更换技能").activeSelf());
    点洞(升级 + "/更换技能/对话框/确定");
    EXPECT_EQ(步(), 7);

    // The open panel covers the boss: the hole leads through its close button first.
    点洞(升级 + "/关闭");
    EXPECT_FALSE(物体(升级).activeSelf());
    EXPECT_EQ(步(), 7);
    点洞(页 + "/BOSS/点击区域");
    EXPECT_EQ(步(), 8);
    EXPECT_LT(全局数据::数据.BOSS当前血量, 血量);

    ASSERT_TRUE(物体("Canvas/新手引导/新手引导界面/关闭按钮").activeSelf());
    点(中心("Canvas/新手引导/新手引导界面/关闭按钮"));
    EXPECT_EQ(步(), 9);
    EXPECT_FALSE(物体("Canvas/新手引导/新手引导界面").activeSelf());
    点(中心("Canvas/底部按钮/灵气按钮"));
    EXPECT_TRUE(组件<engine::Toggle>("Canvas/底部按钮/灵气按钮").isOn()) << "past the tutorial every tap reaches its control";
}

TEST_F(新手引导测试, 提示框打开时引导让开关上后回来) {
    ASSERT_TRUE(在画面上());
    功能性提示::Instance()->提示(false, "击杀BOSS", "获得奖励", "1", "0");
    engine.frames(2);
    EXPECT_FALSE(在画面上());
    点(中心("Canvas/功能性提示/关闭"));
    EXPECT_TRUE(在画面上());
    EXPECT_EQ(步(), 0);
}

TEST_F(新手引导测试, 退出时的步骤在重启后接着走) {
    全局数据::数据.新手教程 = 5;  // the player reaches step 5, a periodic write follows, then quits
    engine.fixedSteps(52);  // one periodic write (every 51 steps)
    重启();
    engine.frames(2);
    EXPECT_EQ(步(), 5);
    EXPECT_TRUE(在画面上());
    EXPECT_EQ(组件<engine::Text>("Canvas/新手引导/新手引导界面/提示内容").text(), 矩形引导::提示文本(5));
    // The panel is closed after the restart: the hole leads through the first card to slot two.
    点洞(页 + "/英雄列表/内容/0");
    点洞(升级 + "/滚动视图/内容/技能二栏");
    EXPECT_EQ(步(), 6);

    全局数据::数据.新手教程 = 9;
    engine.fixedSteps(52);  // one periodic write (every 51 steps)
    重启();
    engine.frames(2);
    EXPECT_FALSE(物体("Canvas/新手引导/新手引导界面").activeSelf());
}

}  // namespace
