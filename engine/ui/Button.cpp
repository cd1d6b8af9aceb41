#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::click() {
    if (!IsInteractable()) {
        if (!selfInteractable() && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject())) onRefused.Invoke();
        return false;
    }
    onClick.Invoke();
    return true;
}

}  // namespace engine
