// The game's own rewarded-video service, for platforms without one (the desktop): it "loads" a video
// after a short delay and plays it as a full-screen overlay inside the game: an animated placeholder
// with a countdown, an action bar the viewer can tap, a skip button while the countdown runs (skipping
// forfeits the reward) and a close button once it has run out. It reports loaded, cached, shown,
// action-bar tap, complete, the reward verification, skipped and closed, and shows its own short
// notices on a toast label of its own.
//
// Every callback is queued and delivered on a later fixed step of the game thread, never inside the
// call that caused it. The setting GUAJI_AD_FAIL (or --ad-fail) makes it fail: "load" reports a load
// error with 加载错误码 and 加载错误信息, "verify" reports the reward as not verified.
//
// The scene keeps it on an object that stays on, and it registers itself as the current service while
// it is awake.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/RewardVideo.h"
#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class 激励视频 : public engine::Component, public engine::RewardVideoService {
public:
    enum class 失败方式 { 无, 加载, 验证 };

    engine::GameObject* 画面 = nullptr;       ///< the full-screen overlay, off while no video plays
    engine::Text* 倒计时 = nullptr;           ///< seconds left of the video
    /// The stand-in video's scene while it plays: the hero lunges at the monster once a second; the
    /// monster shakes and flashes when struck and a coin rises from it; a new monster every 3 s.
    engine::Image* 动画 = nullptr;            ///< the hero
    engine::Image* 怪物 = nullptr;            ///< the monster it strikes
    engine::Image* 金币 = nullptr;            ///< the coin of each strike
    std::vector<std::string> 怪物图片;        ///< the monsters' pictures, in turn
    /// Where the scene's pictures stand (x of the hero's rest and the monster, the height of the scene,
    /// the coin's start), and how far the hero lunges, in the screen's units from its centre.
    static constexpr float 英雄起点 = -250, 冲刺距离 = 170, 怪物位置 = 250, 场景高 = 200, 金币起点 = 400;
    engine::GameObject* 跳过按钮 = nullptr;   ///< on while the countdown runs
    engine::GameObject* 关闭按钮 = nullptr;   ///< on once the countdown has run out
    engine::GameObject* 提示框 = nullptr;     ///< the toast, off while there is none
    engine::Text* 提示 = nullptr;             ///< the toast's text

    double 加载秒数 = 1.0;   ///< from load to the loaded report
    double 缓存秒数 = 0.5;   ///< from loaded to cached
    double 视频秒数 = 15;    ///< length of a video (the setting GUAJI_AD_SECONDS on waking)
    double 提示秒数 = 2;     ///< how long a toast stays
    失败方式 失败 = 失败方式::无;

    static constexpr int 加载错误码 = 20001;
    static constexpr const char* 加载错误信息 = "没有可播放的广告";

    /// The setting's value ("load", "verify" or nothing) as a mode; anything else is no failure.
    static 失败方式 解析失败方式(const std::string& 设置);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // The service.
    engine::RewardVideoOption defaultOption() const override { return {}; }
    void load(const engine::RewardVideoRequest& request, std::shared_ptr<engine::RewardVideoLoadListener> listener) override;
    void toast(const std::string& text) override;

    // The overlay's buttons.
    void 点击操作栏();
    void 跳过();
    void 关闭();

    bool 正在播放() const { return 播放中 != nullptr; }

private:
    class 视频;
    struct 待发 {
        double 时刻;
        std::function<void()> 调用;
    };
    void 稍后(double 秒, std::function<void()> 调用);
    void 播放(const std::shared_ptr<视频>& v, std::shared_ptr<engine::RewardAdInteractionListener> 听者);
    void 结束播放();
    /// Moves the scene's pictures to the service's clock.
    void 演示();

    std::shared_ptr<激励视频*> 令牌;  ///< shared with the videos handed out; cleared when the service goes
    double 时钟 = 0;
    std::vector<待发> 队列;
    std::shared_ptr<视频> 播放中;
    std::shared_ptr<engine::RewardAdInteractionListener> 观众;
    double 剩余 = 0;
    bool 看完 = false;
    double 提示剩余 = 0;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&激励视频::画面, &激励视频::倒计时, &激励视频::动画, &激励视频::跳过按钮, &激励视频::关闭按钮, &激励视频::提示框, &激励视频::提示,
                              &激励视频::怪物, &激励视频::金币> 控件字段{};
};
