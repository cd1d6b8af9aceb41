// Window backend tests: SDL's offscreen video driver (real frames, no display) and the dummy audio
// driver, a 540 × 1170 window without frame pacing, and helpers that place objects by screen
// rectangle and read pixels back from a saved screenshot.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "support/Box.h"
#include "support/ProductSetup.h"
#include "support/TempDir.h"

namespace sdl_test {

/// A saved screenshot, read back with IMG_Load.
class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    /// RGBA at a point given in screen pixels with y up, as the game places things.
    std::array<int, 4> at(int x, int yUp) const {
        int y = surface_->h - 1 - yUp;
        auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class SdlFixture : public ::testing::Test {
protected:
    SdlFixture() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Input::reset();
    }
    ~SdlFixture() override {
        scene.reset();
        backend.reset();
        engine::Input::reset();
        test_support::useReferenceScreen();
    }

    void SetUp() override {
        std::string error;
        engine::SdlBackendOptions options;
        options.width = 540;
        options.height = 1170;
        options.pacing = pacing;
        backend = engine::SdlBackend::create(error, options);
        ASSERT_TRUE(backend) << error;
    }

    /// A child of `parent` (nullptr: the scene root) covering the screen rectangle `r` (y up).
    engine::GameObject& box(engine::GameObject* parent, std::string name, engine::Rect r) {
        return test_support::box(*scene, parent, std::move(name), r);
    }

    /// Saves the scene as a screenshot and reads it back.
    std::unique_ptr<Picture> shoot() {
        std::string path = dir.file("shot.png");
        std::string error;
        EXPECT_TRUE(backend->saveScreenshot(*scene, path, error)) << error;
        return std::make_unique<Picture>(path);
    }

    bool pacing = false;
    test_support::TempDir dir;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("test");
};

}  // namespace sdl_test
