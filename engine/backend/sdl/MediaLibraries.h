// SDL2_mixer and SDL2_image, opened when first needed. The window backend is not linked with them: with
// their codecs and synthesisers (FluidSynth and its sound servers, TIFF, WebP, JPEG ...) they are some
// forty shared objects, a third of what a window start would otherwise map and relocate before its first
// frame, which needs neither a sound nor a picture file. The Mix_ and IMG_ functions the backend calls
// are defined in MediaLibraries.cpp and forwarded to the library, opened by the first call or ahead of
// it by loadMediaLibraries(). Should a library be missing, its calls fail with SDL's error saying so:
// the game then stays silent, or draws its placeholders instead of pictures.
#pragma once

namespace engine {

/// Opens both libraries now (any thread; at most once each), so that their first use does not wait.
void loadMediaLibraries();

}  // namespace engine
