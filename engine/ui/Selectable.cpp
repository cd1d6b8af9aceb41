#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return selfInteractable() && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

}  // namespace engine
