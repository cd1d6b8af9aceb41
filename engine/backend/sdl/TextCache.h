// Text labels rasterised through SDL2_ttf into textures, kept until the label changes.
//
// A label given a box is fitted to it: when a line of it is wider than the box, the label is first drawn
// smaller, down to kMinFitShare of its size (never under kMinFitPixels), on its own lines; only a text
// still too long at that size is wrapped at the box's width, at its full size, and then shrunk while it is
// taller than the box. What does not fit even then spills.
//
// A label is laid out from its coloured spans (Text::spans(): colour tags and line breaks already
// resolved): each line is broken greedily at the wrap width, preferring a space or a CJK character
// as the break point; closing punctuation may hang past the edge rather than start a line. Every line
// is aligned left, centre or right inside the texture as the label's anchor says.
//
// Entries are keyed by the label's object id and checked against the component's address, its
// revision, its text and the pixel size and wrap width asked for, so a label that changes (or a new
// label that reuses an id or an address) is rasterised again and an unchanged one never is. Entries
// not asked for during `maxAge` draws are dropped, which also frees those of destroyed labels; the
// entries are kept in the order of their last use, so a draw looks only at the oldest. The font file is
// mapped into memory once and each pixel size opened from there, once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/media/FontLocator.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine {

class Text;

class TextCache {
public:
    struct Stats {
        long rasterised = 0;  ///< labels rasterised (cache misses that produced a texture or found it empty)
        long hits = 0;        ///< labels drawn from an existing texture
    };
    /// A label's texture and its size in pixels; no texture for a label with nothing to draw.
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int pixelSize = 0;  ///< the size it was drawn at (smaller than asked when fitted to its box)
    };
    /// Fitting never shrinks a label below this share of its size, nor below kMinFitPixels.
    static constexpr double kMinFitShare = 0.7;
    static constexpr int kMinFitPixels = 10;

    TextCache(SDL_Renderer* renderer, FontFile font);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// Opens the font once to check that it loads; false with a reason otherwise.
    bool check(std::string& error);

    /// The texture of `text` drawn at `pixelSize`, lines broken at `wrapWidth` pixels (0: no wrapping),
    /// fitted to a box of `boxWidth` × `boxHeight` pixels when both are positive, never below `minPixels`
    /// (nor kMinFitPixels). `draw` numbers the current draw, for eviction.
    Rendered get(const Text& text, std::size_t objectId, int pixelSize, int wrapWidth, long draw, int boxWidth = 0,
                 int boxHeight = 0, int minPixels = 0);
    /// Drops entries last used more than `maxAge` draws before `draw`.
    void evict(long draw, long maxAge);

    /// White glyphs of some characters side by side in one texture, for drawing many short texts (tinted
    /// through vertex colours) without a texture each. Kept for the cache's life, one per pixel size.
    struct GlyphAtlas {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  ///< the texture's size; height is the font's line height
        struct Glyph {
            int x = 0, w = 0;  ///< where the glyph starts in the texture and how far it advances
        };
        std::array<Glyph, 128> glyphs{};  ///< by ASCII code; w 0 for characters not in the atlas
        std::vector<std::pair<char32_t, Glyph>> wide;  ///< the characters beyond ASCII
        /// The glyph of `cp`; w 0 when it is not in the atlas.
        Glyph glyph(char32_t cp) const {
            if (cp < glyphs.size()) return glyphs[cp];
            for (const auto& [c, g] : wide)
                if (c == cp) return g;
            return {};
        }
    };
    /// The atlas of the characters of `alphabet` (UTF-8) at `pixelSize`; nullptr when it cannot be made.
    /// The first call for a size decides its characters.
    const GlyphAtlas* atlas(int pixelSize, std::string_view alphabet);

    const Stats& stats() const { return stats_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        const Text* text = nullptr;
        std::uint64_t revision = 0;
        std::string content;
        int pixelSize = 0;
        int wrapWidth = 0;
        int boxWidth = 0, boxHeight = 0;
        int minPixels = 0;
        Rendered rendered;
        long lastUsed = 0;
        std::list<std::size_t>::iterator age;  ///< its place in order_
    };
    _TTF_Font* font(int pixelSize);
    /// The pixel size and wrap width that fit `text` to its box.
    std::pair<int, int> fit(const Text& text, int pixelSize, int wrapWidth, int boxWidth, int boxHeight, int minPixels);
    Rendered rasterise(const Text& text, int pixelSize, int wrapWidth);

    SDL_Renderer* renderer_;
    FontFile fontFile_;
    std::map<int, _TTF_Font*> fonts_;
    std::map<int, GlyphAtlas> atlases_;
    std::unordered_map<std::size_t, Entry> entries_;
    std::list<std::size_t> order_;  ///< entry ids, least recently used first: eviction looks at the front only
    void* fontMap_ = nullptr;       ///< the font file mapped read-only, once; every size opens from it
    std::size_t fontMapSize_ = 0;
    Stats stats_;
};

}  // namespace engine
