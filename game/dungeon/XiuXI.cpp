/*
 * Applies a rest-site choice straight to the run fighter in FuBen. Each choice first checks that
 * FuBen exists, then locks the boost buttons, changes the stats and writes its message; 退出事件
 * blanks the message and lets the map take clicks again.
 */
#include "game/dungeon/XiuXI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBen.h"

void XiuXI::Awake() { instance = this; }

void XiuXI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void XiuXI::按钮禁用(bool 是否) {
    for (engine::Button* b : {增加攻击力按钮, 增加生命值按钮, 增加防御力按钮})
        if (b) b->interactable = 是否;
}

void XiuXI::写(const char* 消息) {
    if (触发事件) 触发事件->setText(消息);
}

void XiuXI::回复生命值() {
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    副本角色& R = 副本->角色;
    const double a = R.当前生命值;
    const double b = R.最大生命值;
    // Healing locks the three boosts too, so a heal gives up the boost.
    按钮禁用(false);
    // At 40 of 100 HP the result is 60; at 80 it would be 120 and is capped at 100.
    R.当前生命值 = b < a * 1.5 ? R.最大生命值 : a * 1.5;
    写("恢复生命值成功！");
}

void XiuXI::增加攻击力百分比() {
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    按钮禁用(false);
    副本->角色.攻击力 += 副本->角色.攻击力 * 0.1;
    写("成功增加10%攻击力！");
}

void XiuXI::增加生命值百分比() {
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    按钮禁用(false);
    副本角色& R = 副本->角色;
    // Both values grow by the same factor, so the share of HP stays: 50 of 100 becomes 60 of 120.
    R.当前生命值 += R.当前生命值 * 0.2;
    R.最大生命值 += R.最大生命值 * 0.2;
    写("成功增加20%生命值！");
}

void XiuXI::增加防御力百分比() {
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    按钮禁用(false);
    副本->角色.防御力 += 副本->角色.防御力 * 0.1;
    写("成功增加10%防御力！");
}

void XiuXI::退出事件() {
    CancelInvoke();
    写("");
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    副本->事件触发中 = false;
    const engine::Vector3 c = 副本->Canvas ? 副本->Canvas->position() : engine::Vector3{};
    transform().setPosition({c.x, c.y + 10000, 0});
    if (副本->休息事件) 副本->休息事件->SetActive(false);
}
