// A named image: the resource path it was loaded by, its size in pixels and, when the image was made in
// memory, its pixels, or a vector picture (an SVG document) that the backend rasterises at the size it is
// drawn. Backends upload the pixels once (or each size of the vector picture) and keep the result in `texture`.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite {
public:
    /// RGBA bytes, 4 per pixel, rows from the top row down, `width * height * 4` in all.
    using Pixels = std::vector<std::uint8_t>;

    Sprite() = default;
    Sprite(std::string path, int width, int height, std::shared_ptr<const Pixels> pixels = nullptr);

    std::string path;                     ///< resource path the sprite was loaded by
    int width = 0;                        ///< size in pixels
    int height = 0;
    std::shared_ptr<const Pixels> pixels; ///< image data, or nullptr when the backend loads it itself
    std::shared_ptr<const std::string> vector;  ///< SVG document drawn at the size shown, or nullptr
    std::shared_ptr<void> texture;        ///< the backend's uploaded copy; opaque to everything else

    /// The RGBA value at (x, y), counted from the top-left corner; zeros outside the image or without data.
    std::array<std::uint8_t, 4> pixel(int x, int y) const;
};

}  // namespace engine
