#include "game/shell/激励视频.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Color.h"
#include "engine/media/Resources.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/主题.h"
#include "game/state/数值格式.h"
#include "game/state/运行设置.h"

namespace {
constexpr double 步长 = 0.02;
}  // namespace

/// A loaded video. It holds the service through a token the service clears when it goes away, so a
/// video kept by a listener after the scene has closed is simply never ready.
class 激励视频::视频 : public engine::RewardVideoAd, public std::enable_shared_from_this<激励视频::视频> {
public:
    视频(std::shared_ptr<激励视频*> 服务, engine::RewardVideoRequest r) : 服务_(std::move(服务)), 请求(std::move(r)) {}

    // The token is tested first because it holds null once the service is gone. A video that has
    // played never becomes ready again.
    bool isReady() const override { return *服务_ && 已缓存 && !已播放; }
    void show(std::shared_ptr<engine::RewardAdInteractionListener> 听者) override {
        激励视频* s = *服务_;
        if (!s || !听者) return;
        // Readiness covers just this video, so the second test refuses it while another one is
        // playing.
        if (!isReady() || s->正在播放()) {
            s->稍后(0, [听者] { 听者->onShowFail(-1, "视频未就绪"); });
            return;
        }
        已播放 = true;
        s->播放(shared_from_this(), std::move(听者));
    }

    std::shared_ptr<激励视频*> 服务_;
    engine::RewardVideoRequest 请求;
    bool 已缓存 = false;
    bool 已播放 = false;
};

激励视频::失败方式 激励视频::解析失败方式(const std::string& 设置) {
    if (设置 == "load") return 失败方式::加载;
    if (设置 == "verify") return 失败方式::验证;
    return 失败方式::无;
}

void 激励视频::Awake() {
    失败 = 解析失败方式(运行设置::广告失败());
    视频秒数 = 运行设置::广告视频秒数();
    令牌 = std::make_shared<激励视频*>(this);
    if (画面) 画面->SetActive(false);
    if (提示框) 提示框->SetActive(false);
    engine::RewardVideoService::setCurrent(this);
}

void 激励视频::OnDestroy() {
    // Clears the pointer inside the shared token, so every video holding a copy sees it.
    if (令牌) *令牌 = nullptr;
    if (engine::RewardVideoService::current() == this) engine::RewardVideoService::setCurrent(nullptr);
}

// A delay of 0 falls due on the next step, since `FixedUpdate` moves the clock before looking.
void 激励视频::稍后(double 秒, std::function<void()> 调用) { 队列.push_back({时钟 + 秒, std::move(调用)}); }

// One strike a second: the hero's lunge peaks at mid-second, when the monster is hit; the coin rises
// through the second half.
void 激励视频::演示() {
    const double 相位 = std::fmod(时钟, 1.0);
    const float 冲 = static_cast<float>(相位 < 0.5 ? 相位 * 2 : 2 - 相位 * 2);
    if (动画) 动画->transform().localPosition.x = 英雄起点 + 冲刺距离 * 冲;
    const bool 受击 = 相位 >= 0.5 && 相位 < 0.7;
    if (怪物) {
        怪物->transform().localPosition.x = 怪物位置 + (受击 ? static_cast<float>(12 * std::sin(相位 * 60)) : 0.0f);
        怪物->setColor(受击 ? 主题::色::视频受击 : 主题::色::白);
        if (!怪物图片.empty()) {
            const auto 第 = static_cast<std::size_t>(时钟 / 3) % 怪物图片.size();
            if (!怪物->sprite || 怪物->sprite->path != 怪物图片[第]) 怪物->sprite = engine::Resources::Load(怪物图片[第]);
        }
    }
    if (金币) {
        金币->gameObject().SetActive(相位 >= 0.5);
        const float 升 = static_cast<float>(相位 - 0.5) * 2;
        金币->transform().localPosition.y = 金币起点 + 220 * 升;
        engine::Color 淡出 = 主题::色::白;
        淡出.a = 1 - 升;
        金币->setColor(淡出);
    }
}

void 激励视频::FixedUpdate() {
    时钟 += 步长;
    // Calls made by the callbacks themselves wait for a later step.
    std::vector<待发> 到期;
    auto 未到 = std::stable_partition(队列.begin(), 队列.end(), [this](const 待发& w) { return w.时刻 > 时钟 + 1e-9; });
    std::move(未到, 队列.end(), std::back_inserter(到期));
    队列.erase(未到, 队列.end());
    for (auto& w : 到期) w.调用();

    if (提示剩余 > 0) {
        提示剩余 -= 步长;
        if (提示剩余 <= 0 && 提示框) 提示框->SetActive(false);
    }
    if (!播放中) return;
    if (!看完) {
        剩余 -= 步长;
        if (倒计时) 倒计时->setText(数值格式::通用(static_cast<int>(std::ceil(std::max(0.0, 剩余) - 1e-9))) + " 秒");
        演示();
        if (剩余 <= 1e-9) {
            看完 = true;
            if (跳过按钮) 跳过按钮->SetActive(false);
            if (关闭按钮) 关闭按钮->SetActive(true);
            if (倒计时) 倒计时->setText("奖励已获得");
            auto 听者 = 观众;
            const bool 通过 = 失败 != 失败方式::验证;
            const int 数量 = 播放中->请求.rewardAmount;
            const std::string 名称 = 播放中->请求.rewardName;
            稍后(0, [听者] { 听者->onVideoComplete(); });
            稍后(0, [听者, 通过, 数量, 名称] { 听者->onRewardVerify(通过, 数量, 名称); });
        }
    }
}

void 激励视频::load(const engine::RewardVideoRequest& request, std::shared_ptr<engine::RewardVideoLoadListener> listener) {
    if (!listener) return;
    if (失败 == 失败方式::加载) {
        稍后(加载秒数, [listener] { listener->onError(加载错误码, 加载错误信息); });
        return;
    }
    auto v = std::make_shared<视频>(令牌, request);
    稍后(加载秒数, [listener, v] { listener->onRewardVideoAdLoad(v); });
    // With the default delays, loaded arrives at 1.0 s and cached at 1.5 s; a `show` between them
    // fails as not ready.
    稍后(加载秒数 + 缓存秒数, [listener, v] {
        v->已缓存 = true;
        listener->onRewardVideoCached();
    });
}

void 激励视频::toast(const std::string& text) {
    if (提示) 提示->setText(text);
    if (提示框) 提示框->SetActive(true);
    提示剩余 = 提示秒数;
}

void 激励视频::播放(const std::shared_ptr<视频>& v, std::shared_ptr<engine::RewardAdInteractionListener> 听者) {
    播放中 = v;
    观众 = std::move(听者);
    剩余 = 视频秒数;
    看完 = false;
    if (画面) 画面->SetActive(true);
    if (跳过按钮) 跳过按钮->SetActive(true);
    if (关闭按钮) 关闭按钮->SetActive(false);
    if (倒计时) 倒计时->setText(数值格式::通用(static_cast<int>(std::ceil(视频秒数))) + " 秒");
    auto 观 = 观众;
    稍后(0, [观] { 观->onAdShow(); });
}

void 激励视频::点击操作栏() {
    if (!播放中) return;
    auto 观 = 观众;
    稍后(0, [观] { 观->onAdVideoBarClick(); });
    toast("感谢关注，奖励将在视频结束后发放");
}

void 激励视频::跳过() {
    // Once the countdown has ended a skip is ignored, so it cannot follow an earned reward.
    if (!播放中 || 看完) return;
    auto 观 = 观众;
    稍后(0, [观] { 观->onSkippedVideo(); });
    结束播放();
}

void 激励视频::关闭() {
    if (!播放中 || !看完) return;
    结束播放();
}

// Playing ends at once, while the close report is queued behind any skip or reward reports already
// waiting.
void 激励视频::结束播放() {
    auto 观 = 观众;
    稍后(0, [观] { 观->onAdClose(); });
    播放中.reset();
    观众.reset();
    if (画面) 画面->SetActive(false);
}
