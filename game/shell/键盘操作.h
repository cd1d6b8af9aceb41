// Keyboard play on the desktop. The keys 1 to 5 click the five tabs of the bottom bar exactly as a tap
// would (so a locked tab refuses with its message). Space or Enter held down calls `点击BOSS` on every
// frame; the boss fight sets it to its tap and its own tap cooldown limits how often a tap lands.
// Escape is the back key, which the time screen reads itself; nothing here handles it. While the screen
// `遮挡` is shown (the dream dungeon, which covers the main screen), the keys do nothing.
// Its screen is built by game/scenes/SampleScene.cpp (`SampleScene::构建`).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

class 底部按钮;

namespace engine {
class GameObject;
}

class 键盘操作 : public engine::Component {
public:
    底部按钮* 导航 = nullptr;          ///< the bottom tab bar whose tabs the keys 1 to 5 click
    std::function<void()> 点击BOSS;   ///< the boss tap; empty until the boss fight connects it
    engine::GameObject* 遮挡 = nullptr;  ///< a modal screen over the main screen, or nullptr

    /// Reads the keys once a frame (a key's "down" lasts exactly one frame).
    void Update() override;

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&键盘操作::点击BOSS, &键盘操作::遮挡, &键盘操作::导航> 控件字段{};
};
