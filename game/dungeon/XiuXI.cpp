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

void XiuXI::选择(void (*做)(副本角色&), const char* 消息) {
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    按钮禁用(false);
    做(副本->角色);
    写(消息);
}

void XiuXI::回复生命值() {
    选择([](副本角色& R) { R.当前生命值 = R.最大生命值 < R.当前生命值 * 1.5 ? R.最大生命值 : R.当前生命值 * 1.5; },
         "恢复生命值成功！");
}

void XiuXI::增加攻击力百分比() {
    选择([](副本角色& R) { R.攻击力 += R.攻击力 * 0.1; }, "成功增加10%攻击力！");
}

void XiuXI::增加生命值百分比() {
    选择(
        [](副本角色& R) {
            R.当前生命值 += R.当前生命值 * 0.2;
            R.最大生命值 += R.最大生命值 * 0.2;
        },
        "成功增加20%生命值！");
}

void XiuXI::增加防御力百分比() {
    选择([](副本角色& R) { R.防御力 += R.防御力 * 0.1; }, "成功增加10%防御力！");
}

void XiuXI::退出事件() {
    CancelInvoke();
    写("");
    if (FuBen* 副本 = FuBen::Instance()) 副本->离开事件页(transform(), 副本->休息事件);
}
