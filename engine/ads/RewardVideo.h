// The shape of a rewarded-video advertising service: the game builds a request, loads it with a load
// listener, tests the loaded video for readiness and shows it with an interaction listener, which hears
// about the show, a tap on the action bar, the end of the video, the reward verification and the close.
//
// Contract for every implementation: each callback reaches its listener on the main thread (an
// implementation that works on another thread hands its callbacks over with Engine::post), never from
// inside the call that started the work, so a listener may change game state and call the service
// again. Listeners are held as shared pointers until their last callback has been delivered.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// What the game asks for.
struct RewardVideoRequest {
    std::string codeId;        ///< ad unit (placement) code
    int imageWidth = 0;        ///< accepted picture size, pixels
    int imageHeight = 0;
    std::string rewardName;    ///< what the reward is called on the service's side
    int rewardAmount = 0;
    std::string userId;
    std::string mediaExtra;    ///< opaque text handed back with the verification
    bool expressMode = false;  ///< template-rendered video
    bool muted = false;        ///< play the video without sound
};

/// The playback options a service offers by default.
struct RewardVideoOption {
    bool muted = false;
};

class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;
    virtual void onAdShow() {}
    virtual void onAdVideoBarClick() {}
    virtual void onAdClose() {}
    virtual void onVideoComplete() {}
    virtual void onSkippedVideo() {}
    virtual void onShowFail(int code, const std::string& message) { (void)code, (void)message; }
    virtual void onRenderFail(int code, const std::string& message) { (void)code, (void)message; }
    virtual void onVideoError(int code, const std::string& message) { (void)code, (void)message; }
    /// Whether the viewer earned the reward; `amount` and `name` echo the request.
    virtual void onRewardVerify(bool verified, int amount, const std::string& name) {
        (void)verified, (void)amount, (void)name;
    }
};

/// One loaded video. It can be shown once; after that it is no longer ready.
class RewardVideoAd {
public:
    virtual ~RewardVideoAd() = default;
    virtual bool isReady() const = 0;
    virtual void show(std::shared_ptr<RewardAdInteractionListener> listener) = 0;
};

class RewardVideoLoadListener {
public:
    virtual ~RewardVideoLoadListener() = default;
    virtual void onError(int code, const std::string& message) = 0;
    /// The video's description has arrived; its content is still on the way.
    virtual void onRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
    /// The content is on the device: the video can be shown now.
    virtual void onRewardVideoCached() = 0;
};

class RewardVideoService {
public:
    virtual ~RewardVideoService() = default;

    /// The service of this run, or null where there is none.
    static RewardVideoService* current() { return current_; }
    static void setCurrent(RewardVideoService* service) { current_ = service; }

    virtual RewardVideoOption defaultOption() const = 0;
    virtual void load(const RewardVideoRequest& request, std::shared_ptr<RewardVideoLoadListener> listener) = 0;
    /// A short notice of the service's own, shown over everything for a moment.
    virtual void toast(const std::string& text) = 0;

private:
    static inline RewardVideoService* current_ = nullptr;
};

}  // namespace engine
