#include "engine/ui/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float linear(float channel) {
    const float v = std::clamp(channel, 0.0f, 1.0f);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float relativeLuminance(const Color& c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }

float contrastRatio(const Color& a, const Color& b) {
    const float la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color over(const Color& foreground, const Color& background) {
    const Color f = foreground.clamped(), g = background.clamped();
    auto mix = [&](float x, float y) { return x * f.a + y * (1 - f.a); };
    return {mix(f.r, g.r), mix(f.g, g.g), mix(f.b, g.b), 1};
}

Color readableOn(const Color& colour, const Color& ground, float ratio) {
    const Color c = colour.clamped();
    if (contrastRatio(c, ground) >= ratio) return colour;
    // Toward the end of the scale farther from the ground; a short search for the least mix that reads.
    const float toward = relativeLuminance(ground) < 0.18f ? 1.0f : 0.0f;
    auto mixed = [&](float t) { return Color{c.r + (toward - c.r) * t, c.g + (toward - c.g) * t, c.b + (toward - c.b) * t, c.a}; };
    float lo = 0, hi = 1;
    for (int i = 0; i < 24; ++i) {
        const float mid = (lo + hi) / 2;
        (contrastRatio(mixed(mid), ground) >= ratio ? hi : lo) = mid;
    }
    return mixed(hi);
}

}  // namespace engine
