// The window backend: a portrait, resizable SDL2 window with an SDL_Renderer, the CJK font, mouse,
// touch and keys, and frame pacing. The window keeps to its smallest size and stays portrait: a resize
// that makes it wider than tall narrows it back to the layout's shape at that height.
//
// Pacing: present() draws only when the draw list's signature differs from the frame last shown,
// at most 60 times a second; an unchanged screen is drawn again only after the window was exposed or
// resized, at most twice a second; a minimised or hidden window draws nothing. waitFor() blocks in
// SDL_WaitEventTimeout (the offscreen and dummy drivers, which have no events to wait on, sleep), so
// an idle screen costs one fixed step and one signature walk per 20 ms.
#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Backend.h"
#include "engine/media/FontLocator.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SceneRenderer;

struct SdlBackendOptions {
    int width = 0;        ///< first window size in points; 0: fit half the reference layout to the monitor
    int height = 0;
    bool pacing = true;   ///< false: present() draws every changed frame at once (tests, benchmarks)
    bool software = false;  ///< force the software renderer (always so under offscreen and dummy drivers)
    int minWidth = 0;     ///< the smallest size the player can shrink the window to, in points
    int minHeight = 0;
    /// The font, when its search was begun earlier (FontLocator::findSoon); otherwise it is looked for
    /// while SDL opens the window.
    std::shared_future<FontSearch> font;
};

class SdlBackend : public Backend {
public:
    ~SdlBackend() override;

    /// Opens the window; nullptr with a reason when SDL, the window, the renderer or the font fails.
    static std::unique_ptr<SdlBackend> create(std::string& error, const SdlBackendOptions& options = {});

    void pollEvents() override;
    void present(Scene& scene) override;
    void waitFor(std::int64_t microseconds) override;
    bool realTime() const override { return true; }
    /// Draws the running engine's active scene and saves it as a PNG (written under a temporary
    /// name, then renamed over `path`).
    bool saveScreenshot(const std::string& path, std::string& error) override;
    bool setClipboardText(const std::string& text, std::string& error) override;
    std::string clipboardText() override;
    /// The same for a given scene.
    bool saveScreenshot(Scene& scene, const std::string& path, std::string& error);

    /// Draws and presents `scene` now, whatever the pacing says (benchmarks, tests).
    void presentNow(Scene& scene);

    SceneRenderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }
    long presentedFrames() const { return presented_; }
    /// Output size in pixels (also Screen's size).
    int drawableWidth() const { return drawW_; }
    int drawableHeight() const { return drawH_; }
    const std::string& rendererName() const { return rendererName_; }
    const FontFile& font() const { return font_; }

private:
    SdlBackend() = default;
    void updateSize();
    /// Narrows a window that the player made wider than tall back to the layout's shape.
    void keepPortrait();
    /// Draws the list just built and presents it as the frame with `signature`.
    void show(std::uint64_t signature);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SceneRenderer> renderer_;
    SdlInput input_;
    SdlBackendOptions options_;
    FontFile font_;
    std::string rendererName_;
    bool videoInit_ = false, ttfInit_ = false;
    bool sleepsToWait_ = false;  ///< the driver cannot wait for events
    int winW_ = 0, winH_ = 0, drawW_ = 0, drawH_ = 0;
    bool hidden_ = false;
    bool exposed_ = false;
    bool shown_ = false;  ///< a frame has been presented
    std::uint64_t lastSignature_ = 0;
    std::chrono::steady_clock::time_point lastPresent_{};
    long presented_ = 0;
};

/// The factory the game calls: the SDL backend, or nullptr with a message for the player.
std::unique_ptr<Backend> makeSdlBackend(std::string& error, const SdlBackendOptions& options = {});

}  // namespace engine
