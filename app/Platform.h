// What the game runs on, chosen once at start: the backend that shows it (a window, or none), the audio
// output and where pictures come from. The rest of the program never asks which one it got.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Backend.h"

namespace engine {
class Engine;
}

class Platform {
public:
    /// With `headless` nothing of SDL is loaded or touched: no window, no font, the silent audio device and
    /// placeholder pictures without pixels (nothing draws them).
    /// The window opens `windowWidth` × `windowHeight` points large (0: fitted to the screen).
    explicit Platform(bool headless, int windowWidth = 0, int windowHeight = 0)
        : headless_(headless), windowWidth_(windowWidth), windowHeight_(windowHeight) {}
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Makes the backend: the SDL window, or the headless backend when asked for (or when this build has
    /// no window backend, which is said on standard error). Nullptr with a message when the window cannot
    /// be opened.
    std::unique_ptr<engine::Backend> makeBackend(std::string& error);
    /// Installs the sound output (the window's mixer) without holding up a frame: the libraries behind
    /// it are opened on a thread, then the output is installed on the main thread through the engine's
    /// task queue and `installed` runs there right after (to move sounds begun on the silent device to
    /// it). Without a window, or when there is no output (logged once), the game stays silent and
    /// `installed` is not called. The future is ready once the thread is done: keep it until the engine
    /// goes.
    std::future<void> installAudio(engine::Engine& engine, std::function<void()> installed);
    /// Registers the picture providers: with the window PNG files under assets/, then the game-icons under
    /// assets/game-icons/; then the placeholder art.
    void registerPictures();
    /// Releases the sound output. Call it after the scenes are unloaded and before the backend goes.
    void releaseAudio();
    /// True when nothing of SDL is used (asked for, or the build has no window backend).
    bool headless() const { return headless_; }

private:
    bool headless_;
    int windowWidth_, windowHeight_;
    bool audioInstalled_ = false;
};
