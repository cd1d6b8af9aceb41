// Base of the widgets the player operates (buttons, toggles, sliders, scroll bars).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;  ///< false makes the widget refuse the player's input

    /// True when the widget takes input now: interactable, active and enabled, and no canvas group above
    /// forbids interaction.
    bool IsInteractable() const;
};

}  // namespace engine
