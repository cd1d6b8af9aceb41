/*
 * Tells the hole's shape from which size parameter has been set on the material.
 */
#include "game/startup/引导材质.h"

std::optional<engine::HoleMask> 引导材质::mask() const {
    if (!HasProperty("_Center")) return std::nullopt;
    const engine::Vector4 c = GetVector("_Center");
    engine::HoleMask hole;
    hole.centre = {c.x, c.y};
    // The radius is tested first, so a material carrying both kinds of size yields a circle.
    if (HasProperty("_Slider")) {
        hole.shape = engine::HoleMask::Shape::Circle;
        hole.radius = GetFloat("_Slider");
    } else if (HasProperty("_SliderX")) {
        hole.shape = engine::HoleMask::Shape::Rectangle;
        hole.halfSize = {GetFloat("_SliderX"), GetFloat("_SliderY")};
    } else {
        return std::nullopt;
    }
    return hole;
}
