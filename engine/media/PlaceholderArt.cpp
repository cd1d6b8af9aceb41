#include "engine/media/PlaceholderArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

/// Successive well-mixed values from one seed (splitmix64).
class Draws {
public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [lo, hi).
    double real(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53; }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

struct Rgb {
    double r, g, b;
};

Rgb hsv(double hueDegrees, double s, double v) {
    double h = std::fmod(hueDegrees, 360.0) / 60.0;
    int sector = static_cast<int>(h);
    double f = h - sector;
    double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

Rgb scaled(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }

std::uint8_t byte(double channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255)); }

enum class Shape { Circle, Square, Diamond, Triangle, Hexagon, Star, Blob, Count };

/// Everything about one picture that the hash decides.
struct Design {
    Shape shape;
    double radius;
    int lobes;        ///< points of a star, bumps of a blob
    double phase;     ///< rotation of star and blob
    double hue;       ///< of the body, in degrees
    Rgb body, detail, outline;
    int pattern;      ///< 0 none, 1 stripes, 2 checks, 3 dots
    double angle;     ///< stripe direction
    double frequency; ///< pattern cells across the picture
    double eyeY, eyeGap, eyeSize;

    // Paths ending in a number ("guaiwu/creature_7", "wuqi/Sword_17") are numbered series: the number steps
    // the shape, then the pattern, and walks the hue by the golden ratio, so neighbours in a series never
    // look alike and a shape and pattern come back only 28 numbers later, in a hue far from the last one.
    // Everything else, and the finer details, come from the hash of the whole path.
    explicit Design(std::string_view path) {
        std::size_t digits = path.size();
        while (digits > 0 && path[digits - 1] >= '0' && path[digits - 1] <= '9' && path.size() - digits < 9) --digits;
        Draws d(PlaceholderArt::hashOf(path));
        Draws series(PlaceholderArt::hashOf(path.substr(0, digits)));
        std::uint64_t n = 0;
        bool numbered = digits < path.size();
        for (std::size_t i = digits; i < path.size(); ++i) n = n * 10 + static_cast<std::uint64_t>(path[i] - '0');
        const int shapes = static_cast<int>(Shape::Count);
        if (numbered) {
            shape = static_cast<Shape>((n + series.next()) % shapes);
            pattern = static_cast<int>((n / shapes + series.next()) % 4);
            double walk = series.real(0, 1) + static_cast<double>(n) * 0.6180339887498949;
            hue = (walk - std::floor(walk)) * 360;
        } else {
            shape = static_cast<Shape>(d.below(shapes));
            pattern = d.below(4);
            hue = d.real(0, 360);
        }
        radius = d.real(0.72, 0.92);
        lobes = shape == Shape::Star ? 5 + d.below(4) : 2 + d.below(4);
        phase = d.real(0, 2 * std::numbers::pi);
        body = hsv(hue, d.real(0.55, 0.95), d.real(0.8, 1.0));
        detail = hsv(hue + d.real(120, 240), d.real(0.6, 1.0), d.real(0.35, 1.0));
        outline = scaled(body, 0.35);
        angle = d.real(0, std::numbers::pi);
        frequency = d.real(3, 8);
        eyeY = d.real(-0.05, 0.25);
        eyeGap = d.real(0.15, 0.35);
        eyeSize = d.real(0.07, 0.13);
    }

    /// Whether (u, v) in the square [-1, 1]² (v up) lies inside the shape grown to radius `r`.
    bool inside(double u, double v, double r) const {
        double au = std::abs(u), av = std::abs(v);
        switch (shape) {
            case Shape::Circle: return u * u + v * v <= r * r;
            case Shape::Square: return std::max(au, av) <= r * 0.85;
            case Shape::Diamond: return au + av <= r * 1.1;
            case Shape::Triangle: return v >= -0.75 * r && 1.7 * au + v <= r;
            case Shape::Hexagon: return std::max(au * 0.866 + av * 0.5, av) <= r * 0.9;
            case Shape::Star:
            case Shape::Blob: {
                double a = std::atan2(v, u) * lobes + phase;
                double depth = shape == Shape::Star ? 0.35 : 0.12;
                double edge = r * (1 - depth + depth * std::cos(a));
                return u * u + v * v <= edge * edge;
            }
            case Shape::Count: break;
        }
        return false;
    }

    bool onPattern(double u, double v) const {
        auto cell = [&](double x) { return static_cast<long>(std::floor((x + 1) * frequency * 0.5)); };
        switch (pattern) {
            case 1: return cell(u * std::cos(angle) + v * std::sin(angle)) % 2 == 0;
            case 2: return (cell(u) + cell(v)) % 2 == 0;
            case 3: {
                double cu = (u + 1) * frequency * 0.5, cv = (v + 1) * frequency * 0.5;
                double du = cu - std::floor(cu) - 0.5, dv = cv - std::floor(cv) - 0.5;
                return du * du + dv * dv < 0.09;
            }
            default: return false;
        }
    }

    bool onEye(double u, double v) const {
        double dy = v - eyeY;
        for (double x : {-eyeGap, eyeGap}) {
            double dx = u - x;
            if (dx * dx + dy * dy <= eyeSize * eyeSize) return true;
        }
        return false;
    }
};

}  // namespace

PlaceholderArt::PlaceholderArt(int size, bool drawPixels) : size_(std::max(1, size)), drawPixels_(drawPixels) {}

void PlaceholderArt::addPrefix(std::string prefix) { prefixes_.push_back(std::move(prefix)); }

bool PlaceholderArt::covers(std::string_view path) const {
    return std::any_of(prefixes_.begin(), prefixes_.end(), [&](const std::string& p) { return path.starts_with(p); });
}

std::shared_ptr<Sprite> PlaceholderArt::load(std::string_view path) {
    if (!covers(path)) return nullptr;
    auto pixels = drawPixels_ ? std::make_shared<const Sprite::Pixels>(draw(path, size_)) : nullptr;
    return std::make_shared<Sprite>(std::string(path), size_, size_, std::move(pixels));
}

std::uint64_t PlaceholderArt::hashOf(std::string_view path) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : path) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

// Each pixel is sampled at its centre; the outline is the band between the shape and a slightly smaller
// copy of it, and the body is shaded darker towards the bottom so flat colours still read as a form.
Sprite::Pixels PlaceholderArt::draw(std::string_view path, int size) {
    size = std::max(1, size);
    const Design design(path);
    Sprite::Pixels out(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    for (int y = 0; y < size; ++y) {
        double v = 1 - 2 * (y + 0.5) / size;
        for (int x = 0; x < size; ++x) {
            double u = 2 * (x + 0.5) / size - 1;
            if (!design.inside(u, v, design.radius)) continue;
            Rgb c;
            if (!design.inside(u, v, design.radius * 0.9))
                c = design.outline;
            else if (design.onEye(u, v))
                c = {1, 1, 1};
            else if (design.onPattern(u, v))
                c = design.detail;
            else
                c = scaled(design.body, 0.7 + 0.3 * (v + 1) / 2);
            std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
            out[at] = byte(c.r);
            out[at + 1] = byte(c.g);
            out[at + 2] = byte(c.b);
            out[at + 3] = 255;
        }
    }
    return out;
}

}  // namespace engine
