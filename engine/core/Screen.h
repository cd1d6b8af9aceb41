// The screen the game is laid out on, in pixels. Layouts are written for the 1080 × 2340 portrait
// reference; the backend sets the real size (the headless backend keeps the reference).
#pragma once

namespace engine {

class Screen {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 2340;
    static int width() { return width_; }
    static int height() { return height_; }
    static void setSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

private:
    static inline int width_ = kReferenceWidth;
    static inline int height_ = kReferenceHeight;
};

}  // namespace engine
