/*
 * Defines functions with the names of SDL2_mixer's and SDL2_image's own and passes each call on to
 * the real library. A call goes through mix() or img(), which open the library on demand and give
 * its table of function pointers, or nullptr with SDL's error set. The forwarder then either calls
 * through the table or returns a value that stands for failure or for nothing there. A new
 * function needs a pointer in the table, a lookup by name and a forwarder.
 */
#include "engine/backend/sdl/MediaLibraries.h"

// SDL's headers declare its functions exported; the definitions below must not be.
#define DECLSPEC
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include "engine/core/LibraryOnDemand.h"

// Not exported, even from a program that exports its symbols.
#define NOT_EXPORTED __attribute__((visibility("hidden")))

namespace {

using engine::findFunction;

// The pointers are filled by name at run time, so the compiler cannot check these signatures
// against the library: each must match the declaration in SDL_mixer.h.
struct Mixer {
    int (*openAudioDevice)(int, Uint16, int, int, const char*, int);
    int (*querySpec)(int*, Uint16*, int*);
    int (*allocateChannels)(int);
    Mix_Chunk* (*quickLoadRaw)(Uint8*, Uint32);
    void (*freeChunk)(Mix_Chunk*);
    int (*playChannel)(int, Mix_Chunk*, int);
    int (*volume)(int, int);
    int (*haltChannel)(int);
    int (*playing)(int);
    void (*closeAudio)();
};

const engine::LoadedLibrary<Mixer>& mixer() {
    return engine::loadOnDemand<Mixer>(
        "libSDL2_mixer-2.0.so.0",
        [](void* l, Mixer& f) {
            // One missing name makes the whole chain false, so a table that passed has all its
            // pointers set and the forwarders need not test them one by one.
            return findFunction(l, "Mix_OpenAudioDevice", f.openAudioDevice) &&
                   findFunction(l, "Mix_QuerySpec", f.querySpec) &&
                   findFunction(l, "Mix_AllocateChannels", f.allocateChannels) &&
                   findFunction(l, "Mix_QuickLoad_RAW", f.quickLoadRaw) && findFunction(l, "Mix_FreeChunk", f.freeChunk) &&
                   findFunction(l, "Mix_PlayChannel", f.playChannel) && findFunction(l, "Mix_Volume", f.volume) &&
                   findFunction(l, "Mix_HaltChannel", f.haltChannel) && findFunction(l, "Mix_Playing", f.playing) &&
                   findFunction(l, "Mix_CloseAudio", f.closeAudio);
        },
        "libSDL2_mixer-2.0.so.0 lacks a function the sound output uses (SDL2_mixer 2.6 or later is needed)");
}

struct Image {
    SDL_Surface* (*load)(const char*);
    SDL_Surface* (*loadSizedSvg)(SDL_RWops*, int, int);
    int (*savePng)(SDL_Surface*, SDL_RWops*, int);
};

const engine::LoadedLibrary<Image>& image() {
    return engine::loadOnDemand<Image>(
        "libSDL2_image-2.0.so.0",
        [](void* l, Image& f) {
            return findFunction(l, "IMG_Load", f.load) && findFunction(l, "IMG_LoadSizedSVG_RW", f.loadSizedSvg) &&
                   findFunction(l, "IMG_SavePNG_RW", f.savePng);
        },
        "libSDL2_image-2.0.so.0 lacks a function the pictures use (SDL2_image 2.6 or later is needed)");
}

/// The library's functions, or nullptr with SDL's error saying why there are none.
template <class Api>
const Api* functionsOf(const engine::LoadedLibrary<Api>& library) {
    if (library.loaded) return &library.functions;
    // The reason goes in as an argument, not as the format, since a percent sign in it would be
    // read as a conversion. SDL keeps its error per thread, so setting it at each failed call
    // makes it reach the calling thread even if another one tried to open the library.
    SDL_SetError("%s", library.why.c_str());
    return nullptr;
}

const Mixer* mix() { return functionsOf(mixer()); }
const Image* img() { return functionsOf(image()); }

}  // namespace

namespace engine {

void loadMediaLibraries() {
    // The results are dropped here: a library that cannot be opened is reported by the calls that
    // need it.
    mixer();
    image();
}

}  // namespace engine

extern "C" {

NOT_EXPORTED int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunkSize, const char* device,
                                     int allowedChanges) {
    const Mixer* m = mix();
    return m ? m->openAudioDevice(frequency, format, channels, chunkSize, device, allowedChanges) : -1;
}

NOT_EXPORTED int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    const Mixer* m = mix();
    // 0 is what SDL2_mixer itself answers while no device is open.
    return m ? m->querySpec(frequency, format, channels) : 0;
}

NOT_EXPORTED int Mix_AllocateChannels(int count) {
    const Mixer* m = mix();
    return m ? m->allocateChannels(count) : 0;
}

NOT_EXPORTED Mix_Chunk* Mix_QuickLoad_RAW(Uint8* memory, Uint32 length) {
    const Mixer* m = mix();
    return m ? m->quickLoadRaw(memory, length) : nullptr;
}

NOT_EXPORTED void Mix_FreeChunk(Mix_Chunk* chunk) {
    // Without the library Mix_QuickLoad_RAW returns nullptr, so there is no chunk to free.
    if (const Mixer* m = mix()) m->freeChunk(chunk);
}

NOT_EXPORTED int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    const Mixer* m = mix();
    return m ? m->playChannel(channel, chunk, loops) : -1;
}

NOT_EXPORTED int Mix_Volume(int channel, int volume) {
    const Mixer* m = mix();
    return m ? m->volume(channel, volume) : 0;
}

NOT_EXPORTED int Mix_HaltChannel(int channel) {
    const Mixer* m = mix();
    return m ? m->haltChannel(channel) : 0;
}

NOT_EXPORTED int Mix_Playing(int channel) {
    const Mixer* m = mix();
    return m ? m->playing(channel) : 0;
}

NOT_EXPORTED void Mix_CloseAudio() {
    if (const Mixer* m = mix()) m->closeAudio();
}

NOT_EXPORTED SDL_Surface* IMG_Load(const char* file) {
    const Image* i = img();
    return i ? i->load(file) : nullptr;
}

// Like SDL2_image, the stream is not closed: the caller owns it.
NOT_EXPORTED SDL_Surface* IMG_LoadSizedSVG_RW(SDL_RWops* source, int width, int height) {
    const Image* i = img();
    return i ? i->loadSizedSvg(source, width, height) : nullptr;
}

NOT_EXPORTED int IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* destination, int freeDestination) {
    if (const Image* i = img()) return i->savePng(surface, destination, freeDestination);
    // A caller that passes a nonzero freeDestination has given the stream away, so it is closed
    // here too when there is no library to do it; otherwise it would leak.
    if (freeDestination && destination) SDL_RWclose(destination);
    return -1;
}

}  // extern "C"
