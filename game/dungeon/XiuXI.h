// The rest page of the dungeon map: a heal and three boosts of the run fighter's base stats. The map
// opens it with 按钮禁用(true); after one boost the three boosts lock, the heal stays open. 退出事件
// returns to the map.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class 副本角色;

class XiuXI : public engine::Component {
public:
    engine::Text* 触发事件 = nullptr;  ///< result message
    engine::Button* 恢复生命值按钮 = nullptr;  ///< never locked by the page
    engine::Button* 增加攻击力按钮 = nullptr;
    engine::Button* 增加生命值按钮 = nullptr;
    engine::Button* 增加防御力按钮 = nullptr;

    static XiuXI* Instance() { return instance; }
    void Awake() override;
    void OnDestroy() override;

    /// Makes the three boost buttons clickable (true) or not; the heal button is left as it is.
    void 按钮禁用(bool 是否);
    /// Heals the run fighter by half its current HP, up to its maximum.
    void 回复生命值();
    /// The three boosts: +10 % attack, +20 % HP (current and maximum), +10 % defence, of the base stats.
    void 增加攻击力百分比();
    void 增加生命值百分比();
    void 增加防御力百分比();
    /// Leaves the rest site: the map takes clicks again, the page is hidden above the screen.
    void 退出事件();

private:
    /// One choice of the page: locks the three boosts, changes the run fighter with `做`, says `消息`.
    void 选择(void (*做)(副本角色&), const char* 消息);
    void 写(const char* 消息);
    static inline XiuXI* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&XiuXI::触发事件, &XiuXI::恢复生命值按钮, &XiuXI::增加攻击力按钮, &XiuXI::增加生命值按钮,
                              &XiuXI::增加防御力按钮> 控件字段{};
};
