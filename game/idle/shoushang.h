// Spawner of the floating damage numbers near the boss: one number per shown hit, spread across the
// screen width, rising and gone after its lifetime. All of them are entries of one NumberBatch on this
// object (moved in one pass, drawn from one glyph atlas), not objects of their own. Nothing is spawned in
// low-cost mode.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
// Its screen is built by game/scenes/英雄列表.cpp (英雄列表::构建伤害数字).
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
class NumberBatch;
}  // namespace engine

class shoushang : public engine::Component {
public:
    engine::Animator* 角色受伤 = nullptr;   ///< the animator on this object, taken on wake-up
    engine::NumberBatch* 数字批 = nullptr;  ///< the numbers (their look: font size, colour, cell)

    static shoushang* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    /// Adds one number showing `伤害数值` rounded (halves to even), rising at `速度` units per second
    /// and gone after `消失时间` seconds. Its x, in this object's units, is drawn so that with the object
    /// at the screen's horizontal centre it lies between 50 units from the left edge of the reference
    /// width and 50 from the right; its y is this object's.
    void 伤害文本(float 速度, float 消失时间, double 伤害数值);

private:
    static inline shoushang* instance = nullptr;
};
