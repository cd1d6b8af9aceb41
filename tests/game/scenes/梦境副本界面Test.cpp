// The dungeon screen in the main scene: the dungeon button opens the entry page (refused while locked),
// the open screen is modal (taps and keys never reach the main screen) while the idle fight goes on, and a
// run can be entered and left by the screen's own buttons.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBen.h"
#include "game/scenes/主场景夹具.h"
#include "game/shell/底部按钮.h"
#include "game/state/全局数据.h"

namespace {

class 梦境副本界面测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }
    engine::GameObject& 对象(const std::string& path) { return *scene->find(path); }
    void 点(const std::string& path) {
        ASSERT_NE(scene->find(path), nullptr) << path;
        engine::EventSystem::click(*scene->find(path));
        engine.frames(1);
    }
    const std::string 根 = "Canvas/梦境副本";
};

TEST_F(梦境副本界面测试, 按钮打开入口页且界面独占点击) {
    点("Canvas/角色界面/角色界面1/梦境副本按钮");
    EXPECT_FALSE(对象(根).activeSelf());

    全局数据::数据.梦境副本是否开放 = true;
    点("Canvas/角色界面/角色界面1/梦境副本按钮");
    ASSERT_TRUE(对象(根).activeSelf());
    EXPECT_TRUE(对象(根 + "/入口页/英雄列表/内容/坐标标识/英雄卡0").activeInHierarchy());

    // A tap on the tab bar and a number key reach nothing of the main screen.
    const int 页 = 组件<底部按钮>("Canvas/底部按钮").上次选中;
    const auto 灵气页签 = 对象("Canvas/底部按钮/灵气按钮").transform().worldRect();
    engine::EventSystem::tap({灵气页签.x + 灵气页签.width / 2, 灵气页签.y + 灵气页签.height / 2});
    engine.frames(1);
    engine::Input::pressKey(engine::KeyCode::Alpha2);
    engine.frames(1);
    engine::Input::releaseKey(engine::KeyCode::Alpha2);
    EXPECT_EQ(组件<底部按钮>("Canvas/底部按钮").上次选中, 页);

    // The idle fight goes on behind the dungeon.
    const double 金币 = 全局数据::数据.金币;
    engine.fixedSteps(300);
    EXPECT_GT(全局数据::数据.金币, 金币);

    点(根 + "/入口页/返回按钮");
    EXPECT_FALSE(对象(根).activeSelf());
}

TEST_F(梦境副本界面测试, 进入一局再用退出按钮回到主界面) {
    全局数据::数据.梦境副本是否开放 = true;
    const int 次数 = 全局数据::数据.角色[0].副本进入次数;
    点("Canvas/角色界面/角色界面1/梦境副本按钮");
    点(根 + "/入口页/英雄列表/内容/坐标标识/英雄卡0/选择按钮");
    EXPECT_EQ(全局数据::数据.角色[0].副本进入次数, 次数 - 1);
    EXPECT_TRUE(对象(根 + "/送宝物").activeSelf());
    点(根 + "/送宝物/对话框/同归于尽按钮");
    EXPECT_FALSE(对象(根 + "/送宝物").activeSelf());
    engine.fixedSteps(1);
    EXPECT_EQ(组件<engine::Text>(根 + "/FuBen/当前大关卡文本").text(), "当前进度:梦境一");
    EXPECT_TRUE(对象(根 + "/FuBen/地图/内容/节点/节点0_0").activeInHierarchy());
    EXPECT_EQ(对象(根 + "/FuBen").transform().position(), 对象(根).transform().position());
    // The map opens at its bottom, where the start node is.
    EXPECT_EQ(组件<engine::Scrollbar>(根 + "/FuBen/地图/滚动条").value(), 0);

    点(根 + "/FuBen/查看宝物按钮");
    engine.fixedSteps(1);
    EXPECT_TRUE(对象(根 + "/查看技能宝物").activeSelf());
    EXPECT_EQ(组件<engine::Text>(根 + "/查看技能宝物/对话框/列表/内容/行0/技能名称文本").text(), "同归于尽");
    点(根 + "/查看技能宝物/对话框/关闭按钮");
    EXPECT_FALSE(对象(根 + "/查看技能宝物").activeSelf());

    点(根 + "/FuBen/退出副本按钮");
    EXPECT_FALSE(对象(根).activeSelf());
    EXPECT_FALSE(FuBen::Instance()->IsInvoking(&FuBen::更新UI));
}

}  // namespace
