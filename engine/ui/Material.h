// How an image is drawn beyond its sprite and colour: a named effect and its named parameters (floats
// and four-component vectors) that game code sets every frame; a parameter never set reads as zero.
// The renderer knows no parameter names: a material that cuts a hole into its image (a highlight over
// the one control to use next) says so by overriding `mask`, mapping its own parameters onto a HoleMask.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

/// A hole left open in an image drawn as darkness: a circle or a rectangle around `centre`. All values
/// are in the local units of the top-level canvas the image lies in, relative to the canvas's position.
struct HoleMask {
    enum class Shape { Circle, Rectangle };
    Shape shape = Shape::Rectangle;
    Vector2 centre{};
    float radius = 0;      ///< the circle's radius
    Vector2 halfSize{};    ///< the rectangle's half width and half height
};

class Material {
public:
    explicit Material(std::string effectName = {}) : effect(std::move(effectName)) {}
    virtual ~Material() = default;

    std::string effect;  ///< which drawing effect the renderer applies; empty for plain drawing

    void SetFloat(std::string_view name, float value);
    /// The float set under `name`, or 0.
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    /// The vector set under `name`, or all zeros.
    Vector4 GetVector(std::string_view name) const;
    /// True once a float or a vector has been set under `name`.
    bool HasProperty(std::string_view name) const;

    /// The hole this material cuts into its image, if any (none for plain drawing).
    virtual std::optional<HoleMask> mask() const { return std::nullopt; }

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
