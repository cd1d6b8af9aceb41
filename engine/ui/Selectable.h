// Base of the widgets the player operates (buttons, toggles, sliders, scroll bars).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;  ///< false makes the widget refuse the player's input
    /// Read whenever the widget is asked whether it takes input (empty: always true): while it is false the
    /// widget refuses input as if `interactable` were false, so a widget whose action would be refused
    /// looks and acts so from that moment, and takes input again the moment it would go through.
    std::function<bool()> interactableWhen;
    /// Multiplies the colours of everything the widget's object and its children draw while it takes no
    /// input (see IsInteractable), so a widget the player cannot use looks so; white draws it unchanged.
    Color disabledTint{1, 1, 1, 1};

    /// The widget's own consent: `interactable` and its condition.
    bool selfInteractable() const { return interactable && (!interactableWhen || interactableWhen()); }

    /// True when the widget takes input now: its own consent, active and enabled, and no canvas group above
    /// forbids interaction.
    bool IsInteractable() const;
};

}  // namespace engine
