// The random-event page of the dungeon map. The map opens it with 随机事件初始化; leaving it with
// 退出事件 returns to the map. The two options are not drawn yet: 随机事件初始化 is where they are.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class SuiJi : public engine::Component {
public:
    std::string 随机事件一触发事件;  ///< key of option one
    std::string 随机事件二触发事件;  ///< key of option two
    engine::Text* 触发事件 = nullptr;  ///< result message

    static SuiJi* Instance() { return instance; }
    void Awake() override;
    void OnDestroy() override;

    /// Call point of the map: draws and shows the two options.
    void 随机事件初始化();
    /// Leaves the event: the map takes clicks again, the page is hidden above the screen.
    void 退出事件();

private:
    static inline SuiJi* instance = nullptr;
};
