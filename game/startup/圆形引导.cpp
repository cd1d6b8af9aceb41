/*
 * Sizes the round hole to reach the target's corners.
 */
#include "game/startup/圆形引导.h"

#include <cmath>

#include "engine/ui/Material.h"

void 圆形引导::Guide(engine::RectTransform* canvass, engine::RectTransform* target_) {
    点击位置 = target_;
    引导的类::Guide(canvass, target_);
    if (!target_) return;
    const float w = (targetCorners[3].x - targetCorners[0].x) * 0.5f;
    const float h = (targetCorners[1].y - targetCorners[0].y) * 0.5f;
    // A 60 by 80 target has halves 30 and 40, giving radius 50.
    r = std::sqrt(w * w + h * h);
    if (material) material->SetFloat("_Slider", r);
}
