#include "engine/backend/sdl/FrameBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

/// A frame whose pixels run through every value of every byte, in `format`.
SDL_Surface* patterned(Uint32 format, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Uint32 i = static_cast<Uint32>(y * w + x);
            const Uint32 v = (i & 0xff) | ((i * 7 + 3) & 0xff) << 8 | ((i * 13 + 5) & 0xff) << 16 | ((i * 3) & 0xff) << 24;
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = v;
        }
    return s;
}

SDL_Surface* copyOf(SDL_Surface* s) { return SDL_ConvertSurfaceFormat(s, s->format->format, 0); }

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch, static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

}  // namespace

// The blend gives SDL's own pixels: SDL's blit of a picture of the colour at that alpha, over frames
// holding every byte value, with the colours in the low or the high three bytes, at alphas either side
// of SDL's special case (128), rows of odd lengths and a rectangle that reaches past the frame.
TEST(FrameBlend, GivesTheSamePixelsAsSdlsConstantAlphaBlit) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_RGBX8888}) {
        SDL_Surface* frame = patterned(format, 263, 67);
        ASSERT_TRUE(frame);
        if (!engine::blendsLikeSdl(*frame)) {
            SDL_FreeSurface(frame);
            GTEST_SKIP() << "SDL blends constant alpha its own way on this processor";
        }
        for (const SDL_Color colour : {SDL_Color{0, 0, 0, 255}, SDL_Color{255, 255, 255, 255}, SDL_Color{30, 200, 91, 255}})
            for (int alpha : {1, 64, 127, 128, 129, 153, 184, 254})
                for (const SDL_Rect rect : {SDL_Rect{0, 0, 263, 67}, SDL_Rect{5, 3, 250, 60}, SDL_Rect{200, 40, 100, 40}}) {
                    SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " colour " << int{colour.r} << ","
                                                    << int{colour.g} << "," << int{colour.b} << " alpha " << alpha << " at "
                                                    << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h);
                    SDL_Surface* bySdl = copyOf(frame);
                    SDL_Surface* ours = copyOf(frame);
                    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, format);
                    const Uint32 pixel = SDL_MapRGB(frame->format, colour.r, colour.g, colour.b);
                    SDL_FillRect(picture, nullptr, pixel);
                    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
                    SDL_SetSurfaceAlphaMod(picture, static_cast<Uint8>(alpha));
                    SDL_Rect at = rect;
                    ASSERT_EQ(SDL_BlitSurface(picture, nullptr, bySdl, &at), 0) << SDL_GetError();
                    engine::blendFill(*ours, rect, pixel, static_cast<std::uint8_t>(alpha));
                    EXPECT_TRUE(samePixels(bySdl, ours));
                    SDL_FreeSurface(picture);
                    SDL_FreeSurface(ours);
                    SDL_FreeSurface(bySdl);
                }
        SDL_FreeSurface(frame);
    }
}

TEST(FrameBlend, TakesOnlyFramesOfWholeByteChannelsWithoutAlpha) {
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB24}) {
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, SDL_BITSPERPIXEL(format), format);
        ASSERT_TRUE(frame);
        EXPECT_FALSE(engine::blendsLikeSdl(*frame)) << SDL_GetPixelFormatName(format);
        SDL_FreeSurface(frame);
    }
}
