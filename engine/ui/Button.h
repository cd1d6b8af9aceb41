// A button: runs its click handlers when the player clicks it.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;  ///< handlers run in the order added

    /// Runs the click handlers if the button takes input now (see IsInteractable); returns whether it did.
    bool click();
};

}  // namespace engine
