#include "Platform.h"

#include "Options.h"

#include <cstdio>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Debug.h"
#include "engine/media/AudioDevice.h"
#include "game/scenes/美术资源.h"

#if GUAJI_HAS_SDL
#include "engine/backend/sdl/PngProvider.h"
#include "engine/media/IconSet.h"
#include "engine/media/Resources.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#endif

Platform::~Platform() { releaseAudio(); }

std::unique_ptr<engine::Backend> Platform::makeBackend(std::string& error) {
#if GUAJI_HAS_SDL
    if (!headless_) {
        engine::SdlBackendOptions options;
        options.width = windowWidth_;
        options.height = windowHeight_;
        options.minWidth = static_cast<int>(kSmallestWindowWidth);
        options.minHeight = static_cast<int>(kSmallestWindowHeight);
        return engine::makeSdlBackend(error, options);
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

void Platform::installAudio() {
#if GUAJI_HAS_SDL
    if (!headless_) {
        std::string why;
        if (auto device = engine::makeSdlAudioDevice(why)) {
            engine::AudioDevice::setCurrent(std::move(device));
            audioInstalled_ = true;
        } else {
            engine::Debug::Log("没有声音输出, 静音运行: " + why);
        }
    }
#endif
}

void Platform::registerPictures() {
#if GUAJI_HAS_SDL
    // Real pictures first, so that a PNG under assets/ wins over an icon, and an icon over the placeholder,
    // for the same path.
    if (!headless_) {
        std::string assets = engine::registerPngProvider();
        if (std::string icons = engine::iconFolderIn(assets); !icons.empty())
            engine::Resources::addProvider(std::make_shared<engine::IconSet>(icons, 美术资源::图标));
    }
#endif
    美术资源::注册占位美术();
}

void Platform::releaseAudio() {
    if (!audioInstalled_) return;
    engine::AudioDevice::setCurrent(nullptr);
    audioInstalled_ = false;
}
