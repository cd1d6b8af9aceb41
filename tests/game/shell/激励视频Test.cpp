// The game's own rewarded-video service on its own: the order and timing of its callbacks, readiness,
// the overlay's countdown and buttons, and the two ways it can be told to fail.
#include "game/shell/激励视频.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/商店夹具.h"

namespace {

/// Writes down every callback it hears, in order.
struct 记录 : engine::RewardVideoLoadListener, engine::RewardAdInteractionListener {
    // Each entry is a tag plus whatever arguments matter, so one comparison with a vector checks
    // which callbacks came, how often and in what order.
    std::vector<std::string> 事件;
    // Shared ownership keeps the loaded video alive for the test to show later. It stays null when
    // no load succeeds, which the load-failure case checks.
    std::shared_ptr<engine::RewardVideoAd> 视频;
    void onError(int code, const std::string& message) override { 事件.push_back("error " + std::to_string(code) + " " + message); }
    void onRewardVideoAdLoad(std::shared_ptr<engine::RewardVideoAd> ad) override {
        事件.push_back("loaded");
        视频 = std::move(ad);
    }
    void onRewardVideoCached() override { 事件.push_back("cached"); }
    void onAdShow() override { 事件.push_back("show"); }
    void onAdVideoBarClick() override { 事件.push_back("bar"); }
    void onAdClose() override { 事件.push_back("close"); }
    void onVideoComplete() override { 事件.push_back("complete"); }
    void onSkippedVideo() override { 事件.push_back("skipped"); }
    void onShowFail(int, const std::string&) override { 事件.push_back("show fail"); }
    void onRewardVerify(bool verified, int amount, const std::string& name) override {
        // All three arguments go into the entry: true, 3 and 金币 become "verify true 3 金币", so a
        // lost amount or name fails the comparison too.
        事件.push_back(std::string("verify ") + (verified ? "true " : "false ") + std::to_string(amount) + " " + name);
    }
};

class 激励视频Test : public test_support::商店夹具 {
protected:
    void SetUp() override {
        商店夹具::SetUp();
        // The timings below rest on this length: the countdown opens at "3 秒", and completion is
        // expected once just over three seconds have passed.
        服务().视频秒数 = 3;
    }
    /// Loads a video for `听` and waits until it is cached.
    void 载入(const std::shared_ptr<记录>& 听) {
        // `听` must arrive with an empty event list, because the expectations compare the whole
        // list. The 验证 failure mode may be set beforehand, since it leaves loading untouched; 加载
        // may not, as it yields an error in place of "loaded".
        engine::RewardVideoRequest r;
        r.rewardName = "金币";
        r.rewardAmount = 3;
        服务().load(r, 听);
        EXPECT_TRUE(听->事件.empty()) << "nothing is reported inside the call";
        等(1.0);
        EXPECT_EQ(听->事件, std::vector<std::string>{"loaded"});
        ASSERT_TRUE(听->视频);
        EXPECT_FALSE(听->视频->isReady()) << "loaded is not yet cached";
        // Loading and caching are separate stages: "loaded" is there after 1.0 s and "cached"
        // after 1.5 s, and only the second makes the video ready.
        等(0.5);
        EXPECT_EQ(听->事件, (std::vector<std::string>{"loaded", "cached"}));
        EXPECT_TRUE(听->视频->isReady());
    }
    // Looks at the whole parent chain, so a button that is switched on inside a hidden 画面 does not
    // count as shown.
    bool 显示着(const char* 名) { return 物体(std::string("Canvas/激励视频/画面/") + 名).activeInHierarchy(); }
};

TEST_F(激励视频Test, 看完视频的回调顺序) {
    EXPECT_EQ(engine::RewardVideoService::current(), &服务());
    EXPECT_FALSE(物体("Canvas/激励视频/画面").activeSelf());
    auto 听 = std::make_shared<记录>();
    载入(听);
    // Drops "loaded" and "cached", so the sequences below begin at "show".
    听->事件.clear();
    听->视频->show(听);
    EXPECT_FALSE(听->视频->isReady()) << "a video is shown once";
    EXPECT_TRUE(显示着("跳过"));
    EXPECT_FALSE(显示着("关闭"));
    EXPECT_EQ(文("Canvas/激励视频/画面/倒计时"), "3 秒");
    等(0.04);
    EXPECT_EQ(听->事件, std::vector<std::string>{"show"});
    点("Canvas/激励视频/画面/操作栏");
    EXPECT_FALSE(吐司().empty()) << "the tap gets a notice of the service's own";
    等(1.0);
    // 1.04 s have run since the show, so 1.96 s remain and the label reads 2.
    EXPECT_EQ(文("Canvas/激励视频/画面/倒计时"), "2 秒");
    EXPECT_FALSE(engine::EventSystem::click(物体("Canvas/激励视频/画面/关闭"))) << "no close before the end";
    等(2.0);
    EXPECT_TRUE(显示着("关闭"));
    EXPECT_FALSE(显示着("跳过"));
    // At 3.04 s the video has ended. Completion comes before verification, and the amount and name
    // are those of the request made in 载入.
    EXPECT_EQ(听->事件, (std::vector<std::string>{"show", "bar", "complete", "verify true 3 金币"}));
    点("Canvas/激励视频/画面/关闭");
    等(0.04);
    EXPECT_FALSE(物体("Canvas/激励视频/画面").activeSelf());
    EXPECT_EQ(听->事件.back(), "close");

    // The same video cannot be shown twice.
    听->事件.clear();
    听->视频->show(听);
    等(0.04);
    EXPECT_EQ(听->事件, std::vector<std::string>{"show fail"});
    EXPECT_FALSE(物体("Canvas/激励视频/画面").activeSelf());
}

TEST_F(激励视频Test, 跳过与两种失败) {
    auto 听 = std::make_shared<记录>();
    载入(听);
    听->事件.clear();
    听->视频->show(听);
    等(1.0);
    点("Canvas/激励视频/画面/跳过");
    // Waits past the moment when the video would have ended by itself, so a countdown still
    // running after the skip would show up as an extra "complete" or "verify".
    等(3.0);
    EXPECT_EQ(听->事件, (std::vector<std::string>{"show", "skipped", "close"})) << "skipping earns nothing";

    服务().失败 = 激励视频::失败方式::验证;
    auto 二 = std::make_shared<记录>();
    载入(二);
    二->事件.clear();
    二->视频->show(二);
    等(3.1);
    // A failed verification still follows a full viewing and carries the requested amount and
    // name; only the flag differs. There is no "close", because nobody presses the button.
    EXPECT_EQ(二->事件, (std::vector<std::string>{"show", "complete", "verify false 3 金币"}));

    服务().失败 = 激励视频::失败方式::加载;
    auto 三 = std::make_shared<记录>();
    服务().load({}, 三);
    // Just past the 1.0 s at which a successful load has reported, so "loaded" would be in the
    // list if it had been sent.
    等(1.1);
    EXPECT_EQ(三->事件, std::vector<std::string>{"error 20001 没有可播放的广告"});
    EXPECT_FALSE(三->视频);
}

TEST(激励视频设置, 失败方式) {
    EXPECT_EQ(激励视频::解析失败方式("load"), 激励视频::失败方式::加载);
    EXPECT_EQ(激励视频::解析失败方式("verify"), 激励视频::失败方式::验证);
    EXPECT_EQ(激励视频::解析失败方式(""), 激励视频::失败方式::无);
    // An unknown word counts as no failure, the same as an empty setting.
    EXPECT_EQ(激励视频::解析失败方式("sometimes"), 激励视频::失败方式::无);
}

// The overlay takes every tap while a video plays, over the pages and over the dialogs (the gift pack
// stays open under its own video claim).
TEST_F(激励视频Test, 视频盖住一切) {
    物体("Canvas/礼包界面").SetActive(true);
    // Brings the gift pack to its parent's origin, so that it really competes with the overlay for
    // the taps below.
    物体("Canvas/礼包界面").transform().localPosition = {};
    auto 听 = std::make_shared<记录>();
    载入(听);
    听->视频->show(听);
    for (const char* 路径 : {"Canvas/底部按钮/角色按钮", "Canvas/商店界面/商店界面1/购买1/购买按钮",
                             "Canvas/礼包界面/对话框/新手礼包"}) {
        const engine::Vector3 p = 物体(路径).transform().position();
        engine::GameObject* 顶 = engine::EventSystem::raycast(*scene, {p.x, p.y});
        ASSERT_NE(顶, nullptr);
        // Searching backwards from index 0 can match only at the start, so this is a prefix test:
        // any object at or below 画面 may be the one hit.
        EXPECT_EQ(顶->path().rfind("Canvas/激励视频/画面", 0), 0u) << 顶->path();
    }
    const engine::Vector3 关 = 物体("Canvas/激励视频/画面/跳过").transform().position();
    // Blocking everything is not enough: the skip button must itself be topmost at its own
    // position, or the overlay would swallow the tap meant for it.
    EXPECT_EQ(engine::EventSystem::raycast(*scene, {关.x, 关.y}), &物体("Canvas/激励视频/画面/跳过"));
}

}  // namespace

namespace {

// While a video plays its scene moves: the hero lunges towards the monster and back each second, the
// coin shows only after the strike, and a new monster comes every three seconds.
TEST_F(激励视频Test, 视频画面是会动的场景) {
    服务().视频秒数 = 8;
    auto 听 = std::make_shared<记录>();
    载入(听);
    听->视频->show(听);
    const auto x = [&](const char* 名) { return 物体(std::string("Canvas/激励视频/画面/") + 名).transform().localPosition.x; };
    std::vector<float> 英雄;
    std::vector<std::string> 怪物;
    int 见币 = 0;
    for (int i = 0; i < 300; ++i) {  // 6 s
        等(0.02);
        英雄.push_back(x("动画"));
        怪物.push_back(服务().怪物->sprite ? 服务().怪物->sprite->path : "");
        见币 += 显示着("金币") ? 1 : 0;
    }
    const auto [低, 高] = std::minmax_element(英雄.begin(), 英雄.end());
    EXPECT_NEAR(*低, 激励视频::英雄起点, 10);
    EXPECT_NEAR(*高, 激励视频::英雄起点 + 激励视频::冲刺距离, 10);
    EXPECT_NEAR(见币, 150, 10) << "the coin rises through half of each second";
    EXPECT_GE(std::set<std::string>(怪物.begin(), 怪物.end()).size(), 2u);
    EXPECT_LT(*高 + 150, x("怪物")) << "the hero stops short of the monster";
}

}  // namespace
