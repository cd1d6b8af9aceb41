#include "game/idle/TxTshanghaixianshi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

/// The lifetime is counted from the number's first step: the spawner sets it before that.
void TxTshanghaixianshi::Start() { Invoke(&TxTshanghaixianshi::消失, 消失时间, "消失"); }

/// Rises by the speed times the frame's length, in world units.
void TxTshanghaixianshi::Update() {
    auto& t = transform();
    auto p = t.position();
    p.y += 速度 * engine::Time::deltaTime();
    t.setPosition(p);
}

void TxTshanghaixianshi::消失() { gameObject().Destroy(); }
