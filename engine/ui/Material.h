// How an image is drawn beyond its sprite and colour: a named effect and its named parameters (floats
// and four-component vectors) that game code sets every frame, for example the centre and size of a
// highlight hole. The renderer reads the parameters by name; a parameter never set reads as zero.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

class Material {
public:
    explicit Material(std::string effectName = {}) : effect(std::move(effectName)) {}

    std::string effect;  ///< which drawing effect the renderer applies; empty for plain drawing

    void SetFloat(std::string_view name, float value);
    /// The float set under `name`, or 0.
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    /// The vector set under `name`, or all zeros.
    Vector4 GetVector(std::string_view name) const;
    /// True once a float or a vector has been set under `name`.
    bool HasProperty(std::string_view name) const;

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
