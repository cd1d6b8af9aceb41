// Many short-lived numbers (damage and the like) as one graphic: a pool of entries, each rising at its
// own speed until its time is up, all moved and pruned in one pass per frame, and drawn by the renderer
// from one atlas of glyphs per size, so no entry is an object of its own or rasterises text of its own.
//
// An entry's position is in the object's local units, the centre of a `cellSize` box in which its text
// is centred (as a MiddleCenter label of that size would be). Its lifetime counts from the first frame
// after it was added, and it is gone from the first frame whose game time reaches its end. Only the
// characters of kAlphabet (UTF-8: the digits, the signs of a number and the large-number units) are
// drawn; others are dropped when the entry is added. An outline, when given, is drawn around each
// entry's glyphs, under them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class NumberBatch : public Graphic {
public:
    static constexpr std::string_view kAlphabet = "0123456789.-+E万亿";
    static constexpr std::size_t kMaxLength = 24;  ///< bytes of an entry's text

    struct Entry {
        Vector2 position;          ///< local units, centre of the entry's box
        float speed = 0;           ///< rise, local units per second
        std::int64_t lifeMicros = 0;
        std::int64_t endMicros = -1;  ///< -1 until its first frame
        std::uint8_t length = 0;
        char text[kMaxLength] = {};

        std::string_view view() const { return {text, length}; }
    };

    int fontSize() const { return fontSize_; }
    void setFontSize(int value);
    Vector2 cellSize{100, 40};  ///< the box each entry's text is centred in, local units
    Outline outline;            ///< the edge around every entry's glyphs (none by default)

    /// Adds one entry drawn above the earlier ones.
    void add(Vector2 position, float speed, float lifeSeconds, std::string_view text);
    void clear();
    const std::vector<Entry>& entries() const { return entries_; }

    /// Drops the entries whose time is up, then lifts the others by speed × the frame's length.
    void Update() override;
    bool hitTest(Vector2) const override { return false; }

private:
    std::vector<Entry> entries_;
    int fontSize_ = 14;
};

}  // namespace engine
