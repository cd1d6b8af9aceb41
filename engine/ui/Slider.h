// A horizontal slider, minimum at the left. Its optional fill rectangle stretches from the slider's
// left edge over the share of its width the value has reached; its optional handle is centred on that
// point. Both are placed in screen pixels, so they may sit anywhere in the tree.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Range.h"

namespace engine {

class GameObject;

class Slider : public Range {
public:
    GameObject* fillRect = nullptr;    ///< stretched to the value; optional
    GameObject* handleRect = nullptr;  ///< centred on the value; optional

    void setMinValue(float v) { setLimits(v, maxValue()); }
    void setMaxValue(float v) { setLimits(minValue(), v); }
    void setWholeNumbers(bool whole) { setWholeNumbersFlag(whole); }

    /// The value under a screen point along the slider (the player pressing or dragging it).
    void setValueFromScreenPoint(Vector2 screenPoint);

    void updateVisuals() override;
};

}  // namespace engine
