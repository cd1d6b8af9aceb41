/*
 * Builds sprites and reads single pixels from their shared RGBA bytes, answering four zeros
 * whenever the bytes cannot supply one.
 */
#include "engine/media/Sprite.h"

#include <utility>

namespace engine {

Sprite::Sprite(std::string path_, int width_, int height_, std::shared_ptr<const Pixels> pixels_)
    : path(std::move(path_)), width(width_), height(height_), pixels(std::move(pixels_)) {}

std::array<std::uint8_t, 4> Sprite::pixel(int x, int y) const {
    if (!pixels || x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // In an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    // Nothing ties the buffer's length to width and height, so one that is too short is caught
    // here.
    if (at + 4 > pixels->size()) return {0, 0, 0, 0};
    return {(*pixels)[at], (*pixels)[at + 1], (*pixels)[at + 2], (*pixels)[at + 3]};
}

}  // namespace engine
