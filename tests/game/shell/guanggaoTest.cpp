// The rewarded-video flow of the shop in the real main scene: the diamond reward button opens the panel,
// its confirm loads a video on the game's own service, the video plays and the verified reward pays.
#include "game/shell/guanggao.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/RewardVideo.h"
#include "game/shell/商店夹具.h"
#include "game/state/运行设置.h"

namespace {

using test_support::商店页;
using test_support::面板路径;

class guanggaoTest : public test_support::商店夹具 {
protected:
    void SetUp() override {
        商店夹具::SetUp();
        服务().视频秒数 = 2;
        数据().钻石 = 0;
    }
    /// The diamond reward through its button: panel, confirm, load, and the video to its end (or skipped
    /// after a second); checks the service's notices on the way.
    void 看视频(bool 点操作栏, bool 跳过 = false) {
        面板().广告冷却时间 = 0;
        engine.frames(1);
        点(商店页 + "奖励1");
        ASSERT_TRUE(面板开着());
        EXPECT_TRUE(物体(面板路径 + "/对话框/广告描述").activeSelf());
        点(面板路径 + "/对话框/确定观看");
        EXPECT_FALSE(面板开着());
        EXPECT_EQ(吐司(), "正在加载广告视频");
        等(1.1);
        if (服务().失败 == 激励视频::失败方式::加载) {
            等(1);
            EXPECT_FALSE(物体("Canvas/激励视频/画面").activeSelf());
            return;
        }
        EXPECT_EQ(吐司(), "奖励视频广告加载中");
        等(0.5);
        EXPECT_EQ(吐司(), "奖励视频广告加载完毕");
        ASSERT_TRUE(物体("Canvas/激励视频/画面").activeSelf()) << "the video plays as soon as it is cached";
        if (点操作栏) 点("Canvas/激励视频/画面/操作栏");
        if (跳过) {
            等(1);
            点("Canvas/激励视频/画面/跳过");
        } else {
            等(服务().视频秒数 + 0.1);
            点("Canvas/激励视频/画面/关闭");
        }
        等(0.1);
        EXPECT_FALSE(物体("Canvas/激励视频/画面").activeSelf());
    }
};

// Each verified video pays today's count + 1 diamonds, twice that after a tap on the action bar, and
// starts the shared cooldown; the tap does not carry over to the next video.
TEST_F(guanggaoTest, 视频奖励逐次增加且点操作栏翻倍) {
    const int 预期[] = {2, 4, 6, 4};
    int 合计 = 0;
    for (int 第 = 0; 第 < 4; ++第) {
        看视频(第 < 3);
        合计 += 预期[第];
        EXPECT_EQ(数据().钻石, 合计) << 第;
        EXPECT_EQ(数据().钻石广告观看次数, 第 + 1);
        EXPECT_EQ(提示行(), "视频播放成功，获得:" + std::to_string(预期[第]) + "钻石");
        EXPECT_GT(面板().广告冷却时间, 55);
        EXPECT_EQ(视频().广告ID, 0);
        EXPECT_FALSE(视频().点击双倍);
        EXPECT_FALSE(guanggao::rewardVideoAdLoadSuccess);
    }
}

// A load error, a failed verification and a skipped video pay nothing and start no cooldown.
TEST_F(guanggaoTest, 出错与提前关闭不给奖励) {
    struct Case {
        const char* 名;
        激励视频::失败方式 失败;
        bool 跳过;
        const char* 吐司;
    };
    for (Case c : {Case{"load error", 激励视频::失败方式::加载, false,
                        "奖励视频广告加载错误-- code : 20001--message : 没有可播放的广告"},
                   Case{"verify failed", 激励视频::失败方式::验证, false, "奖励广告失败"},
                   Case{"skipped", 激励视频::失败方式::无, true, ""}}) {
        SCOPED_TRACE(c.名);
        服务().失败 = c.失败;
        服务().toast("");
        看视频(true, c.跳过);
        if (*c.吐司) {
            EXPECT_EQ(吐司(), c.吐司);
        }
        EXPECT_EQ(数据().钻石, 0);
        EXPECT_EQ(数据().钻石广告观看次数, 0);
        EXPECT_LE(面板().广告冷却时间, 0);
        EXPECT_FALSE(物体("Canvas/激励视频/画面").activeSelf());
    }
}

// The cap holds at the verification too: a video that was playing when the tenth reward was taken pays
// nothing.
TEST_F(guanggaoTest, 第十一次视频奖励被拒绝) {
    数据().钻石广告观看次数 = 9;
    面板().广告冷却时间 = 0;
    engine.frames(1);
    点(商店页 + "奖励1");
    点(面板路径 + "/对话框/确定观看");
    等(1.7);
    数据().钻石广告观看次数 = 10;
    等(服务().视频秒数 + 0.1);
    点("Canvas/激励视频/画面/关闭");
    等(0.1);
    EXPECT_EQ(提示行(), 广告::上限提示);
    EXPECT_EQ(数据().钻石, 0);
    EXPECT_EQ(数据().钻石广告观看次数, 10);
}

/// A service that only writes down what it was asked, so a test can answer in its place.
struct 假服务 : engine::RewardVideoService {
    struct 假视频 : engine::RewardVideoAd {
        bool 就绪 = true;
        std::shared_ptr<engine::RewardAdInteractionListener> 听者;
        bool isReady() const override { return 就绪; }
        void show(std::shared_ptr<engine::RewardAdInteractionListener> l) override { 听者 = std::move(l); }
    };
    engine::RewardVideoOption defaultOption() const override { return {.muted = true}; }
    void load(const engine::RewardVideoRequest& r, std::shared_ptr<engine::RewardVideoLoadListener> l) override {
        请求.push_back(r);
        听者 = std::move(l);
    }
    void toast(const std::string& text) override { 吐司们.push_back(text); }
    std::vector<engine::RewardVideoRequest> 请求;
    std::shared_ptr<engine::RewardVideoLoadListener> 听者;
    std::vector<std::string> 吐司们;
};

class guanggao请求Test : public guanggaoTest {
protected:
    void SetUp() override {
        guanggaoTest::SetUp();
        engine::RewardVideoService::setCurrent(&假);
    }
    void TearDown() override { engine::RewardVideoService::setCurrent(nullptr); }
    假服务 假;
};

// The request carries the ad unit code, the accepted size, the reward's name and amount, the user, the
// media extra, the express flag and the service's own muted option.
TEST_F(guanggao请求Test, 请求的各项) {
    视频().确定观看();
    ASSERT_EQ(假.请求.size(), 1u);
    const engine::RewardVideoRequest& r = 假.请求[0];
    EXPECT_EQ(r.codeId, 运行设置::广告位());
    EXPECT_EQ(r.imageWidth, 1080);
    EXPECT_EQ(r.imageHeight, 1920);
    EXPECT_EQ(r.rewardName, "金币");
    EXPECT_EQ(r.rewardAmount, 3);
    EXPECT_EQ(r.userId, "user123");
    EXPECT_EQ(r.mediaExtra, "media_extra");
    EXPECT_FALSE(r.expressMode);
    EXPECT_TRUE(r.muted);
    EXPECT_EQ(假.吐司们, std::vector<std::string>{"正在加载广告视频"});
    视频().LoadRewardAd("123456789", true);
    EXPECT_EQ(假.请求[1].codeId, "123456789");
    EXPECT_TRUE(假.请求[1].expressMode);
}

// The notices of the listeners that our own service never sends, and showing before anything is loaded.
TEST_F(guanggao请求Test, 其他回调的提示) {
    视频().ShowRewardAd();
    EXPECT_EQ(假.吐司们.back(), "请先加载广告或等广告加载完成");
    视频().确定观看();
    auto 片 = std::make_shared<假服务::假视频>();
    片->就绪 = false;
    假.听者->onRewardVideoAdLoad(片);
    假.听者->onRewardVideoCached();
    EXPECT_EQ(假.吐司们.back(), "请先加载广告或等广告加载完成") << "cached but not ready";
    片->就绪 = true;
    视频().rewardVideoAdLoadSuccess = true;
    视频().ShowRewardAd();
    ASSERT_TRUE(片->听者);
    EXPECT_FALSE(guanggao::rewardVideoAdLoadSuccess);
    片->听者->onRenderFail(5, "坏了");
    EXPECT_EQ(假.吐司们.back(), "code : 5--message = 坏了");
    片->听者->onVideoError(7, "断了");
    EXPECT_EQ(假.吐司们.back(), " 调试输出...play error code:7,errMsg:断了");
    const auto 吐司数 = 假.吐司们.size();
    片->听者->onVideoComplete();
    片->听者->onSkippedVideo();
    片->听者->onShowFail(1, "x");
    EXPECT_EQ(假.吐司们.size(), 吐司数) << "completion, skip and a failed show change nothing";
    // A verification for another reward than 1 or 2 pays nothing.
    视频().广告ID = 7;
    片->听者->onRewardVerify(true, 3, "金币");
    EXPECT_EQ(数据().钻石, 0);
}

}  // namespace
