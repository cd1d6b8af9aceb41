// A button: runs its click handlers when the player clicks it.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;  ///< handlers run in the order added
    /// Handlers run instead when the player clicks the button while it refuses input of its own accord
    /// (selfInteractable false, the button otherwise active and reachable): a dimmed button can still say why.
    Event<> onRefused;

    /// Runs the click handlers if the button takes input now (see IsInteractable); returns whether it did.
    /// A click the button refuses of its own accord runs the refusal handlers (and still returns false).
    bool click();
};

}  // namespace engine
