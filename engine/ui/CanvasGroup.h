// Settings shared by a whole subtree: transparency and whether it takes input. Groups nest: the
// effective alpha is the product of the groups from the object up to the root, and the subtree takes
// clicks (or pointer hits) only if every group above allows it. Disabled groups are ignored.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;            ///< multiplies the alpha of everything drawn below
    bool interactable = true;   ///< false makes buttons, toggles and sliders below refuse input
    bool blocksRaycasts = true; ///< false lets pointer hits pass through the subtree to what lies below

    /// Product of the alphas of the enabled groups on `object` and its parents.
    static float effectiveAlpha(const GameObject& object);
    /// False when an enabled group on `object` or a parent is not interactable.
    static bool allowsInteraction(const GameObject& object);
    /// False when an enabled group on `object` or a parent does not block raycasts.
    static bool allowsRaycasts(const GameObject& object);
};

}  // namespace engine
