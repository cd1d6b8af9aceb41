#include "game/shell/guanggao.h"

#include "engine/ads/RewardVideo.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/shell/广告.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"
#include "game/state/运行设置.h"

class guanggao::加载监听 : public engine::RewardVideoLoadListener {
public:
    explicit 加载监听(guanggao* g) : 目标(g) {}
    void onError(int code, const std::string& message) override {
        if (目标) 目标->加载错误(code, message);
    }
    void onRewardVideoAdLoad(std::shared_ptr<engine::RewardVideoAd> ad) override {
        if (目标) 目标->加载完成(std::move(ad));
    }
    void onRewardVideoCached() override {
        if (目标) 目标->缓存完成();
    }
    guanggao* 目标;
};

class guanggao::互动监听 : public engine::RewardAdInteractionListener {
public:
    explicit 互动监听(guanggao* g) : 目标(g) {}
    void onAdShow() override {
        if (目标) 目标->视频显示();
    }
    void onAdVideoBarClick() override {
        if (目标) 目标->点击操作栏();
    }
    void onAdClose() override {
        if (目标) 目标->视频关闭();
    }
    void onRenderFail(int code, const std::string& message) override {
        if (目标) 目标->渲染失败(code, message);
    }
    void onVideoError(int code, const std::string& message) override {
        if (目标) 目标->播放错误(code, message);
    }
    void onRewardVerify(bool verified, int, const std::string&) override {
        if (目标) 目标->奖励验证(verified);
    }
    // Completion, skip and a failed show change nothing.
    guanggao* 目标;
};

// The listeners are shared objects that may outlive this component, so both are cut off here; a
// late callback then finds a null 目标 and does nothing.
void guanggao::OnDestroy() {
    if (加载听者) 加载听者->目标 = nullptr;
    if (互动听者) 互动听者->目标 = nullptr;
}

void guanggao::播放广告(int ID) {
    // The cap is tested before anything changes, so a refusal leaves the panel and an already
    // pending 广告ID as they were.
    if (ID == 1 && !广告::钻石奖励可领(全局数据::数据)) return;
    if (广告确定界面) {
        const engine::Vector3 p = transform().position();
        广告确定界面->transform().setPosition({p.x, p.y, 0});
    }
    广告ID = ID;
}

// Moves the panel only and keeps 广告ID, which is why 确定观看 can close the panel while the load is
// running and the reward is still known at the end.
void guanggao::关闭按钮() {
    if (广告确定界面) {
        const engine::Vector3 p = transform().position();
        广告确定界面->transform().setPosition({p.x + 7000, p.y, 广告确定界面->transform().position().z});
    }
}

void guanggao::确定观看() {
    LoadNormalRewardAdV();
    关闭按钮();
}

void guanggao::LoadNormalRewardAdV() { LoadRewardAd(运行设置::广告位(), false); }

engine::RewardVideoService* guanggao::广告管理() {
    // A found service is kept for good; while there is none, each call asks again.
    if (!管理) 管理 = engine::RewardVideoService::current();
    return 管理;
}

void guanggao::提示(const std::string& text) {
    if (engine::RewardVideoService* s = 广告管理()) s->toast(text);
}

bool guanggao::取静音设置() {
    engine::RewardVideoService* s = 广告管理();
    // Without a service the answer is muted.
    return s ? s->defaultOption().muted : true;
}

void guanggao::LoadRewardAd(const std::string& unitID, bool getExpress) {
    engine::RewardVideoService* s = 广告管理();
    if (!s) {
        TXTwenben::提示("广告服务不可用", 1);
        return;
    }
    提示("正在加载广告视频");
    engine::RewardVideoRequest 请求;
    请求.codeId = unitID;
    请求.imageWidth = 图片宽;
    请求.imageHeight = 图片高;
    请求.rewardName = 奖励名称;
    请求.rewardAmount = 奖励数量;
    请求.userId = 用户ID;
    请求.mediaExtra = 媒体附加;
    请求.expressMode = getExpress;
    请求.muted = 取静音设置();
    if (加载听者) 加载听者->目标 = nullptr;  // a load still on its way no longer reports here
    加载听者 = std::make_shared<加载监听>(this);
    s->load(请求, 加载听者);
}

void guanggao::加载错误(int code, const std::string& message) {
    提示("奖励视频广告加载错误-- code : " + 数值格式::通用(code) + "--message : " + message);
}

void guanggao::加载完成(std::shared_ptr<engine::RewardVideoAd> ad) {
    提示("奖励视频广告加载中");
    // Only keeps the ad; showing it waits for 缓存完成.
    视频 = std::move(ad);
}

void guanggao::缓存完成() {
    提示("奖励视频广告加载完毕");
    rewardVideoAdLoadSuccess = true;
    ShowRewardAd();
}

void guanggao::ShowRewardAd() {
    // The flag is static and so shared by every instance, while 视频 belongs to this one; that is
    // why the pointer is tested as well as the flag.
    if (rewardVideoAdLoadSuccess && 视频 && 视频->isReady()) {
        // Detaches the previous video's listener, so nothing that video still reports, its reward
        // included, reaches this component.
        if (互动听者) 互动听者->目标 = nullptr;
        互动听者 = std::make_shared<互动监听>(this);
        视频->show(互动听者);
        rewardVideoAdLoadSuccess = false;
        return;
    }
    提示("请先加载广告或等广告加载完成");
}

/// A new video starts without the previous one's action-bar tap.
void guanggao::视频显示() {
    rewardVideoAdLoadSuccess = false;
    点击双倍 = false;
}

// A flag rather than a count: several taps during one video still double the reward once.
void guanggao::点击操作栏() { 点击双倍 = true; }

void guanggao::视频关闭() { rewardVideoAdLoadSuccess = false; }

void guanggao::渲染失败(int code, const std::string& message) {
    提示("code : " + 数值格式::通用(code) + "--message = " + message);
}

void guanggao::播放错误(int code, const std::string& message) {
    提示(" 调试输出...play error code:" + 数值格式::通用(code) + ",errMsg:" + message);
}

void guanggao::奖励验证(bool verified) {
    if (!verified) {
        提示("奖励广告失败");
        return;
    }
    基础& 数据 = 全局数据::数据;
    if (广告ID == 1) {
        // The cap holds here too, for a video that was already playing when the tenth reward was taken.
        if (!广告::钻石奖励可领(数据)) {
            点击双倍 = false;
            return;
        }
        int 数量 = 数据.钻石广告观看次数 + 1;
        if (点击双倍) 数量 *= 2;
        数据.钻石 += 数量;
        TXTwenben::提示("视频播放成功，获得:" + 数值格式::通用(数量) + "钻石", 1);
        数据.钻石广告观看次数 += 1;
        广告ID = 0;
        if (广告确定界面)
            if (auto* 面板 = 广告确定界面->GetComponent<广告>()) 面板->广告冷却时间 = 广告::冷却秒数;
        点击双倍 = false;
    } else if (广告ID == 2) {
        ::礼包& 包 = 数据.游戏礼包["新手礼包"];
        if (包.广告领取) return;  // a second video cannot claim the pack a third time
        包.广告领取 = true;
        数据.钻石 += 10;
        数据.兽肉 += 100;
        数据.魂晶 += 200;
        TXTwenben::提示("新手礼包领取成功！", 1);
    }
}
