// An empty hero card (no hero at its position in the roster) looks like an empty slot: dim, without its
// deploy button, with a faint "空位"; it turns back into a card as soon as a hero fills the position.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "game/state/主题.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class 空卡片 : public engine::Component {
public:
    int 位置 = 0;                           ///< the card's roster position
    engine::Image* 底 = nullptr;            ///< the card's background
    engine::GameObject* 按钮 = nullptr;     ///< the deploy button, hidden while empty
    engine::GameObject* 空位 = nullptr;     ///< the "空位" caption, shown while empty
    engine::Color 有人色 = 主题::色::英雄卡片;  ///< the background of a card with a hero
    engine::Color 空色 = 主题::色::空卡片;      ///< the background of an empty slot

    void FixedUpdate() override;

private:
    int 状态 = -1;  ///< 1 empty, 0 a hero, -1 not drawn yet

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&空卡片::底, &空卡片::按钮, &空卡片::空位> 控件字段{};
};
