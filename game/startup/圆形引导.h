// The circular highlight: every frame a round hole over `button`, half the target's diagonal in
// radius ("_Slider"). Taps pass inside the target's rectangle (not the circle).
#pragma once

#include "game/startup/引导的类.h"

class 圆形引导 : public 引导的类 {
public:
    float r = 0;  ///< hole radius, canvas units

    void Update() override { Guide(canvas, button); }
    void Guide(engine::RectTransform* canvass, engine::RectTransform* target) override;
};
