#include "game/shell/底部按钮.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/主场景夹具.h"
#include "game/state/全局数据.h"

namespace {

const std::array<std::string, 5> 页名 = {"角色界面", "灵气界面", "英雄界面", "装备界面", "商店界面"};
const std::array<std::string, 5> 页签名 = {"角色按钮", "灵气按钮", "英雄按钮", "装备按钮", "商店按钮"};

class 底部按钮测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }

    bool 点页签(int i) { return engine::EventSystem::click(物体("Canvas/底部按钮/" + 页签名[i])); }
    engine::Toggle& 页签(int i) { return 组件<engine::Toggle>("Canvas/底部按钮/" + 页签名[i]); }
    底部按钮& 导航() { return 组件<底部按钮>("Canvas/底部按钮"); }
    engine::Text& 提示行() { return 组件<engine::Text>("Canvas/提示/文本"); }

    /// Page `shown` is opaque and takes input, the others are transparent and take none; only its tab is on;
    /// the character and spirit contents are on, the other three only while their own page shows.
    void 只显示(int shown) {
        EXPECT_EQ(导航().上次选中, shown);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(页名[i]);
            auto& group = 组件<engine::CanvasGroup>("Canvas/" + 页名[i]);
            EXPECT_EQ(group.alpha, i == shown ? 1.0f : 0.0f);
            EXPECT_EQ(group.interactable, i == shown);
            EXPECT_EQ(group.blocksRaycasts, i == shown);
            EXPECT_EQ(页签(i).isOn(), i == shown);
            EXPECT_EQ(物体("Canvas/" + 页名[i] + "/" + 页名[i] + "1").activeSelf(), i < 2 || i == shown);
        }
    }
};

TEST_F(底部按钮测试, 开局显示角色页) { 只显示(0); }

TEST_F(底部按钮测试, 未解锁的页签留在上次页面并提示) {
    struct 情形 {
        int 页签;
        const char* 提示;
    };
    for (情形 c : {情形{2, "英雄系统通关第五关后开启"}, 情形{3, "装备系统通关第十关后开启"}}) {
        for (int 上次 : {0, 1, 4}) {
            SCOPED_TRACE(页签名[c.页签] + " from " + 页名[上次]);
            if (上次 != 导航().上次选中) { ASSERT_TRUE(点页签(上次)); }
            提示行().setText("");
            EXPECT_TRUE(点页签(c.页签));
            只显示(上次);
            EXPECT_EQ(提示行().text(), c.提示);
            EXPECT_TRUE(提示行().gameObject().activeSelf());
        }
    }
}

TEST_F(底部按钮测试, 提示显示一秒) {
    点页签(2);
    engine.fixedSteps(45);
    EXPECT_TRUE(提示行().gameObject().activeSelf());
    engine.fixedSteps(10);
    EXPECT_FALSE(提示行().gameObject().activeSelf());
}

TEST_F(底部按钮测试, 解锁后每个页签显示自己的页面) {
    全局数据::数据.英雄是否开放 = true;
    全局数据::数据.装备是否开放 = true;
    for (int i : {2, 3, 4, 1, 0, 4, 3, 2, 2}) {
        SCOPED_TRACE(页名[i]);
        点页签(i);
        只显示(i);
    }
    EXPECT_EQ(提示行().text(), "");
}

TEST_F(底部按钮测试, 只解锁英雄时装备仍退回英雄页) {
    全局数据::数据.英雄是否开放 = true;
    点页签(2);
    点页签(3);
    只显示(2);
    EXPECT_EQ(提示行().text(), "装备系统通关第十关后开启");
}

// The tabs must be reachable through the pages stacked above them in drawing order and the panels
// parked off screen: a real press and release on a tab switches the page.
TEST_F(底部按钮测试, 点按页签位置切换页面) {
    auto tabCentre = [&](int i) {
        auto p = 物体("Canvas/底部按钮/" + 页签名[i]).transform().position();
        return engine::Vector2{p.x, p.y};
    };
    engine::EventSystem::tap(tabCentre(1));
    只显示(1);
    engine::EventSystem::tap(tabCentre(2));
    只显示(1);
    EXPECT_EQ(提示行().text(), "英雄系统通关第五关后开启");
    engine::EventSystem::tap(tabCentre(4));
    只显示(4);
}

}  // namespace
