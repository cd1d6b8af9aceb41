/*
 * Interactability is checked once, before the handlers, so one that disables the button still
 * leaves the result true.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine
