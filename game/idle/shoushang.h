// Spawner of the floating damage numbers near the boss: one number per shown hit, spread across the
// screen width, each rising and destroying itself through its TxTshanghaixianshi. Nothing is spawned in
// low-cost mode.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
// Its screen is built by game/scenes/英雄列表.cpp (英雄列表::构建伤害数字).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
}  // namespace engine

class shoushang : public engine::Component {
public:
    engine::Animator* 角色受伤 = nullptr;          ///< the animator on this object, taken on wake-up
    engine::Template 伤害显示预制体;               ///< one floating number: a text label with a TxTshanghaixianshi
    engine::RectTransform* 伤害显示父组件 = nullptr;  ///< numbers are placed under it (null: under this object)

    static shoushang* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    /// Spawns one number showing `伤害数值` rounded (halves to even), rising at `速度` units per second
    /// and gone after `消失时间` seconds; its x is drawn between 50 and this object's x × 2 − 50.
    void 伤害文本(float 速度, float 消失时间, double 伤害数值);

private:
    static inline shoushang* instance = nullptr;
};
