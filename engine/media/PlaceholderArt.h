// Stand-in art for paths whose real pictures the project does not have. For every path that starts with a
// registered prefix it draws a square RGBA picture derived from a hash of the whole path: a shape (circle,
// square, diamond, triangle, hexagon, star or blob) in one colour with an outline, a stripe or dot pattern
// in a second colour and a pair of "eyes", on a transparent ground. The same path always gives the same
// pixels; different paths give visibly different pictures. Other paths are not this provider's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/ResourceProvider.h"
#include "engine/media/Sprite.h"

namespace engine {

class PlaceholderArt : public ResourceProvider {
public:
    /// Pictures are `size` × `size` pixels. Without `drawPixels` the sprites have their size only, for a
    /// program that draws nothing (headless): drawing them is most of the work of its first frame.
    explicit PlaceholderArt(int size = 128, bool drawPixels = true);

    /// Paths starting with `prefix` (e.g. "guaiwu/creature_") get placeholder art.
    void addPrefix(std::string prefix);
    /// True when `path` starts with a registered prefix.
    bool covers(std::string_view path) const;

    std::shared_ptr<Sprite> load(std::string_view path) override;

    /// The picture for `path`, whatever the prefixes: size × size RGBA, top row first.
    static Sprite::Pixels draw(std::string_view path, int size);
    /// 64-bit FNV-1a hash of the path's bytes, the seed of its picture.
    static std::uint64_t hashOf(std::string_view path);

private:
    int size_;
    bool drawPixels_;
    std::vector<std::string> prefixes_;
};

}  // namespace engine
