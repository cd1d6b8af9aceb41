#include "game/dungeon/ShanDian.h"

#include "engine/core/GameObject.h"
#include "game/dungeon/FuBen.h"

void ShanDian::Awake() { instance = this; }

void ShanDian::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ShanDian::商店商品载入() {}
void ShanDian::商店神秘大礼包载入() {}
void ShanDian::技能文本刷新() {}

void ShanDian::退出() {
    FuBen* 副本 = FuBen::Instance();
    if (副本) 副本->事件触发中 = false;
    auto p = transform().position();
    transform().setPosition({p.x + 10000, p.y, 0});
    if (副本 && 副本->商店事件) 副本->商店事件->SetActive(false);
}
