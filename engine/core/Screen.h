// The screen the game is drawn on, in pixels. The backend sets the real size (the headless backend uses
// the product's reference layout size, Application::product()); it is 0 × 0 until a backend is made.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void setSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

private:
    static inline int width_ = 0;
    static inline int height_ = 0;
};

}  // namespace engine
