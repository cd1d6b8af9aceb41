#include "Platform.h"

#include "Options.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioDevice.h"
#include "game/scenes/美术资源.h"

#if GUAJI_HAS_SDL
#if defined(GUAJI_WINDOW_MODULE)
#include <dlfcn.h>
#endif

#include "engine/backend/sdl/WindowModule.h"
#include "engine/media/FontLocator.h"
#include "engine/media/IconSet.h"
#include "engine/media/Resources.h"
#endif

namespace {

#if GUAJI_HAS_SDL && defined(GUAJI_WINDOW_MODULE)
/// The window backend's table from the module beside the program, loaded on first use and kept for the
/// rest of the run; nullptr with the reason when it is missing or broken.
const engine::WindowModule* windowModule(std::string& error) {
    static const engine::WindowModule* module = nullptr;
    if (module) return module;
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string path = (program.parent_path() / GUAJI_WINDOW_MODULE).string();
    // Lazy binding: the module and the libraries it pulls in (about a hundred) resolve a function on its
    // first call instead of all of them before the window opens, most of which a run never calls.
    void* handle = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        error = "无法载入窗口模块 " + path + ": " + (why ? why : "?");
        return nullptr;
    }
    auto entry = reinterpret_cast<const engine::WindowModule* (*)()>(::dlsym(handle, "engine_window_module"));
    if (!entry) {
        error = "窗口模块 " + path + " 不完整";
        return nullptr;
    }
    module = entry();
    return module;
}
#elif GUAJI_HAS_SDL
/// The window backend linked into the program.
const engine::WindowModule* windowModule(std::string&) { return engine_window_module(); }
#endif

}  // namespace

Platform::~Platform() { releaseAudio(); }

std::unique_ptr<engine::Backend> Platform::makeBackend(std::string& error) {
#if GUAJI_HAS_SDL
    if (!headless_) {
        // The font is looked for while the window module loads.
        std::shared_future<engine::FontSearch> font = engine::FontLocator::findSoon();
        const engine::WindowModule* window = windowModule(error);
        if (!window) return nullptr;
        engine::SdlBackendOptions options;
        options.width = windowWidth_;
        options.height = windowHeight_;
        options.minWidth = static_cast<int>(kSmallestWindowWidth);
        options.minHeight = static_cast<int>(kSmallestWindowHeight);
        options.font = std::move(font);
        return window->makeBackend(error, options);
    }
#else
    if (!headless_) {
        std::fputs("guaji: 此版本没有窗口后端 (编译时未找到 SDL2), 以无窗口模式运行\n", stderr);
        headless_ = true;
    }
#endif
    (void)error;
    return std::make_unique<engine::HeadlessBackend>();
}

std::future<void> Platform::installAudio(engine::Engine& engine, std::function<void()> installed) {
#if GUAJI_HAS_SDL
    std::string unused;  // the module is loaded by now; makeBackend said why when it could not be
    const engine::WindowModule* window = headless_ ? nullptr : windowModule(unused);
    if (window)
        return std::async(std::launch::async, [this, window, &engine, installed = std::move(installed)] {
            window->loadMediaLibraries();
            engine.post([this, window, installed] {
                std::string why;
                if (auto device = window->makeAudioDevice(why)) {
                    engine::AudioDevice::setCurrent(std::move(device));
                    audioInstalled_ = true;
                    if (installed) installed();
                } else {
                    engine::Debug::Log("没有声音输出, 静音运行: " + why);
                }
            });
        });
#endif
    (void)engine;
    (void)installed;
    return {};
}

void Platform::registerPictures() {
#if GUAJI_HAS_SDL
    // Real pictures first, so that a PNG under assets/ wins over an icon, and an icon over the placeholder,
    // for the same path.
    std::string error;
    if (const engine::WindowModule* window = headless_ ? nullptr : windowModule(error)) {
        std::string assets = window->registerPngProvider();
        if (std::string icons = engine::iconFolderIn(assets); !icons.empty())
            engine::Resources::addProvider(std::make_shared<engine::IconSet>(icons, 美术资源::图标));
    }
#endif
    美术资源::注册占位美术(!headless_);
}

void Platform::releaseAudio() {
    if (!audioInstalled_) return;
    engine::AudioDevice::setCurrent(nullptr);
    audioInstalled_ = false;
}
