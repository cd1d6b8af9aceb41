// A picture: a sprite drawn over the rectangle, tinted by the colour. With `fillAmount` below 1 only
// that share of the picture is drawn, from the left edge. An optional material carries effect
// parameters; an optional hit filter lets pointer hits through at chosen points (a tutorial overlay
// that takes every tap except those inside its hole).
#pragma once

#include <functional>
#include <memory>

#include "engine/media/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace engine {

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;      ///< nullptr draws a plain rectangle in the colour
    float fillAmount = 1;                ///< share drawn from the left edge, clamped to 0..1 when drawn
    std::shared_ptr<Material> material;  ///< nullptr for plain drawing
    /// Asked for every pointer hit inside the rectangle: false lets the point pass to what lies below.
    std::function<bool(Vector2 screenPoint)> hitFilter;

    bool hitTest(Vector2 screenPoint) const override;
};

}  // namespace engine
