// The base of the tutorial highlights: a darkened overlay image with a hole over one target control.
// `Guide` takes the target's corners into the canvas's local units, puts the hole's centre there and
// sets it on the overlay's material ("_Center"); the circular and rectangular highlights add the hole's
// size. Each highlight is also the overlay image's hit filter: a tap inside `点击位置`'s rectangle passes
// through to the control below, any other tap (every tap while `点击位置` is unset) is taken by the overlay.
//
// Wake: Start takes the material of the image on the same object and installs the hit filter.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/state/控件字段.h"

namespace engine {
class Material;
class RectTransform;
class Text;
}  // namespace engine

class 引导的类 : public engine::Component {
public:
    engine::RectTransform* canvas = nullptr;   ///< the canvas in whose local units the hole is computed
    engine::Text* 提示内容 = nullptr;          ///< the hint text
    engine::RectTransform* button = nullptr;   ///< target of step 0 (and of the circular highlight)
    engine::RectTransform* button1 = nullptr;  ///< targets of steps 1 to 7
    engine::RectTransform* button2 = nullptr;
    engine::RectTransform* button3 = nullptr;
    engine::RectTransform* button4 = nullptr;
    engine::RectTransform* button5 = nullptr;
    engine::RectTransform* button6 = nullptr;
    engine::RectTransform* button7 = nullptr;
    std::shared_ptr<engine::Material> material;  ///< the overlay image's material, taken on Start
    engine::Vector3 center{};                    ///< hole centre in canvas units; z stays 0
    engine::RectTransform* target = nullptr;     ///< the current target
    std::array<engine::Vector3, 4> targetCorners{};  ///< bottom-left, top-left, top-right, bottom-right, canvas units
    engine::RectTransform* 点击位置 = nullptr;   ///< where taps may pass (the current target)

    void Start() override;

    /// Places the hole's centre on `target` (base placement); the highlights add the size.
    virtual void Guide(engine::RectTransform* canvass, engine::RectTransform* target);
    /// The canvas-local point of a world position (world positions are screen pixels).
    static engine::Vector2 WorldToScreenPoint(engine::RectTransform* canvass, engine::Vector3 world);
    /// The hit filter: true (the overlay takes the tap) unless the point lies inside `点击位置`.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const;

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&引导的类::canvas, &引导的类::提示内容, &引导的类::button, &引导的类::button1, &引导的类::button2,
                              &引导的类::button3, &引导的类::button4, &引导的类::button5, &引导的类::button6, &引导的类::button7> 控件字段{};
};
