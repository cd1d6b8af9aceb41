// Base of the widgets the player operates (buttons, toggles, sliders, scroll bars).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;  ///< false makes the widget refuse the player's input
    /// Multiplies the colours of everything the widget's object and its children draw while it takes no
    /// input (see IsInteractable), so a widget the player cannot use looks so; white draws it unchanged.
    Color disabledTint{1, 1, 1, 1};

    /// True when the widget takes input now: interactable, active and enabled, and no canvas group above
    /// forbids interaction.
    bool IsInteractable() const;
};

}  // namespace engine
