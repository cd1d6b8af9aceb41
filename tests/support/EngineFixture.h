// A fresh headless engine per test, with one empty activated scene to build into.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"

namespace test_support {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine(std::make_unique<engine::HeadlessBackend>()) {
        engine::Input::reset();
        engine::Random::clearScript();
        engine.scenes().registerScene("test", [](engine::Scene&) {});
        scene = engine.scenes().loadScene("test");
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
};

}  // namespace test_support
