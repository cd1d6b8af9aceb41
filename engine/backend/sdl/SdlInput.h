// Turns SDL's mouse, touch and key events into the engine's input. Pointer positions become output
// pixels with y up (SDL counts window points from the top; with high-DPI the drawable has more
// pixels than the window has points). Only the left mouse button and the first finger down act as
// the pointer; the mouse events SDL synthesises from touches are ignored so a tap counts once.
#pragma once

#include <cstdint>

union SDL_Event;

namespace engine {

class SdlInput {
public:
    /// Feeds one event to engine::Input. `window*` is the window size in points, `drawable*` in pixels.
    void handle(const SDL_Event& event, int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

private:
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    std::int64_t finger_ = 0;
};

}  // namespace engine
