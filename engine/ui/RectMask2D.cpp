/*
 * Both functions climb from the object to the root, counting its own mask too, and skip disabled
 * masks.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"

namespace engine {

std::optional<Rect> RectMask2D::clipRect(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto* mask = o->GetComponent<RectMask2D>();
        if (!mask || !mask->enabled) continue;
        Rect r = o->transform().worldRect();
        // The first mask found starts the clip and later ones shrink it; an empty optional means
        // unclipped, unlike an empty rectangle.
        clip = clip ? clip->intersect(r) : r;
    }
    return clip;
}

bool RectMask2D::clips(const GameObject& object, Vector2 screenPoint) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto* mask = o->GetComponent<RectMask2D>();
        if (mask && mask->enabled && !o->transform().worldRect().contains(screenPoint)) return true;
    }
    return false;
}

}  // namespace engine
