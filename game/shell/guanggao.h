// The rewarded-video glue: it opens the reward panel for rewards paid for by watching a video, asks the
// video service to load and show one, and grants the reward when the service verifies that the video
// was watched: 1 the diamond reward (doubled when the viewer tapped the action bar, at most 10 a day),
// 2 the starter pack's second claim. The service's notices go to the service's own toasts; the two
// grant messages go to the game's prompt line.
//
// The service (the "ad manager") is fetched on first use. Its callbacks arrive on the game thread
// through two listener objects that report to this component and fall silent once it is gone.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class RewardVideoAd;
class RewardVideoService;
}  // namespace engine

class guanggao : public engine::Component {
public:
    engine::GameObject* 广告确定界面 = nullptr;  ///< the reward panel (it carries 广告)
    int 广告ID = 0;                             ///< reward of the pending video; stays set after a video
    bool 点击双倍 = false;                      ///< the viewer tapped the action bar during this video

    /// A video is loaded and not yet shown.
    static inline bool rewardVideoAdLoadSuccess = false;

    // The request values.
    static constexpr int 图片宽 = 1080;
    static constexpr int 图片高 = 1920;
    static constexpr const char* 奖励名称 = "金币";
    static constexpr int 奖励数量 = 3;
    static constexpr const char* 用户ID = "user123";
    static constexpr const char* 媒体附加 = "media_extra";

    void OnDestroy() override;

    /// Shows the reward panel at this component's position with `ID` pending. The diamond reward is
    /// refused at once (with the cap message) once today's ten are taken.
    void 播放广告(int ID);
    /// Parks the reward panel 7000 units right of this component.
    void 关闭按钮();
    /// Loads the video and closes the panel.
    void 确定观看();
    void LoadNormalRewardAdV();
    void LoadRewardAd(const std::string& unitID, bool getExpress);
    void ShowRewardAd();

    // What the listeners report.
    void 加载错误(int code, const std::string& message);
    void 加载完成(std::shared_ptr<engine::RewardVideoAd> ad);
    void 缓存完成();
    void 视频显示();
    void 点击操作栏();
    void 视频关闭();
    void 渲染失败(int code, const std::string& message);
    void 播放错误(int code, const std::string& message);
    /// The reward of 广告ID when `verified`, else the service's "奖励广告失败" notice.
    void 奖励验证(bool verified);

private:
    class 加载监听;
    class 互动监听;
    engine::RewardVideoService* 广告管理();
    void 提示(const std::string& text);
    bool 取静音设置();

    engine::RewardVideoService* 管理 = nullptr;
    std::shared_ptr<engine::RewardVideoAd> 视频;
    std::shared_ptr<加载监听> 加载听者;
    std::shared_ptr<互动监听> 互动听者;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&guanggao::广告确定界面> 控件字段{};
};
