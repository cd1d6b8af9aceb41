// The rest page of the dungeon map. The map opens it with 按钮禁用(true); leaving it with 退出事件
// returns to the map. The rest options themselves are not offered yet: 按钮禁用 is where the page's
// boost buttons are switched.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class XiuXI : public engine::Component {
public:
    engine::Text* 触发事件 = nullptr;  ///< result message

    static XiuXI* Instance() { return instance; }
    void Awake() override;
    void OnDestroy() override;

    /// Call point of the map: makes the three boost buttons clickable (true) or not.
    void 按钮禁用(bool 是否);
    /// Leaves the rest site: the map takes clicks again, the page is hidden above the screen.
    void 退出事件();

private:
    static inline XiuXI* instance = nullptr;
};
