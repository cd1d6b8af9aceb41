// The tutorial overlay's material: the highlight components set their hole on it under the game's own
// parameter names, and it hands the hole to the renderer as the engine's mask:
//   "_Center"  4-vector (centre x, centre y, 0, 0)
//   "_Slider"  the radius of a circular hole (圆形引导)
//   "_SliderX", "_SliderY"  the half width and half height of a rectangular hole (矩形引导)
// All in the canvas's local units. Without "_Center" and a size it cuts no hole.
#pragma once

#include <optional>

#include "engine/ui/Material.h"

class 引导材质 : public engine::Material {
public:
    std::optional<engine::HoleMask> mask() const override;
};
