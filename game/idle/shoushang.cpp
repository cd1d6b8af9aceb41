#include "game/idle/shoushang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/media/Animator.h"
#include "engine/ui/NumberBatch.h"
#include "game/state/产品.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"

void shoushang::Awake() {
    instance = this;
    角色受伤 = gameObject().GetComponent<engine::Animator>();
}

void shoushang::OnDestroy() {
    if (instance == this) instance = nullptr;
}

/// The x is drawn in layout units, not in window pixels, so the numbers spread over the same part of
/// the screen in a scaled window as headless.
void shoushang::伤害文本(float 速度, float 消失时间, double 伤害数值) {
    if (全局数据::数据.低损耗模式 || !数字批) return;
    constexpr auto 宽 = static_cast<float>(产品::参考宽度);
    const float x = engine::Random::Range(50.0f, 宽 - 50) - 宽 / 2;
    数字批->add({x, 0}, 速度, 消失时间, 数值格式::通用(数值格式::取整(伤害数值)));
}
