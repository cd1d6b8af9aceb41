// Widget tests: a fresh headless engine and activated scene per test, and a helper that places an
// object so its rectangle covers a given screen rectangle.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/Box.h"
#include "support/EngineFixture.h"

namespace ui_test {

class UiFixture : public test_support::EngineFixture {
protected:
    /// A child of `parent` (nullptr: the scene root) whose world rectangle is `r`.
    engine::GameObject& box(engine::GameObject* parent, std::string name, engine::Rect r) {
        return test_support::box(*scene, parent, std::move(name), r);
    }
};

}  // namespace ui_test
