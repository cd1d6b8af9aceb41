/*
 * Checks how sprites are read from PNG files below an assets folder. One test writes a small
 * picture with SDL_image and loads it back through the provider, comparing size and pixels. The
 * others cover which relative paths are accepted and how the folder is taken from GUAJI_ASSETS.
 * Files live in a temporary folder made by each test.
 */
#include "engine/backend/sdl/PngProvider.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/media/Sprite.h"
#include "support/TempDir.h"

namespace {

using engine::PngProvider;

TEST(PngProvider, LoadsAFileAsRgbaTopRowFirst) {
    test_support::TempDir dir;
    std::filesystem::create_directories(dir.file("UI"));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    auto* p = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            Uint8* q = p + y * s->pitch + x * 4;
            // Red encodes the column and green the row, so a flipped or transposed picture would
            // show: (2, 0) must read 20, 0 and (1, 1) must read 10, 100.
            q[0] = static_cast<Uint8>(10 * x), q[1] = static_cast<Uint8>(100 * y), q[2] = 7, q[3] = 200;
        }
    ASSERT_EQ(IMG_SavePNG(s, dir.file("UI/icon.png").c_str()), 0);
    SDL_FreeSurface(s);

    PngProvider provider(dir.path);
    auto sprite = provider.load("UI/icon");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->path, "UI/icon");
    EXPECT_EQ(sprite->width, 3);
    EXPECT_EQ(sprite->height, 2);
    EXPECT_EQ(sprite->pixel(2, 0), (std::array<std::uint8_t, 4>{20, 0, 7, 200}));
    EXPECT_EQ(sprite->pixel(1, 1), (std::array<std::uint8_t, 4>{10, 100, 7, 200}));

    EXPECT_EQ(provider.load("UI/none"), nullptr) << "a missing file is left to the next provider";
    std::filesystem::create_directories(dir.file("inside"));
    // The folder `inside` exists, so this path would resolve on disk; the null result therefore
    // comes from refusing `..`, not from a missing file.
    EXPECT_EQ(provider.load("inside/../UI/icon"), nullptr);
}

TEST(PngProvider, RefusesPathsThatLeaveTheAssetsFolder) {
    struct Case {
        const char* path;
        bool safe;
    };
    for (Case c : {Case{"UI/setting_icon_sound", true}, Case{"guaiwu/creature_7", true}, Case{"a", true},
                   Case{"", false}, Case{"/etc/passwd", false}, Case{"../secret", false}, Case{"UI/../../x", false},
                   Case{"UI/./x", false}, Case{"UI//x", false}, Case{"UI/", false}, Case{"UI\\x", false},
                   Case{"C:/x", false}})
        EXPECT_EQ(PngProvider::safePath(c.path), c.safe) << c.path;
}

TEST(PngProvider, AssetsFolderFromTheEnvironment) {
    test_support::TempDir dir;
    setenv("GUAJI_ASSETS", dir.path.c_str(), 1);
    EXPECT_EQ(PngProvider::findAssetsRoot(), dir.path);
    setenv("GUAJI_ASSETS", dir.file("absent").c_str(), 1);
    EXPECT_EQ(PngProvider::findAssetsRoot(), "");
    // The variable belongs to the whole process and would otherwise reach later tests.
    unsetenv("GUAJI_ASSETS");
}

}  // namespace
