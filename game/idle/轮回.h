// The reincarnation button of the main screen and its confirmation: the button asks through the notice
// dialog, the dialog's confirm button performs zhandou's reincarnation.
// Its screen is built by game/scenes/角色界面.cpp (`角色界面::构建`).
#pragma once

#include "engine/core/Component.h"

class 轮回 : public engine::Component {
public:
    /// What a reincarnation at a given stage pays.
    struct 奖励 {
        int 兽肉 = 0;
        int 魂晶 = 0;
        int 钻石 = 0;
    };

    /// Shows the confirmation with the rewards of the current stage, if reincarnation is allowed.
    void 轮回点击();
    /// Performs the reincarnation and closes the dialog.
    void 确定轮回();

    /// The rewards of a reincarnation at stage `关卡`.
    static 奖励 计算奖励(int 关卡);
};
