// The starter pack in the real main scene: opened from the main screen's gift button, claimed for free
// (no video, no network), claimed again through a video, and its state kept across restarts.
#include "game/shell/libao.h"

#include <gtest/gtest.h>

#include <string>

#include "game/shell/商店夹具.h"

namespace {

const std::string 礼包 = "Canvas/礼包界面";
const std::string 领取 = 礼包 + "/对话框/新手礼包";

class libaoTest : public test_support::商店夹具 {
protected:
    void SetUp() override {
        商店夹具::SetUp();
        服务().视频秒数 = 2;
        点("Canvas/底部按钮/角色按钮");
    }
    void 打开() {
        点("Canvas/角色界面/角色界面1/礼包按钮");
        ASSERT_TRUE(物体(礼包).activeSelf());
    }
    std::string 按钮字() { return 文(领取 + "/Text"); }
    void 期望库存(int 钻石, int 兽肉, int 魂晶) {
        EXPECT_EQ(数据().钻石, 钻石);
        EXPECT_EQ(数据().兽肉, 兽肉);
        EXPECT_EQ(数据().魂晶, 魂晶);
    }
};

TEST_F(libaoTest, 免费领取看视频再领一次然后领完) {
    数据().钻石 = 数据().兽肉 = 数据().魂晶 = 0;
    EXPECT_FALSE(物体(礼包).activeSelf());
    打开();
    EXPECT_EQ(物体(礼包).transform().position(), 物体("Canvas/角色界面/角色界面1/zhandou").transform().position());
    EXPECT_EQ(按钮字(), "领取礼包");
    EXPECT_TRUE(数据().游戏礼包.count("新手礼包"));

    点(领取);
    期望库存(10, 100, 200);
    EXPECT_EQ(提示行(), "新手礼包领取成功！");
    EXPECT_EQ(按钮字(), "看广告再领一次");
    EXPECT_FALSE(面板开着()) << "the first claim needs no video";

    等(1.1);  // the next periodic save
    重启();
    服务().视频秒数 = 2;
    点("Canvas/底部按钮/角色按钮");
    打开();
    EXPECT_EQ(按钮字(), "看广告再领一次") << "the first claim is kept";
    期望库存(10, 100, 200);

    点(领取);
    ASSERT_TRUE(面板开着()) << "the second claim asks for a video";
    EXPECT_EQ(文(test_support::面板路径 + "/对话框/奖励说明"), 广告::礼包视频说明);
    EXPECT_EQ(视频().广告ID, 2);
    const engine::Vector3 确定 = 物体(test_support::面板路径 + "/对话框/确定观看").transform().position();
    EXPECT_EQ(engine::EventSystem::raycast(*scene, {确定.x, 确定.y}), &物体(test_support::面板路径 + "/对话框/确定观看"))
        << "the reward panel is over the gift pack";
    点(test_support::面板路径 + "/对话框/确定观看");
    等(1.6);
    ASSERT_TRUE(物体("Canvas/激励视频/画面").activeSelf());
    等(2.1);
    点("Canvas/激励视频/画面/关闭");
    期望库存(20, 200, 400);
    EXPECT_EQ(提示行(), "新手礼包领取成功！");
    EXPECT_EQ(按钮字(), "已领取");
    EXPECT_FALSE(能点(领取));
    EXPECT_EQ(数据().钻石广告观看次数, 0) << "the pack's video is not a diamond reward";

    等(1.1);  // the next periodic save
    重启();
    服务().视频秒数 = 2;
    点("Canvas/底部按钮/角色按钮");
    打开();
    EXPECT_EQ(按钮字(), "已领取");
    EXPECT_FALSE(能点(领取));
    组件<libao>(礼包).礼包领取(1);
    期望库存(20, 200, 400);
    EXPECT_FALSE(面板开着());

    点(礼包 + "/对话框/退出");
    EXPECT_FALSE(物体(礼包).activeSelf());
    打开();
}

// A skipped or failed video leaves the second claim open.
TEST_F(libaoTest, 视频没看完还能再领) {
    数据().游戏礼包["新手礼包"].是否领取 = true;
    const int 钻石 = 数据().钻石;
    打开();
    点(领取);
    点(test_support::面板路径 + "/对话框/确定观看");
    等(1.6);
    点("Canvas/激励视频/画面/跳过");
    等(0.1);
    EXPECT_EQ(数据().钻石, 钻石);
    EXPECT_EQ(按钮字(), "看广告再领一次");
    EXPECT_TRUE(能点(领取));
}

// The panel covers the whole screen, the tab bar too, while it is open.
TEST_F(libaoTest, 礼包面板是模态的) {
    打开();
    for (const char* 路径 : {"Canvas/底部按钮/商店按钮", "Canvas/角色界面/角色界面1/礼包按钮"}) {
        const engine::Vector3 p = 物体(路径).transform().position();
        engine::GameObject* 顶 = engine::EventSystem::raycast(*scene, {p.x, p.y});
        ASSERT_NE(顶, nullptr);
        EXPECT_EQ(顶->path().rfind(礼包, 0), 0u) << 顶->path();
    }
}

}  // namespace
