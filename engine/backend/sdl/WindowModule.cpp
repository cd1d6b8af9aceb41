/*
 * Hands the loading program one constant table of backend, media, audio and PNG entry points
 * through a single exported symbol with C linkage, so its name is not mangled.
 */
#include "engine/backend/sdl/WindowModule.h"

#include "engine/backend/sdl/MediaLibraries.h"
#include "engine/backend/sdl/PngProvider.h"
#include "engine/backend/sdl/SdlAudioDevice.h"

extern "C" __attribute__((visibility("default"))) const engine::WindowModule* engine_window_module() {
    static const engine::WindowModule table{&engine::makeSdlBackend, &engine::loadMediaLibraries,
                                            &engine::makeSdlAudioDevice, &engine::registerPngProvider};
    return &table;
}
