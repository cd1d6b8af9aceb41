// The shop page of the dungeon map. The map opens it with 商店商品载入, 商店神秘大礼包载入 and
// 技能文本刷新, in this order; leaving it with 退出 returns to the map. The goods are not stocked yet:
// those three calls are where they are.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include "engine/core/Component.h"

class ShanDian : public engine::Component {
public:
    static ShanDian* Instance() { return instance; }
    void Awake() override;
    void OnDestroy() override;

    /// Call points of the map: stock the skill goods, the mystery packs and stat counters, the labels.
    void 商店商品载入();
    void 商店神秘大礼包载入();
    void 技能文本刷新();
    /// Leaves the shop: the map takes clicks again, the page is moved aside and hidden.
    void 退出();

private:
    static inline ShanDian* instance = nullptr;
};
