/*
 * Checks the pictures drawn in place of missing art. PlaceholderArt serves paths that start with a
 * registered prefix, and draw() makes the RGBA pixels from the path and a size alone, so one path
 * gives one picture. The tests cover which paths are served, the pixels themselves, how far
 * pictures of a series differ, and loading through the shared Resources registry.
 */
#include "engine/media/PlaceholderArt.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/Resources.h"

namespace {

using engine::PlaceholderArt;
using engine::Resources;
using engine::Sprite;

/// Share of pixels in which some channel differs by more than a fifth of its range.
double differingShare(const Sprite::Pixels& a, const Sprite::Pixels& b) {
    // Pixels are four bytes each. Both pictures must have the same size, as b is read at a's
    // indexes, and must not be empty, as the count is divided by.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        bool d = false;
        for (std::size_t c = 0; c < 4; ++c) d = d || std::abs(int(a[i + c]) - int(b[i + c])) > 48;
        differing += d;
    }
    return static_cast<double>(differing) / static_cast<double>(a.size() / 4);
}

TEST(PlaceholderArtTest, DrawsOnlyRegisteredPrefixes) {
    PlaceholderArt art(64);
    art.addPrefix("guaiwu/creature_");
    art.addPrefix("wuqi/Sword_");
    auto boss = art.load("guaiwu/creature_7");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->path, "guaiwu/creature_7");
    EXPECT_EQ(boss->width, 64);
    EXPECT_EQ(boss->height, 64);
    ASSERT_NE(boss->pixels, nullptr);
    EXPECT_EQ(boss->pixels->size(), 64u * 64u * 4u);
    EXPECT_NE(art.load("wuqi/Sword_12"), nullptr);
    EXPECT_EQ(art.load("UI/UI_Bar"), nullptr);
    // The path is shorter than the registered prefix, and matching a part of it is not enough.
    EXPECT_EQ(art.load("guaiwu/"), nullptr);
}

TEST(PlaceholderArtTest, SamePathSamePicture) {
    EXPECT_EQ(PlaceholderArt::draw("guaiwu/creature_3", 128), PlaceholderArt::draw("guaiwu/creature_3", 128));
}

TEST(PlaceholderArtTest, PictureHasAFigureOnATransparentGround) {
    auto pixels = PlaceholderArt::draw("guaiwu/creature_1", 128);
    Sprite sprite("guaiwu/creature_1", 128, 128, std::make_shared<const Sprite::Pixels>(pixels));
    // Index 3 is alpha: clear in the corner, solid at the centre.
    EXPECT_EQ(sprite.pixel(0, 0)[3], 0);
    EXPECT_EQ(sprite.pixel(64, 64)[3], 255);
    // Coordinates outside the picture read as transparent black and do not wrap round.
    EXPECT_EQ(sprite.pixel(-1, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

// Every stage has its own boss and every item number its own icon, so any two pictures of one series
// must differ in a good share of their pixels, not just in a few.
TEST(PlaceholderArtTest, EveryPictureOfASeriesLooksDifferent) {
    const std::pair<const char*, int> series[] = {{"guaiwu/creature_", 49}, {"wuqi/Sword_", 61},
                                                  {"yifu/Chest_", 61},      {"kuzi/Pants_", 42},
                                                  {"xiezi/Boots_", 56},     {"shoutao/Gloves_", 28}};
    for (auto [prefix, count] : series) {
        std::vector<Sprite::Pixels> pictures;
        for (int n = 1; n <= count; ++n) pictures.push_back(PlaceholderArt::draw(prefix + std::to_string(n), 48));
        // Compares each pair once, which makes 49 * 48 / 2 = 1176 pairs for the first series. A
        // picture has 48 * 48 = 2304 pixels, so more than 0.05 means at least 116 differing ones.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            for (std::size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_GT(differingShare(pictures[i], pictures[j]), 0.05) << prefix << i + 1 << " vs " << j + 1;
    }
}

TEST(PlaceholderArtTest, ServesResourcesWhenRegistered) {
    // The registry is shared by the process, so it is emptied before and after to keep providers
    // from leaking between tests.
    Resources::clear();
    auto art = std::make_shared<PlaceholderArt>();
    art->addPrefix("guaiwu/creature_");
    Resources::addProvider(art);
    auto sprite = Resources::Load("guaiwu/creature_2");
    ASSERT_NE(sprite, nullptr);
    // No size was given to the constructor, so this pins its default.
    EXPECT_EQ(sprite->width, 128);
    EXPECT_EQ(Resources::Load("yifu/Chest_1"), nullptr);
    Resources::clear();
}

}  // namespace
