// Lifts its object's subtree above the rest of the scene, for drawing and for pointer hits: whatever has a
// higher `order` is drawn after, and hit before, everything of a lower one, wherever it sits in the tree
// (order 0 is the scene's own). Dialogs and panels that cover a page use it, so that nothing created later
// in the page (buttons of the top strip, floating numbers) shows through them.
//
// While its object lies on the screen (its rectangle meets it), a layer can also dim the whole screen
// beneath it (`dim`, drawn just under the object) and, when `modal`, take every tap that misses its own
// widgets, so nothing under a dialog reacts. Parked off screen or inactive it does neither.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class GameObject;

class Layer : public Component {
public:
    int order = 1;
    Color dim{0, 0, 0, 0};  ///< drawn over the whole screen beneath the object; alpha 0: none
    bool modal = false;

    /// The order the object is drawn and hit at: that of the nearest enabled layer on it or a parent, else 0.
    static int orderOf(const GameObject& object);
    /// True when the object's rectangle meets the screen.
    static bool onScreen(const GameObject& object);
};

}  // namespace engine
