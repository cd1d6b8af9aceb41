// One colour blended at a constant alpha into rectangles of a frame in memory: the software renderer's
// translucent fills (a dialog's dimming, the darkness of a highlight overlay, a translucent plate).
//
// SDL blends such a fill as a blit of a picture of the colour with that alpha, two pixels at a time
// (its MMX routine on x86-64); over a whole window that is most of a frame. This blend gives exactly the
// pixels that blit gives, from the same arithmetic, four pixels at a time, and needs no picture:
//   each colour channel  d + ((((s - d) · alpha) mod 2¹⁶) >> 8), mod 2⁸; the fourth byte kept,
//   alpha 128 in a frame whose colours take the low three bytes  ((s & fefefe) + (d & fefefe)) / 2 + (s & d & 010101).
// It takes only 32-bit frames without alpha whose channels are whole bytes, and only where SDL blends
// with that routine (x86-64); elsewhere `blendsLikeSdl` says no and the caller leaves the fill to SDL.
#pragma once

#include <cstdint>

struct SDL_Surface;
struct SDL_Rect;

namespace engine {

/// Whether `blendFill` gives SDL's own pixels in `frame`.
bool blendsLikeSdl(const SDL_Surface& frame);

/// Blends `pixel` (in the frame's format) at `alpha` over `rect` of `frame`, cut to the frame. Only for a
/// frame `blendsLikeSdl` takes.
void blendFill(SDL_Surface& frame, const SDL_Rect& rect, std::uint32_t pixel, std::uint8_t alpha);

}  // namespace engine
