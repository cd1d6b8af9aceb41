/*
 * Maps a screen x to the slider's value and the value back to pixels, both through the track's
 * world rectangle.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Slider::setValueFromScreenPoint(Vector2 screenPoint) {
    Rect track = transform().worldRect();
    if (track.width <= 0) return;
    setNormalizedValue((screenPoint.x - track.x) / track.width);
}

void Slider::updateVisuals() {
    Rect track = transform().worldRect();
    float reached = normalizedValue() * track.width;
    if (fillRect) placeSpan(*fillRect, false, track.x, reached);
    if (handleRect) {
        const RectTransform& h = handleRect->transform();
        // The span is in screen pixels, so the handle's own width is scaled; abs keeps it positive
        // when mirrored.
        float width = h.size.x * std::abs(h.lossyScale().x);
        placeSpan(*handleRect, false, track.x + reached - width / 2, width);
    }
}

}  // namespace engine
