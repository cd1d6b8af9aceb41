// Spawner of the floating damage numbers over the boss: one number per shown hit, spread across and up
// the boss's area (never over the buttons beside it), wholly inside it while it rises, gone after its
// lifetime. All of them are entries of one NumberBatch on this
// object (moved in one pass, drawn from one glyph atlas), not objects of their own. Nothing is spawned in
// low-cost mode.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
// Its screen is built by game/scenes/英雄列表.cpp (英雄列表::构建伤害数字).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/state/控件字段.h"

namespace engine {
class Animator;
class NumberBatch;
}  // namespace engine

class shoushang : public engine::Component {
public:
    engine::Animator* 角色受伤 = nullptr;   ///< the animator on this object, taken on wake-up
    engine::NumberBatch* 数字批 = nullptr;  ///< the numbers (their look: font size, colour, cell, outline)
    /// Where the numbers may be, in this object's units (the boss's rectangle): each stays inside it for
    /// its whole rise.
    engine::Rect 范围{-540, -100, 1080, 200};

    static shoushang* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    /// Adds one number showing `伤害数值` rounded (halves to even), rising at `速度` units per second
    /// and gone after `消失时间` seconds. It makes one random draw, between 50 and the reference width
    /// less 50, which places it from the left of the area to the right; how high it starts follows the
    /// golden-ratio sequence of the numbers shown (no draw), so quick hits stand apart.
    void 伤害文本(float 速度, float 消失时间, double 伤害数值);

private:
    static inline shoushang* instance = nullptr;
    std::uint32_t 序号_ = 0;  ///< numbers shown so far: the place in the sequence that spreads them up

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&shoushang::数字批> 控件字段{};
};
