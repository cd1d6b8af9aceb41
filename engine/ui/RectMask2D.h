// Clips everything below its object to the object's rectangle, for drawing and for pointer hits: a
// scroll view's viewport hides and ignores the rows scrolled out of it. Masks nest by intersection.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class RectMask2D : public Component {
public:
    /// The intersection of the rectangles of the enabled masks on `object` and its parents; nothing when
    /// no mask applies.
    static std::optional<Rect> clipRect(const GameObject& object);
    /// True when a mask on `object` or a parent hides `screenPoint`.
    static bool clips(const GameObject& object, Vector2 screenPoint);
};

}  // namespace engine
