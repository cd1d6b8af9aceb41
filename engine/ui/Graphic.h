// Base of the widgets that draw something: a colour and whether the pointer can hit it. The event
// system picks the topmost graphic under the pointer among those with `raycastTarget` set.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace engine {

class Graphic : public Component {
public:
    bool raycastTarget = true;  ///< takes part in pointer hit tests

    const Color& color() const { return color_; }
    /// Sets the tint; only a different colour counts as a change.
    void setColor(const Color& value);

    /// Changes whenever a setter changes how the graphic draws; the renderer keys its caches on it.
    std::uint64_t revision() const { return revision_; }

    /// True when `screenPoint` lies on this graphic: inside its world rectangle, and for graphics with
    /// finer rules (an image's hit filter) accepted by them.
    virtual bool hitTest(Vector2 screenPoint) const;

protected:
    void touch() { ++revision_; }

private:
    Color color_{};
    std::uint64_t revision_ = 0;
};

}  // namespace engine
