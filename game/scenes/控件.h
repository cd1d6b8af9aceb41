// Small helpers the screen builders share for making widgets in reference-layout units.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"

namespace 控件 {

/// A child object with a position (offset from the parent's centre, y up) and a size.
engine::GameObject& 矩形(engine::GameObject& parent, const std::string& name, engine::Vector3 at, engine::Vector2 size);

/// A child rectangle filled with a colour.
engine::Image& 色块(engine::GameObject& parent, const std::string& name, engine::Vector3 at, engine::Vector2 size,
                    engine::Color color);

}  // namespace 控件
