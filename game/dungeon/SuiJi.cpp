#include "game/dungeon/SuiJi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBen.h"

void SuiJi::Awake() { instance = this; }

void SuiJi::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SuiJi::随机事件初始化() {}

void SuiJi::退出事件() {
    CancelInvoke();
    if (触发事件) 触发事件->setText("");
    随机事件一触发事件.clear();
    随机事件二触发事件.clear();
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    副本->事件触发中 = false;
    const engine::Vector3 c = 副本->Canvas ? 副本->Canvas->position() : engine::Vector3{};
    transform().setPosition({c.x, c.y + 10000, 0});
    if (副本->随机事件) 副本->随机事件->SetActive(false);
}
