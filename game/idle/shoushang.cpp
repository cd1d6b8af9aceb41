#include "game/idle/shoushang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/media/Animator.h"
#include "engine/ui/Text.h"
#include "game/idle/TxTshanghaixianshi.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"

void shoushang::Awake() {
    instance = this;
    角色受伤 = gameObject().GetComponent<engine::Animator>();
}

void shoushang::OnDestroy() {
    if (instance == this) instance = nullptr;
}

/// One copy of the template per call, placed at a random x between 50 and twice this object's x less 50
/// (with the spawner at the screen's centre: across the width, 50 units from each edge) and at this
/// object's y. In low-cost mode nothing is made.
void shoushang::伤害文本(float 速度, float 消失时间, double 伤害数值) {
    if (全局数据::数据.低损耗模式 || !伤害显示预制体) return;
    const engine::Vector3 自身 = transform().position();
    const float x = engine::Random::Range(50.0f, 自身.x * 2 - 50);

    engine::GameObject* 父 = 伤害显示父组件 ? &伤害显示父组件->gameObject() : &gameObject();
    engine::GameObject& 数字 = gameObject().scene().instantiate(伤害显示预制体, 父, "伤害显示");
    数字.transform().setPosition({x, 自身.y, 自身.z});
    if (auto* 文本 = 数字.GetComponent<engine::Text>()) 文本->setText(数值格式::通用(数值格式::取整(伤害数值)));
    if (auto* 移动 = 数字.GetComponent<TxTshanghaixianshi>()) {
        移动->速度 = 速度;
        移动->消失时间 = 消失时间;
    }
}
