// Scales the root canvas so that layouts written in reference units (the product's reference layout
// size unless set) fill the real screen.
// Put it on the top-level "Canvas" object: on waking and every frame it sets that object's scale to
// min(screen width / reference width, screen height / reference height) and moves it to the centre of
// the screen, so the whole reference area stays visible (letterboxed along the longer side). World
// positions remain screen pixels; with the headless reference screen the scale is exactly 1.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"

namespace engine {

class CanvasScaler : public Component {
public:
    /// The size layouts are written for; the product's reference layout size unless set.
    Vector2 referenceResolution = productReference();
    /// Labels and numbers under this canvas are drawn at least this many pixels high, however small the
    /// scale: small type is raised on a small screen instead of shrinking with the canvas (0: no floor).
    int minimumTextPixels = 0;

    /// The product's reference layout size (Application::product()).
    static Vector2 productReference();

    /// The uniform scale that fits `reference` into a `width` × `height` screen (1 for a degenerate reference).
    static float scaleFor(int width, int height, Vector2 reference);

    /// Applies the scale and the centre position for the current Screen size now.
    void apply();

    void Awake() override { apply(); }
    /// Where nobody watches the screen its size never changes: the scale stays as it woke.
    void Update() override {
        if (!Screen::watched()) return Component::Update();
        apply();
    }
};

}  // namespace engine
