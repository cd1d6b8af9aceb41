#include "game/dungeon/XiuXI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBen.h"

void XiuXI::Awake() { instance = this; }

void XiuXI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void XiuXI::按钮禁用(bool) {}

void XiuXI::退出事件() {
    CancelInvoke();
    if (触发事件) 触发事件->setText("");
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    副本->事件触发中 = false;
    const engine::Vector3 c = 副本->Canvas ? 副本->Canvas->position() : engine::Vector3{};
    transform().setPosition({c.x, c.y + 10000, 0});
    if (副本->休息事件) 副本->休息事件->SetActive(false);
}
