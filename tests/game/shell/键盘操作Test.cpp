/*
 * Presses keys through the engine's input state and checks what they do in the running main scene.
 * Number keys act as clicks on the bottom tabs and meet the same locks, once per press, while
 * space and return call 点击BOSS on every frame they are held. Input is read during a frame, so a
 * key has to be down while a frame runs to have an effect.
 */
#include "game/shell/键盘操作.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/主场景夹具.h"
#include "game/shell/底部按钮.h"
#include "game/state/全局数据.h"

namespace {

using engine::Input;
using engine::KeyCode;

class 键盘操作测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }

    /// Presses and releases a key within one frame.
    void 按(KeyCode key) {
        Input::pressKey(key);
        // The frame must run between press and release, or the key would be up again before
        // anything looked at it.
        engine.frames(1);
        Input::releaseKey(key);
    }
    int 当前页() { return 组件<底部按钮>("Canvas/底部按钮").上次选中; }
    std::string 提示() { return 组件<engine::Text>("Canvas/提示/文本").text(); }
};

TEST_F(键盘操作测试, 数字键按页签点击并受同样的锁定) {
    按(KeyCode::Alpha2);
    // Keys count from 1 and pages from 0, so Alpha2 selects page 1.
    EXPECT_EQ(当前页(), 1);
    EXPECT_TRUE(组件<engine::Toggle>("Canvas/底部按钮/灵气按钮").isOn());
    按(KeyCode::Alpha3);
    EXPECT_EQ(当前页(), 1);
    EXPECT_EQ(提示(), "英雄系统通关第五关后开启");
    EXPECT_TRUE(组件<engine::Toggle>("Canvas/底部按钮/灵气按钮").isOn());
    EXPECT_FALSE(组件<engine::Toggle>("Canvas/底部按钮/英雄按钮").isOn());
    按(KeyCode::Alpha4);
    EXPECT_EQ(当前页(), 1);
    EXPECT_EQ(提示(), "装备系统通关第十关后开启");
    按(KeyCode::Alpha5);
    EXPECT_EQ(当前页(), 4);

    全局数据::数据.英雄是否开放 = true;
    全局数据::数据.装备是否开放 = true;
    for (auto [key, page] : {std::pair{KeyCode::Alpha3, 2}, {KeyCode::Alpha4, 3}, {KeyCode::Alpha1, 0}}) {
        按(key);
        EXPECT_EQ(当前页(), page);
        EXPECT_EQ(组件<engine::CanvasGroup>("Canvas/" + std::string(page == 2 ? "英雄界面" : page == 3 ? "装备界面" : "角色界面")).alpha, 1.0f);
    }
}

// A key held over several frames clicks its tab once (on the frame it went down), not every frame.
TEST_F(键盘操作测试, 按住数字键只点一次) {
    Input::pressKey(KeyCode::Alpha3);
    engine.frames(1);
    // The first frame has already clicked the locked tab and shown its notice. With the text
    // emptied, a repeated click in the next five frames would fill it again.
    组件<engine::Text>("Canvas/提示/文本").setText("");
    engine.frames(5);
    Input::releaseKey(KeyCode::Alpha3);
    EXPECT_EQ(提示(), "");
}

TEST_F(键盘操作测试, 空格或回车按住时每帧点击BOSS) {
    int taps = 0;
    // Puts a counter in place of the boss tap, so the frames can be counted.
    组件<键盘操作>("键盘操作").点击BOSS = [&] { ++taps; };
    for (KeyCode key : {KeyCode::Space, KeyCode::Return}) {
        taps = 0;
        Input::pressKey(key);
        engine.frames(3);
        // The frame in which the key goes down counts too: three frames give three taps, and the
        // two after the release add none.
        EXPECT_EQ(taps, 3);
        Input::releaseKey(key);
        engine.frames(2);
        EXPECT_EQ(taps, 3);
    }
}

TEST_F(键盘操作测试, 没有接上BOSS时空格什么也不做) {
    Input::pressKey(KeyCode::Space);
    // 点击BOSS is left as startup set it; the frames must run through and leave the page unchanged.
    engine.frames(2);
    Input::releaseKey(KeyCode::Space);
    EXPECT_EQ(当前页(), 0);
}

}  // namespace
