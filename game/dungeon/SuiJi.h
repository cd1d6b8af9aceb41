// The random-event page of the dungeon map: two options on two buttons, the first a trade-off (one bonus
// of the run fighter up, another down), the second a boon, a level-up or an elite battle. The player
// presses one; its effect reaches the run fighter, the result shows, and both options stay locked until
// the page is left. The map opens it with 随机事件初始化; 退出事件 returns to the map.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class SuiJi : public engine::Component {
public:
    engine::Button* 随机事件一按钮 = nullptr;  ///< option one; its child "Text" holds the option's label
    engine::Button* 随机事件二按钮 = nullptr;  ///< option two, same structure
    std::string 随机事件一触发事件;  ///< key of option one
    std::string 随机事件二触发事件;  ///< key of option two
    engine::Text* 触发事件 = nullptr;  ///< result message

    static SuiJi* Instance() { return instance; }
    void Awake() override;
    void OnDestroy() override;
    /// The page draws its options once when it starts, unless the map's click that woke it has just
    /// drawn them (a second draw would change the options under the player and unlock a choice made).
    void Start() override {
        if (随机事件一触发事件.empty() && 随机事件二触发事件.empty()) 随机事件初始化();
    }

    /// Call point of the map: draws and shows the two options and makes both clickable.
    void 随机事件初始化();
    /// Applies option `按钮` (1 or 2; any other number chooses nothing) and locks both options.
    void 随机事件触发(int 按钮);
    /// Leaves the event: the map takes clicks again, the page is hidden above the screen.
    void 退出事件();

    /// One option: its key, what the button says, and the result message.
    struct 选项 {
        const char* 键;
        const char* 标签;
        const char* 结果;
    };
    /// The first option for draws a (1 to 4) and b (1 to 3); the second for draw c (1 to 6).
    static const 选项& 第一选项(int a, int b);
    static const 选项& 第二选项(int c);

private:
    void 写选项(engine::Button* 按钮, const char* 标签);
    static inline SuiJi* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&SuiJi::随机事件一按钮, &SuiJi::随机事件二按钮, &SuiJi::触发事件> 控件字段{};
};
