// The real main scene with the shop page shown, for the reward panel, the video flow and the gift pack.
// The player starts with no heroes and nothing unlocked unless a test says otherwise.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/scenes/主场景夹具.h"
#include "game/shell/guanggao.h"
#include "game/shell/广告.h"
#include "game/shell/激励视频.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "game/idle/英雄夹具.h"

namespace test_support {

inline const std::string 商店页 = "Canvas/商店界面/商店界面1/";
inline const std::string 面板路径 = "Canvas/广告确定界面";

class 商店夹具 : public 主场景夹具 {
protected:
    void SetUp() override {
        启动();
        数据().角色.clear();
        guanggao::rewardVideoAdLoadSuccess = false;
        点("Canvas/底部按钮/商店按钮");
    }

    基础& 数据() { return 全局数据::数据; }
    广告& 面板() { return 组件<广告>(面板路径); }
    guanggao& 视频() { return 组件<guanggao>("Canvas"); }
    激励视频& 服务() { return 组件<激励视频>("Canvas/激励视频"); }

    /// Clicks the control at `path` as the player would (a dimmed button may refuse and say why) and runs
    /// one frame.
    void 点(const std::string& path) {
        ASSERT_TRUE(物体(path).activeInHierarchy()) << path;
        engine::EventSystem::click(物体(path));
        engine.frames(1);
    }
    bool 能点(const std::string& path) {
        auto* b = 物体(path).GetComponent<engine::Button>();
        return b && b->IsInteractable();
    }
    std::string 文(const std::string& path) { return 组件<engine::Text>(path).text(); }
    std::string 提示行() {
        const engine::Text* t = TXTwenben::Instance()->文本;
        return t->gameObject().activeSelf() ? t->text() : std::string();
    }
    std::string 吐司() {
        return 服务().提示框->activeSelf() ? 服务().提示->text() : std::string();
    }
    /// Whether the reward panel stands at the canvas (shown) rather than parked to the right.
    bool 面板开着() {
        return 物体(面板路径).transform().position().x == 物体("Canvas").transform().position().x;
    }
    /// Runs `秒` of game time in steps and frames.
    void 等(double 秒) { engine.frames(static_cast<int>(秒 / 0.02 + 0.5)); }
};

}  // namespace test_support
