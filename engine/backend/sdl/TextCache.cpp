#include "engine/backend/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// One code point of a line with where its bytes sit in its span.
struct Unit {
    std::uint32_t cp;
    std::size_t span;   ///< index into the parsed spans
    std::size_t start;  ///< byte offset in the span's text
    std::size_t length;
    int advance;
};

// Neighbouring characters from one span, drawn in one call because they share a colour.
struct Run {
    std::string text;
    Color color;
};

// A line without runs is an empty line; it draws nothing but still takes up its height.
struct Line {
    std::vector<Run> runs;
};

// Characters next to which a line may break without a space. The ranges include full-width
// punctuation such as 0xFF0C, which is why layout() asks isClosing() as well.
bool isCjk(std::uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

/// Punctuation that must not begin a line; it hangs past the edge instead.
bool isClosing(std::uint32_t cp) {
    switch (cp) {
        case 0xFF0C: case 0x3002: case 0xFF01: case 0xFF1F: case 0x3001: case 0xFF1B: case 0xFF1A:
        case 0xFF09: case 0x300D: case 0x300F: case 0x201D: case 0x2019: case 0x3011: case 0x300B:
        case '!': case '?': case ',': case '.': case ';': case ':': case ')': case ']':
            return true;
        default:
            return false;
    }
}

// Rounded to the nearest step: 0.5 is 127.5 and becomes 128.
SDL_Color toSdl(const Color& c) {
    Color k = c.clamped();
    auto u = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
    return {u(k.r), u(k.g), u(k.b), u(k.a)};
}

/// Breaks the label's spans into drawn lines at `wrapWidth` pixels (0: only at its own line breaks); the
/// summed glyph advances of each drawn line go to `widths`.
std::vector<Line> layout(TTF_Font* f, const RichText::Parsed& parsed, int wrapWidth, std::vector<int>& widths) {
    std::vector<Line> lines;
    std::vector<Unit> units;
    // Only moves forward, so the spans must be sorted by their source line.
    std::size_t spanAt = 0;
    for (int source = 0; source < parsed.lineCount; ++source) {
        units.clear();
        for (; spanAt < parsed.spans.size() && parsed.spans[spanAt].line == source; ++spanAt) {
            const std::string& s = parsed.spans[spanAt].text;
            for (std::size_t i = 0; i < s.size();) {
                std::size_t after = i;
                const std::uint32_t cp = utf8::next(s, after);
                const std::size_t len = after - i;
                int advance = 0;
                // A glyph without metrics counts as 0 wide but stays in the text.
                if (TTF_GlyphMetrics32(f, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
                units.push_back({cp, spanAt, i, len, advance});
                i += len;
            }
        }
        auto emit = [&](std::size_t from, std::size_t to) {
            while (to > from && units[to - 1].cp == ' ') --to;  // no trailing spaces at a break
            Line line;
            for (std::size_t k = from; k < to; ++k) {
                const Unit& u = units[k];
                const TextSpan& span = parsed.spans[u.span];
                if (line.runs.empty() || k == from || units[k - 1].span != u.span)
                    line.runs.push_back({std::string(), span.color});
                line.runs.back().text.append(span.text, u.start, u.length);
            }
            lines.push_back(std::move(line));
            int w = 0;
            for (std::size_t k = from; k < to; ++k) w += units[k].advance;
            widths.push_back(w);
        };
        std::size_t lineStart = 0;
        // An index into units, always one past a unit already looked at, so 0 can stand for none.
        std::size_t breakAt = 0;  // a start for the next line found so far (0: none)
        int width = 0;
        for (std::size_t i = 0; i < units.size(); ++i) {
            const Unit& u = units[i];
            // A closing mark or a space never starts the next line, so it may run past the edge. i
            // > lineStart gives every line at least one character, even one wider than wrapWidth.
            if (wrapWidth > 0 && width + u.advance > wrapWidth && i > lineStart && !isClosing(u.cp) && u.cp != ' ') {
                // With wrapWidth 50 and advances of 10, "abc defg" overflows at 'e'; breakAt is 4,
                // just after the space, so "abc" is emitted and 'd' moves down. "abcdefg" has no
                // such place and is cut at 'f'.
                std::size_t next = breakAt > lineStart ? breakAt : i;
                emit(lineStart, next);
                lineStart = next;
                while (lineStart < i && units[lineStart].cp == ' ') ++lineStart;
                width = 0;
                // The characters carried down from breakAt to i already take up room on the new
                // line.
                for (std::size_t k = lineStart; k < i; ++k) width += units[k].advance;
                breakAt = 0;
            }
            width += u.advance;
            if (u.cp == ' ' || isCjk(u.cp)) breakAt = i + 1;
            // Allows a break between a Latin word and the CJK character after it, where there is
            // no space.
            if (i + 1 < units.size() && isCjk(units[i + 1].cp) && !isClosing(units[i + 1].cp)) breakAt = i + 1;
        }
        // Runs for a source line without characters too, which keeps blank lines in the label.
        emit(lineStart, units.size());
    }

    return lines;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontFile font) : renderer_(renderer), fontFile_(std::move(font)) {}

// Fonts read from the mapping, so they are closed before it is removed. The SDL_Renderer and
// SDL_ttf must still be alive here.
TextCache::~TextCache() {
    for (auto& [id, e] : entries_)
        if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
    for (auto& [size, a] : atlases_)
        if (a.texture) SDL_DestroyTexture(a.texture);
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (fontMap_) ::munmap(fontMap_, fontMapSize_);
}

bool TextCache::check(std::string& error) {
    if (font(16)) return true;
    error = "字体无法打开 " + utf8::oneLine(fontFile_.path) + ": " + TTF_GetError();
    return false;
}

TTF_Font* TextCache::font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = fonts_.find(pixelSize);
    // A size that failed to open is stored as null and is not tried again.
    if (it != fonts_.end()) return it->second;
    if (!fontMap_) {
        // Mapped rather than read: FreeType touches only the tables and glyphs it draws, and nothing is
        // copied or zero-filled before the first frame (a CJK font is several megabytes).
        const int fd = ::open(fontFile_.path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (map != MAP_FAILED) fontMap_ = map, fontMapSize_ = static_cast<std::size_t>(st.st_size);
        }
        // The mapping stays valid after the descriptor is closed. If mapping failed, SDL_ttf opens
        // the file by its path below.
        if (fd >= 0) ::close(fd);
    }
    // Each font gets its own stream over the shared memory, because a stream has a read position.
    // The 1 lets SDL_ttf free the stream with the font; the mapping itself is left alone.
    TTF_Font* f = fontMap_ ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(fontMap_, static_cast<int>(fontMapSize_)), 1,
                                                 pixelSize, fontFile_.index)
                           : TTF_OpenFontIndex(fontFile_.path.c_str(), pixelSize, fontFile_.index);
    fonts_.emplace(pixelSize, f);
    return f;
}

TextCache::Rendered TextCache::get(const Text& text, std::size_t objectId, int pixelSize, int wrapWidth, long draw,
                                   int boxWidth, int boxHeight, int minPixels) {
    auto [it, added] = entries_.try_emplace(objectId);
    Entry& e = it->second;
    if (added)
        e.age = order_.insert(order_.end(), objectId);
    else
        order_.splice(order_.end(), order_, e.age);
    e.lastUsed = draw;
    if (e.text == &text && e.revision == text.revision() && e.pixelSize == pixelSize && e.wrapWidth == wrapWidth &&
        e.boxWidth == boxWidth && e.boxHeight == boxHeight && e.minPixels == minPixels && e.content == text.text()) {
        ++stats_.hits;
        return e.rendered;
    }
    if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
    e.text = &text;
    e.revision = text.revision();
    e.content = text.text();
    e.pixelSize = pixelSize;
    e.wrapWidth = wrapWidth;
    e.boxWidth = boxWidth;
    e.boxHeight = boxHeight;
    e.minPixels = minPixels;
    auto [size, wrap] = fit(text, pixelSize, wrapWidth, boxWidth, boxHeight, minPixels);
    e.rendered = rasterise(text, size, wrap);
    e.rendered.pixelSize = size;
    ++stats_.rasterised;
    return e.rendered;
}

// Glyph advances grow about in proportion to the size, so each try aims at the size that would just fit
// and the next corrects what hinting and rounding left; a few tries settle it.
std::pair<int, int> TextCache::fit(const Text& text, int pixelSize, int wrapWidth, int boxWidth, int boxHeight, int minPixels) {
    if (boxWidth <= 0 || boxHeight <= 0) return {pixelSize, wrapWidth};
    const RichText::Parsed& parsed = text.spans();
    struct Size {
        int width = 0, height = 0;
    };
    auto measure = [&](int size, int wrap) {
        Size m;
        TTF_Font* f = font(size);
        if (!f) return m;
        std::vector<int> widths;
        std::vector<Line> lines = layout(f, parsed, wrap, widths);
        for (int w : widths) m.width = std::max(m.width, w);
        int skip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(f) * text.lineSpacing())));
        m.height = lines.empty() ? 0 : static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(f);
        return m;
    };
    const int smallest =
        std::min(pixelSize, std::max({kMinFitPixels, minPixels, static_cast<int>(std::ceil(pixelSize * kMinFitShare))}));
    auto shrink = [&](int size, double ratio) {
        return std::max(smallest, std::min(size - 1, static_cast<int>(std::floor(size * ratio))));
    };

    // On its own lines: shrunk until the widest is as wide as the box (a single line may reach past the
    // box's height, several may not).
    const bool oneLine = parsed.lineCount <= 1;
    auto fits = [&](const Size& m) { return m.width <= boxWidth && (oneLine || m.height <= boxHeight); };
    int size = pixelSize;
    Size m = measure(size, 0);
    for (int tries = 0; tries < 4 && !fits(m) && size > smallest; ++tries) {
        double ratio = std::min(static_cast<double>(boxWidth) / std::max(1, m.width),
                                oneLine ? 1.0 : static_cast<double>(boxHeight) / std::max(1, m.height));
        size = shrink(size, ratio);
        m = measure(size, 0);
    }
    if (fits(m) || wrapWidth <= 0) return {size, wrapWidth};

    // Too long for its lines even at the smallest size: wrapped at full size, shrunk while taller than the box.
    size = pixelSize;
    m = measure(size, wrapWidth);
    for (int tries = 0; tries < 4 && m.height > boxHeight && size > smallest; ++tries) {
        size = shrink(size, std::sqrt(static_cast<double>(boxHeight) / std::max(1, m.height)));
        m = measure(size, wrapWidth);
    }
    return {size, wrapWidth};
}

// The front of order_ is the entry unused for longest, so the first one young enough ends the
// walk; this needs draw numbers that never go down. At draw 100 with maxAge 60, an entry last used
// at 39 goes and one used at 40 stays.
void TextCache::evict(long draw, long maxAge) {
    while (!order_.empty()) {
        auto it = entries_.find(order_.front());
        if (draw - it->second.lastUsed <= maxAge) break;
        if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
        entries_.erase(it);
        order_.pop_front();
    }
}

TextCache::Rendered TextCache::rasterise(const Text& text, int pixelSize, int wrapWidth) {
    TTF_Font* f = font(pixelSize);
    if (!f) return {};
    const RichText::Parsed& parsed = text.spans();

    std::vector<int> advances;
    std::vector<Line> lines = layout(f, parsed, wrapWidth, advances);

    // Rasterise each run, then copy them into one surface.
    struct Piece {
        SDL_Surface* surface;
        int x;
        int line;
    };
    std::vector<Piece> pieces;
    // Summed from the rendered surfaces, whose widths can differ from the advances, so that runs
    // are placed side by side without overlapping.
    std::vector<int> widths(lines.size(), 0);
    for (std::size_t l = 0; l < lines.size(); ++l)
        for (const Run& run : lines[l].runs) {
            if (run.text.empty()) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), toSdl(run.color));
            // A run that cannot be rendered is left out and takes no room.
            if (!s) continue;
            pieces.push_back({s, widths[l], static_cast<int>(l)});
            widths[l] += s->w;
        }
    int total = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    int skip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(f) * text.lineSpacing())));
    int height = lines.empty() ? 0 : static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(f);
    Rendered out;
    if (total > 0 && height > 0) {
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, total, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (canvas) {
            SDL_FillRect(canvas, nullptr, 0);
            int h = static_cast<int>(text.alignment()) % 3;  // 0 left, 1 centre, 2 right
            for (const Piece& p : pieces) {
                int lineWidth = widths[static_cast<std::size_t>(p.line)];
                // In a label 200 wide, a line of 120 starts at 0, 40 or 80.
                int offset = h == 0 ? 0 : h == 1 ? (total - lineWidth) / 2 : total - lineWidth;
                SDL_Rect dst{offset + p.x, p.line * skip, p.surface->w, p.surface->h};
                SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);  // runs do not overlap: copy exactly
                SDL_BlitSurface(p.surface, nullptr, canvas, &dst);
            }
            out.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
            // Width and height stay 0 when there is no texture.
            if (out.texture) {
                SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
                out.width = total;
                out.height = height;
            }
            SDL_FreeSurface(canvas);
        }
    }
    for (Piece& p : pieces) SDL_FreeSurface(p.surface);
    return out;
}

const TextCache::GlyphAtlas* TextCache::atlas(int pixelSize, std::string_view alphabet) {
    if (auto it = atlases_.find(pixelSize); it != atlases_.end()) return it->second.texture ? &it->second : nullptr;
    GlyphAtlas& a = atlases_[pixelSize];
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    std::vector<std::pair<char32_t, SDL_Surface*>> glyphs;
    int total = 0;
    for (std::size_t i = 0; i < alphabet.size();) {
        const std::size_t from = i;
        const char32_t cp = utf8::next(alphabet, i);
        if (cp == 0 || cp == utf8::kReplacement || a.glyph(cp).w > 0) continue;
        const std::string one(alphabet.substr(from, i - from));
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, one.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        const GlyphAtlas::Glyph g{total, s->w};
        if (cp < a.glyphs.size())
            a.glyphs[cp] = g;
        else
            a.wide.emplace_back(cp, g);
        total += s->w + 1;  // a free column between glyphs keeps filtering from bleeding over
        glyphs.emplace_back(cp, s);
    }
    const int height = TTF_FontHeight(f);
    if (total > 0 && height > 0) {
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, total, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (sheet) {
            SDL_FillRect(sheet, nullptr, 0);
            for (auto& [c, s] : glyphs) {
                SDL_Rect dst{a.glyph(c).x, 0, s->w, s->h};
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, nullptr, sheet, &dst);
            }
            a.texture = SDL_CreateTextureFromSurface(renderer_, sheet);
            if (a.texture) SDL_SetTextureBlendMode(a.texture, SDL_BLENDMODE_BLEND);
            a.width = total;
            a.height = height;
            SDL_FreeSurface(sheet);
        }
    }
    for (auto& [c, s] : glyphs) SDL_FreeSurface(s);
    return a.texture ? &a : nullptr;
}

}  // namespace engine
