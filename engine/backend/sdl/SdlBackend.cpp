#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {

constexpr auto kMinFrameGap = std::chrono::microseconds(16667);  // 60 presents a second
constexpr auto kStaticRefreshGap = std::chrono::milliseconds(500);

/// The first window: half the product's reference layout size (before fitting it to the display).
int defaultWidth() { return std::max(1, Application::product().referenceWidth / 2); }
// At least 1, because create() and keepPortrait() divide by it: a reference height of 1 would
// halve to 0.
int defaultHeight() { return std::max(1, Application::product().referenceHeight / 2); }

// A null name, which SDL gives when no video driver is running, counts as false.
bool driverWithoutDisplay(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

// The scene renderer goes first, while the SDL_Renderer its textures belong to still exists; then
// the SDL_Renderer before its window, and the libraries last. Each step tests its own handle or
// flag, so this also cleans up after a create() that gave up halfway.
SdlBackend::~SdlBackend() {
    if (sdlRenderer_) Application::setUrlOpener(nullptr);
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttfInit_) TTF_Quit();
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlBackend> SdlBackend::create(std::string& error, const SdlBackendOptions& options) {
    std::unique_ptr<SdlBackend> b(new SdlBackend);
    b->options_ = options;
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // sprites are scaled smoothly
    // The font is looked for while SDL opens the window (if not already since before): fontconfig reads
    // its whole configuration first, which would otherwise delay the window by several milliseconds.
    std::shared_future<FontSearch> fontSearch = options.font.valid() ? options.font : FontLocator::findSoon();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL 视频无法初始化: ") + SDL_GetError();
        return nullptr;
    }
    // Set only after success, so that the destructor never gives back a subsystem that was not
    // taken.
    b->videoInit_ = true;
    // Without a display SDL falls back on a driver that shows nothing, and the game would play unseen
    // for ever. Such a driver is used only when it was asked for by name.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // With nothing asked for and "offscreen" running, create() fails here; with
    // SDL_VIDEODRIVER=offscreen in the environment the hint is not empty and it goes on.
    if (driverWithoutDisplay(SDL_GetCurrentVideoDriver()) && !(asked && *asked)) {
        error = std::string("没有可用的显示器 (X11 或 Wayland), 无法打开窗口 (SDL 只找到了不显示画面的驱动 ") +
                SDL_GetCurrentVideoDriver() + ")";
        return nullptr;
    }

    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf 无法初始化: ") + TTF_GetError();
        return nullptr;
    }
    b->ttfInit_ = true;

    const char* driver = SDL_GetCurrentVideoDriver();
    bool noDisplay = driverWithoutDisplay(driver);
    b->sleepsToWait_ = noDisplay;
    // Without a display the software renderer's frame stays in memory; SDL's default would copy it
    // through an OpenGL texture (Mesa's software rasteriser) on every present.
    if (noDisplay) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int w = options.width, h = options.height;
    bool fitted = w <= 0 || h <= 0;
    // One missing dimension discards the other: a width of 800 with a height of 0 is fitted as if
    // neither had been given.
    if (fitted) {
        const int firstW = defaultWidth(), firstH = defaultHeight();
        w = firstW, h = firstH;
        SDL_Rect usable;
        if (!noDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            // Leave room for the title bar and keep the portrait shape.
            double fit = std::min({1.0, usable.h * 0.92 / firstH, usable.w * 0.95 / firstW});
            // A first size of 540 by 1200 on a usable area of 1920 by 1040 gives fit = 956.8 /
            // 1200, about 0.797, so the window opens at 431 by 957. The 1.0 in the minimum keeps a
            // large monitor from enlarging it.
            w = std::max(1, static_cast<int>(std::lround(firstW * fit)));
            h = std::max(1, static_cast<int>(std::lround(firstH * fit)));
        }
        // A small screen still gets the smallest window (the text would not read in a smaller one).
        if (w < options.minWidth || h < options.minHeight) {
            // The larger ratio scales both sides, which keeps the shape while both minimums are
            // met: 300 by 600 with minimums of 450 and 700 grows by 1.5 to 450 by 900. Rounding up
            // keeps a fraction from landing below the minimum.
            double grow = std::max(static_cast<double>(options.minWidth) / w, static_cast<double>(options.minHeight) / h);
            w = static_cast<int>(std::ceil(w * grow));
            h = static_cast<int>(std::ceil(h * grow));
        }
    }
    b->window_ = SDL_CreateWindow(Application::product().title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!b->window_) {
        error = std::string("无法打开窗口: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(b->window_, std::max(120, options.minWidth), std::max(260, options.minHeight));
    if (!noDisplay && !options.software)
        b->sdlRenderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED);
    // Also reached when the accelerated renderer could not be created, so a missing GPU driver
    // alone does not stop the game.
    if (!b->sdlRenderer_) b->sdlRenderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->sdlRenderer_) {
        error = std::string("无法创建渲染器: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(b->sdlRenderer_, &info) == 0 && info.name) b->rendererName_ = info.name;

    // Blocks until the search has finished. The reference points into the state shared by the
    // future, which fontSearch keeps alive to the end of this function.
    const FontSearch& search = fontSearch.get();
    if (!search.font) {
        error = search.error;
        return nullptr;
    }
    b->font_ = *search.font;

    b->renderer_ = std::make_unique<SceneRenderer>(b->sdlRenderer_, b->font_);
    if (!b->renderer_->init(error)) return nullptr;
    // Sizes must be known before the first build, and pointer events are scaled by them too. The
    // URL opener is registered last, once nothing can fail any more; it copies the view because
    // SDL needs a terminated string.
    b->updateSize();
    Application::setUrlOpener([](std::string_view url) { return SDL_OpenURL(std::string(url).c_str()) == 0; });
    return b;
}

// Window size is in points and output size in pixels: 540 by 960 points can be 1080 by 1920 pixels
// on a high-DPI display. If the renderer cannot tell its output size, one pixel per point is
// assumed.
void SdlBackend::updateSize() {
    SDL_GetWindowSize(window_, &winW_, &winH_);
    if (SDL_GetRendererOutputSize(sdlRenderer_, &drawW_, &drawH_) != 0) drawW_ = winW_, drawH_ = winH_;
    Screen::setSize(drawW_, drawH_);
}

// With a first size of 540 by 960, a window dragged to 800 by 640 becomes 640 * 540 / 960 = 360
// wide; a minWidth of 400 would win over that. A square window is left as it is.
void SdlBackend::keepPortrait() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= h) return;
    const int shaped = static_cast<int>(std::lround(static_cast<double>(h) * defaultWidth() / defaultHeight()));
    int narrowed = std::max(std::max(1, options_.minWidth), shaped);
    SDL_SetWindowSize(window_, narrowed, h);
}

void SdlBackend::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        Application::Quit();
                        break;
                    case SDL_WINDOWEVENT_RESIZED:
                        // Narrowing comes before updateSize(), so the sizes read are those asked
                        // for here. It is tied to RESIZED, which SDL sends for changes from
                        // outside the program, while SIZE_CHANGED also follows the program's own
                        // calls.
                        keepPortrait();
                        updateSize();
                        exposed_ = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        updateSize();
                        exposed_ = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        hidden_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                        hidden_ = false;
                        exposed_ = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                hidden_ = true;
                break;
            // The picture may have been lost although the scene did not change, so exposed_ is set
            // to let present() redraw a frame whose signature is the same.
            case SDL_APP_DIDENTERFOREGROUND:
            case SDL_RENDER_TARGETS_RESET:
                hidden_ = false;
                exposed_ = true;
                break;
            default:
                // Uses the sizes as of this point in the queue: a resize handled earlier in the
                // same loop already applies to the clicks after it.
                input_.handle(e, winW_, winH_, drawW_, drawH_);
                break;
        }
    }
}

void SdlBackend::present(Scene& scene) {
    if (hidden_) return;
    auto now = std::chrono::steady_clock::now();
    // Tested before build() so that a call that comes too early costs almost nothing. A change
    // skipped here is not lost, since the next call compares with the last frame shown, not the
    // last one built. shown_ lets the first frame through at once.
    if (options_.pacing && shown_ && now - lastPresent_ < kMinFrameGap) return;
    std::uint64_t signature = renderer_->build(scene, drawW_, drawH_);
    if (shown_ && signature == lastSignature_) {
        if (!exposed_) return;
        // exposed_ stays set on this return: a window exposed 200 ms after the last present is
        // redrawn by the first call past 500 ms.
        if (options_.pacing && now - lastPresent_ < kStaticRefreshGap) return;
    }
    show(signature);
}

// Skips the hidden_ test as well as the pacing.
void SdlBackend::presentNow(Scene& scene) { show(renderer_->build(scene, drawW_, drawH_)); }

// Draws whatever list the renderer built last, so build() must have run just before, and
// `signature` must be its result.
void SdlBackend::show(std::uint64_t signature) {
    renderer_->draw();
    SDL_RenderPresent(sdlRenderer_);
    lastSignature_ = signature;
    lastPresent_ = std::chrono::steady_clock::now();
    shown_ = true;
    exposed_ = false;
    ++presented_;
}

void SdlBackend::waitFor(std::int64_t microseconds) {
    if (microseconds <= 0) return;
    // Rounded up, so that a wait of 1 microsecond does not become 0 ms and spin; 16667 becomes 17
    // ms. A single call waits for one second at most.
    int ms = static_cast<int>(std::min<std::int64_t>((microseconds + 999) / 1000, 1000));
    // The null event makes SDL wake up without taking the event from the queue, so pollEvents()
    // still finds it.
    if (sleepsToWait_)
        SDL_Delay(static_cast<Uint32>(ms));  // offscreen/dummy: SDL would poll every millisecond instead
    else
        SDL_WaitEventTimeout(nullptr, ms);
}

bool SdlBackend::saveScreenshot(const std::string& path, std::string& error) {
    Engine* engine = Engine::current();
    Scene* scene = engine ? engine->activeScene() : nullptr;
    if (!scene) {
        error = "没有正在运行的场景, 无法截图 " + utf8::oneLine(path);
        return false;
    }
    return saveScreenshot(*scene, path, error);
}

bool SdlBackend::saveScreenshot(Scene& scene, const std::string& path, std::string& error) {
    std::uint64_t signature = renderer_->build(scene, drawW_, drawH_);
    renderer_->draw();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, drawW_, drawH_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        error = std::string("截图失败: ") + SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (!ok) error = std::string("截图失败, 无法读取画面: ") + SDL_GetError();
    if (!hidden_) {  // what was read is also what the player sees
        SDL_RenderPresent(sdlRenderer_);
        lastSignature_ = signature;
        lastPresent_ = std::chrono::steady_clock::now();
        shown_ = true;
        exposed_ = false;
        ++presented_;
    }
    if (ok) {
        std::string temp = path + ".tmp";
        // Opened here rather than by SDL_image, so that a failure names the system's reason.
        std::FILE* file = std::fopen(temp.c_str(), "wb");
        if (!file) {
            error = "截图无法写入 " + utf8::oneLine(path) + ": " + std::generic_category().message(errno);
            ok = false;
        } else if (IMG_SavePNG_RW(shot, SDL_RWFromFP(file, SDL_TRUE), 1) != 0) {
            error = "截图无法写入 " + utf8::oneLine(path) + ": " + IMG_GetError();
            std::remove(temp.c_str());
            ok = false;
        } else {
            std::error_code ec;
            std::filesystem::rename(temp, path, ec);
            if (ec) {
                error = "截图无法写入 " + utf8::oneLine(path) + ": " + ec.message();
                ok = false;
            }
        }
        if (!ok) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
        }
    }
    SDL_FreeSurface(shot);
    return ok;
}

std::unique_ptr<Backend> makeSdlBackend(std::string& error, const SdlBackendOptions& options) {
    return SdlBackend::create(error, options);
}

bool SdlBackend::setClipboardText(const std::string& text, std::string& error) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

std::string SdlBackend::clipboardText() {
    char* text = SDL_GetClipboardText();  // an empty string, never null, when there is none
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace engine
