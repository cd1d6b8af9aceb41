// The starter gift pack ("新手礼包"): the first claim is free (10 diamonds, 100 beast meat, 200 soul
// crystals); the second claim goes through a rewarded video (guanggao reward 2); then the button is
// off and reads "已领取". The claim state lives in the save (基础::游戏礼包), so it survives a restart.
#pragma once

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
}

class libao : public engine::Component {
public:
    engine::GameObject* 新手礼包 = nullptr;  ///< the claim button, with a child label "Text"
    engine::GameObject* canvas = nullptr;    ///< the object carrying the guanggao of the video claim

    static constexpr const char* 礼包名 = "新手礼包";

    void Start() override;
    /// Keeps the button in step with the save, so a video claim shows as soon as it is granted.
    void FixedUpdate() override;

    /// Adds the pack's entry if missing and sets the button's caption and state.
    void UI更新();
    /// 领取ID 1 claims: the free claim first, then the video claim; the button is refreshed in any case.
    void 礼包领取(int 领取ID);
    /// Parks the panel 10000 units to the right and switches it off.
    void 退出();

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&libao::新手礼包, &libao::canvas> 控件字段{};
};
