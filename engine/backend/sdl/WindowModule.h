// The window backend's entry points as one table. The program links none of SDL: it loads this table from
// the module built beside it (the program names the file) only when it opens a window, so a headless run
// does not map, relocate and initialise the fifty-odd shared objects that SDL2 and SDL2_ttf bring with
// them (about three quarters of a headless start); SDL2_mixer and SDL2_image come later still (see
// MediaLibraries.h). The module takes the engine from the program that loads it (which exports its
// symbols), so both share one engine and its registries.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Backend.h"
#include "engine/media/AudioDevice.h"

namespace engine {

struct WindowModule {
    /// Opens the window (see makeSdlBackend).
    std::unique_ptr<Backend> (*makeBackend)(std::string& error, const SdlBackendOptions& options);
    /// Opens SDL2_mixer and SDL2_image ahead of their first use, from any thread (see MediaLibraries.h).
    void (*loadMediaLibraries)();
    /// The mixer's audio output (see makeSdlAudioDevice).
    std::shared_ptr<AudioDevice> (*makeAudioDevice)(std::string& why);
    /// Registers the PNG pictures under assets/ and returns that folder (see registerPngProvider).
    std::string (*registerPngProvider)();
};

}  // namespace engine

/// The module's table; the one symbol the program looks up in it.
extern "C" const engine::WindowModule* engine_window_module();
