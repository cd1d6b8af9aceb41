// The screen the game is drawn on, in pixels. The backend sets the real size (the headless backend uses
// the product's reference layout size, Application::product()); it is 0 × 0 until a backend is made.
// Whether anyone watches it: a headless run that no script drives or reads is watched by nobody, and
// the work only a picture would show (layout upkeep, animation) is skipped there.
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

    /// False only in a run where nothing is drawn and nothing looks at the objects (their places,
    /// sizes and turns): components that only keep up what the screen shows then do no frame work.
    static bool watched() { return watched_; }
    static void setWatched(bool watched) { watched_ = watched; }

private:
    static inline int width_ = 0;
    static inline int height_ = 0;
    static inline bool watched_ = true;
};

}  // namespace engine
