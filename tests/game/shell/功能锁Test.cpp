#include "game/shell/功能锁.h"

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/scenes/主场景夹具.h"
#include "game/state/主题.h"
#include "game/state/全局数据.h"

namespace {

class 功能锁测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }
    // Parents count too: a mark under an inactive parent reads as not shown.
    bool 显示(const std::string& path) { return 物体(path).activeInHierarchy(); }
};

TEST_F(功能锁测试, 锁住时有锁和暗字_开放后有新标记直到第一次进入) {
    const std::string 英雄 = "Canvas/底部按钮/英雄按钮";
    EXPECT_TRUE(显示(英雄 + "/锁"));
    EXPECT_FALSE(显示(英雄 + "/新"));
    EXPECT_EQ(组件<engine::Text>(英雄 + "/文字").color(), 主题::色::锁定文字);
    EXPECT_TRUE(显示("Canvas/底部按钮/装备按钮/锁"));
    EXPECT_TRUE(显示("Canvas/角色界面/角色界面1/梦境副本按钮/锁"));
    EXPECT_TRUE(显示("Canvas/灵气界面/灵气界面1/炼妖按钮/锁"));

    全局数据::数据.英雄是否开放 = true;  // stage 5 cleared
    engine.fixedSteps(1);
    EXPECT_FALSE(显示(英雄 + "/锁"));
    EXPECT_TRUE(显示(英雄 + "/新"));
    EXPECT_NE(组件<engine::Text>(英雄 + "/文字").color(), 主题::色::锁定文字);
    EXPECT_TRUE(显示("Canvas/底部按钮/装备按钮/锁")) << "the others stay locked";

    ASSERT_TRUE(engine::EventSystem::click(物体(英雄)));
    engine.fixedSteps(1);
    EXPECT_FALSE(显示(英雄 + "/新")) << "visited";
    ASSERT_TRUE(engine::EventSystem::click(物体("Canvas/底部按钮/角色按钮")));
    engine.fixedSteps(1);
    EXPECT_FALSE(显示(英雄 + "/新")) << "once visited, never new again";

    // A button: the dungeon opens, its badge goes with the first click.
    全局数据::数据.梦境副本是否开放 = true;
    engine.fixedSteps(1);
    EXPECT_TRUE(显示("Canvas/角色界面/角色界面1/梦境副本按钮/新"));
    engine::EventSystem::click(物体("Canvas/角色界面/角色界面1/梦境副本按钮"));
    engine.fixedSteps(1);
    EXPECT_FALSE(显示("Canvas/角色界面/角色界面1/梦境副本按钮/新"));
}

TEST_F(功能锁测试, 载入时已开放的功能没有新标记) {
    全局数据::数据.装备是否开放 = true;
    engine.fixedSteps(60);  // saved on the periodic save
    重启();
    // Makes sure the flag came back from the save; otherwise the absent new mark would prove
    // nothing.
    ASSERT_TRUE(全局数据::数据.装备是否开放);
    EXPECT_FALSE(显示("Canvas/底部按钮/装备按钮/锁"));
    EXPECT_FALSE(显示("Canvas/底部按钮/装备按钮/新"));
}

}  // namespace
