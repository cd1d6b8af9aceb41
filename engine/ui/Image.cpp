/*
 * Narrows the rectangle test with hitFilter, which runs only for points inside.
 */
#include "engine/ui/Image.h"

namespace engine {

bool Image::hitTest(Vector2 screenPoint) const {
    if (!Graphic::hitTest(screenPoint)) return false;
    return !hitFilter || hitFilter(screenPoint);
}

}  // namespace engine
