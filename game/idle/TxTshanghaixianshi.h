// The mover of one floating damage number: rises straight up every frame and destroys its own object
// once its lifetime is over (scheduled when it starts, so the spawner sets both fields first).
// Its screen is built by game/scenes/英雄列表.cpp (the floating-number template of 英雄列表::构建伤害数字).
#pragma once

#include "engine/core/Component.h"

class TxTshanghaixianshi : public engine::Component {
public:
    float 速度 = 0;      ///< rise speed, units per second
    float 消失时间 = 0;  ///< lifetime, seconds

    void Start() override;
    void Update() override;

private:
    void 消失();
};
