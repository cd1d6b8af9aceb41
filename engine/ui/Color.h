// A colour with float channels, and the outline drawn around a text in one. Channels are meant to lie in 0..1; larger values draw at full intensity
// (the renderer clamps), which is how colours written on a 0..255 scale end up drawn.
#pragma once

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(const Color&, const Color&) = default;
    /// The colour as drawn: every channel clamped to 0..1.
    Color clamped() const {
        auto c = [](float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); };
        return {c(r), c(g), c(b), c(a)};
    }
};

/// An edge drawn around each glyph of a text, `width` local units wide (at least one pixel), so the text
/// reads over any picture; a colour of alpha 0 (the default) draws none.
struct Outline {
    Color color{0, 0, 0, 0};
    float width = 0;

    friend bool operator==(const Outline&, const Outline&) = default;
};

/// The relative luminance of a colour as drawn (sRGB channels, alpha ignored): 0 for black, 1 for white.
float relativeLuminance(const Color& c);

/// How far apart two opaque colours read, from 1 (the same) to 21 (black on white): (L1 + 0.05) / (L2 + 0.05)
/// with L1 the lighter luminance.
float contrastRatio(const Color& a, const Color& b);

/// `foreground` drawn over `background` (both as drawn): the colour the eye sees, `foreground` blended in by its alpha.
Color over(const Color& foreground, const Color& background);

/// `colour` if it reads at `ratio` or more on the opaque `ground`, else the nearest colour that does: mixed
/// toward white on a dark ground (toward black on a light one) just far enough. Alpha is kept.
Color readableOn(const Color& colour, const Color& ground, float ratio);

}  // namespace engine
