// A plain object covering a screen rectangle, for the tests that lay widgets out by hand.
#pragma once

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

namespace test_support {

/// A child of `parent` (nullptr: the root of `scene`) whose world rectangle is `r` (y up).
inline engine::GameObject& box(engine::Scene& scene, engine::GameObject* parent, std::string name, engine::Rect r) {
    engine::GameObject& o = parent ? parent->createChild(std::move(name)) : scene.createObject(std::move(name));
    o.transform().pivot = {0, 0};
    o.transform().size = {r.width, r.height};
    o.transform().setPosition({r.x, r.y, 0});
    return o;
}

}  // namespace test_support
