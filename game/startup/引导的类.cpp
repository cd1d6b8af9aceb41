/*
 * Computes the hole's centre and filters the overlay's taps. `Start` must run before `Guide` can
 * reach the material; until then the centre is computed but not passed on.
 */
#include "game/startup/引导的类.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

void 引导的类::Start() {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        material = image->material;
        image->hitFilter = [this](engine::Vector2 p) { return IsRaycastLocationValid(p); };
    }
}

engine::Vector2 引导的类::WorldToScreenPoint(engine::RectTransform* canvass, engine::Vector3 world) {
    // The canvas draws straight onto the screen: a world position is already its screen point.
    const engine::Vector2 screen{world.x, world.y};
    return canvass ? canvass->screenToLocal(screen) : screen;
}

void 引导的类::Guide(engine::RectTransform* canvass, engine::RectTransform* target_) {
    target = target_;
    // A null target leaves the previous corners and centre in place.
    if (!target) return;
    targetCorners = target->worldCorners();
    for (auto& corner : targetCorners) {
        const engine::Vector2 local = WorldToScreenPoint(canvass, corner);
        corner = {local.x, local.y, 0};
    }
    const engine::Vector3& c0 = targetCorners[0];
    const engine::Vector3& c1 = targetCorners[1];
    const engine::Vector3& c3 = targetCorners[3];
    // Left and right edges at 100 and 300 give a centre x of 200.
    center.x = c0.x + (c3.x - c0.x) * 0.5f;
    center.y = c0.y + (c1.y - c0.y) * 0.5f;
    if (material) material->SetVector("_Center", {center.x, center.y, center.z, 0});
}

bool 引导的类::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    if (!点击位置) return true;
    // Compares in world units, which equal screen pixels, so the canvas-local corners are not used
    // here.
    return !点击位置->worldRect().contains(screenPoint);
}
