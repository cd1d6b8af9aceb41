/*
 * Finds an object's order by climbing its parents; a disabled layer is passed over and the search
 * goes on upwards.
 */
#include "engine/ui/Layer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {

int Layer::orderOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* layer = o->GetComponent<Layer>(); layer && layer->enabled) return layer->order;
    return 0;
}

bool Layer::onScreen(const GameObject& object) {
    Rect r = object.transform().worldRect();
    // Strict comparisons: a rectangle merely touching an edge, such as x = -100 with width 100, is
    // off screen.
    return r.x < static_cast<float>(Screen::width()) && r.x + r.width > 0 && r.y < static_cast<float>(Screen::height()) &&
           r.y + r.height > 0;
}

}  // namespace engine
