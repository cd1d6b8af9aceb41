// Widget tests: a fresh headless engine and activated scene per test, and a helper that places an
// object so its rectangle covers a given screen rectangle.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

namespace ui_test {

class UiFixture : public test_support::EngineFixture {
protected:
    /// A child of `parent` (nullptr: the scene root) whose world rectangle is `r`.
    engine::GameObject& box(engine::GameObject* parent, std::string name, engine::Rect r) {
        engine::GameObject& o = parent ? parent->createChild(std::move(name)) : scene->createObject(std::move(name));
        o.transform().pivot = {0, 0};
        o.transform().size = {r.width, r.height};
        o.transform().setPosition({r.x, r.y, 0});
        return o;
    }
};

}  // namespace ui_test
