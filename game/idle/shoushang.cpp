#include "game/idle/shoushang.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/media/Animator.h"
#include "engine/ui/NumberBatch.h"
#include "game/state/产品.h"
#include "game/state/全局数据.h"
#include "game/state/飘字位置.h"
#include "game/state/数值格式.h"

void shoushang::Awake() {
    instance = this;
    角色受伤 = gameObject().GetComponent<engine::Animator>();
}

void shoushang::OnDestroy() {
    if (instance == this) instance = nullptr;
}

/// The draw is in layout units, not in window pixels, and only chooses the place across the area: the
/// numbers spread over the same part of the screen in a scaled window as headless.
void shoushang::伤害文本(float 速度, float 消失时间, double 伤害数值) {
    if (全局数据::数据.低损耗模式 || !数字批) return;
    constexpr auto 宽 = static_cast<float>(产品::参考宽度);
    const float 横 = (engine::Random::Range(50.0f, 宽 - 50) - 50) / (宽 - 100);
    const std::string 文本 = 数值格式::显示(数值格式::取整(伤害数值));
    const engine::Vector2 大小{飘字位置::估计宽度(文本, 数字批->fontSize()), 数字批->cellSize.y};
    const engine::Vector2 p = 飘字位置::起点(范围, 大小, 速度 * 消失时间, 横, 飘字位置::错开(序号_++));
    数字批->add(p, 速度, 消失时间, 文本);
}
