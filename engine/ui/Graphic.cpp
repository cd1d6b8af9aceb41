/*
 * Filters out equal colours before touch(), so repeating a tint leaves the revision, and caches
 * keyed on it, unchanged.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/RectTransform.h"

namespace engine {

void Graphic::setColor(const Color& value) {
    if (value == color_) return;
    color_ = value;
    touch();
}

bool Graphic::hitTest(Vector2 screenPoint) const { return transform().worldRect().contains(screenPoint); }

}  // namespace engine
