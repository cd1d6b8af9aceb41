#include "game/idle/空卡片.h"

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/equipment/空种类提示.h"
#include "game/scenes/主场景夹具.h"
#include "game/state/主题.h"
#include "game/state/全局数据.h"

namespace {

class 空位测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }
};

TEST_F(空位测试, 空英雄卡片是暗淡的空位没有按钮_来了英雄就恢复) {
    const std::string 卡 = "Canvas/角色界面/角色界面1/英雄列表/内容/";
    EXPECT_TRUE(物体(卡 + "0/上下阵按钮").activeSelf()) << "the main hero's card";
    EXPECT_FALSE(物体(卡 + "0/空位").activeSelf());
    EXPECT_FALSE(物体(卡 + "1/上下阵按钮").activeSelf());
    EXPECT_TRUE(物体(卡 + "1/空位").activeSelf());
    EXPECT_EQ(组件<engine::Image>(卡 + "1").color(), 主题::色::空卡片);

    全局数据::数据.角色.push_back(全局数据::数据.角色[0]);
    engine.fixedSteps(1);
    EXPECT_TRUE(物体(卡 + "1/上下阵按钮").activeSelf());
    EXPECT_FALSE(物体(卡 + "1/空位").activeSelf());
    EXPECT_EQ(组件<engine::Image>(卡 + "1").color(), 主题::色::英雄卡片);
}

TEST_F(空位测试, 没有装备的种类说明如何获得装备) {
    EXPECT_EQ(空种类提示::说明("武器", 0), "暂无武器，开启宝箱获得装备");
    EXPECT_EQ(空种类提示::说明("武器", 1), "");
    EXPECT_EQ(空种类提示::说明("", 0), "");
    // A new game has no items: the list says so for the weapons it shows first.
    全局数据::数据.装备是否开放 = true;
    ASSERT_TRUE(engine::EventSystem::click(物体("Canvas/底部按钮/装备按钮")));
    ASSERT_TRUE(engine::EventSystem::click(物体("Canvas/装备界面/装备界面1/页签/装备")));
    engine.frames(2);  // the slot cards and the notice follow the list every frame
    EXPECT_EQ(组件<engine::Text>("Canvas/装备界面/装备界面1/装备列表/空种类").text(), "暂无武器，开启宝箱获得装备");
}

}  // namespace
