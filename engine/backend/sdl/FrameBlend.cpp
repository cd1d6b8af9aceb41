#include "engine/backend/sdl/FrameBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#define ENGINE_FRAME_BLEND 1
#endif

namespace engine {

namespace {

#ifdef ENGINE_FRAME_BLEND

/// The frame's three colour channels, one byte each.
Uint32 colourBytes(const SDL_PixelFormat& f) { return f.Rmask | f.Gmask | f.Bmask; }

/// One pixel, SDL's way: `alpha4` holds the alpha in each colour channel's byte, 0 in the other.
Uint32 blendOne(Uint32 s, Uint32 d, Uint32 alpha4) {
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int sc = static_cast<int>((s >> shift) & 0xff), dc = static_cast<int>((d >> shift) & 0xff);
        const int a = static_cast<int>((alpha4 >> shift) & 0xff);
        const unsigned t = (static_cast<unsigned>((sc - dc) * a) & 0xffffu) >> 8;
        out |= ((t + static_cast<unsigned>(dc)) & 0xffu) << shift;
    }
    return out;
}

Uint32 halfOne(Uint32 s, Uint32 d) { return (((s & 0x00fefefe) + (d & 0x00fefefe)) >> 1) + (s & d & 0x00010101); }

void blendRow(Uint32* row, int n, Uint32 s, Uint32 alpha4) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s)), zero);
    const __m128i alpha = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(alpha4)), zero);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
        // (s - d) · alpha keeps its low 16 bits; >> 8; added bytewise, so the sum wraps as SDL's does.
        __m128i tlo = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(src, lo), alpha), 8);
        __m128i thi = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(src, hi), alpha), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(_mm_add_epi8(tlo, lo), _mm_add_epi8(thi, hi)));
    }
    for (; i < n; ++i) row[i] = blendOne(s, row[i], alpha4);
}

void halfRow(Uint32* row, int n, Uint32 s) {
    const __m128i high = _mm_set1_epi32(0x00fefefe), low = _mm_set1_epi32(0x00010101);
    const __m128i src = _mm_set1_epi32(static_cast<int>(s));
    const __m128i srcHigh = _mm_and_si128(src, high), srcLow = _mm_and_si128(src, low);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i mean = _mm_srli_epi32(_mm_add_epi32(srcHigh, _mm_and_si128(d, high)), 1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi32(mean, _mm_and_si128(d, srcLow)));
    }
    for (; i < n; ++i) row[i] = halfOne(s, row[i]);
}

#endif

}  // namespace

bool blendsLikeSdl(const SDL_Surface& frame) {
#ifdef ENGINE_FRAME_BLEND
    const SDL_PixelFormat* f = frame.format;
    return f && f->BytesPerPixel == 4 && f->Amask == 0 && f->Rshift % 8 == 0 && f->Gshift % 8 == 0 && f->Bshift % 8 == 0 &&
           frame.pixels && SDL_HasMMX();
#else
    (void)frame;
    return false;
#endif
}

void blendFill(SDL_Surface& frame, const SDL_Rect& rect, std::uint32_t pixel, std::uint8_t alpha) {
#ifdef ENGINE_FRAME_BLEND
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.w, frame.w), y1 = std::min(rect.y + rect.h, frame.h);
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_PixelFormat& f = *frame.format;
    const bool half = alpha == 128 && colourBytes(f) == 0x00ffffff;
    const Uint32 alpha4 = (alpha * 0x01010101u) & colourBytes(f);
    for (int y = y0; y < y1; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame.pixels) + static_cast<std::ptrdiff_t>(y) * frame.pitch) + x0;
        if (half)
            halfRow(row, x1 - x0, pixel);
        else
            blendRow(row, x1 - x0, pixel, alpha4);
    }
#else
    (void)frame, (void)rect, (void)pixel, (void)alpha;
#endif
}

}  // namespace engine
