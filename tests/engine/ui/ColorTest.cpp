#include "engine/ui/Color.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

TEST(ColorTest, ContrastRatioOfKnownPairs) {
    struct Case {
        Color a, b;
        float ratio;
    };
    const Case cases[] = {
        {kBlack, kWhite, 21},
        {kWhite, kWhite, 1},
        {Color{0x76 / 255.0f, 0x76 / 255.0f, 0x76 / 255.0f, 1}, kWhite, 4.54f},  // the lightest grey that reads on white
        {Color{0x40 / 255.0f, 0x1c / 255.0f, 0x44 / 255.0f, 1}, Color{0x1a / 255.0f, 0x1a / 255.0f, 0x26 / 255.0f, 1}, 1.2f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::contrastRatio(c.a, c.b), c.ratio, 0.02f);
        EXPECT_FLOAT_EQ(engine::contrastRatio(c.a, c.b), engine::contrastRatio(c.b, c.a));
    }
}

TEST(ColorTest, ReadableOnMovesAwayFromTheGroundOnlyAsFarAsNeeded) {
    struct Case {
        Color colour, ground;
        bool lighter;  ///< moved toward white (else toward black)
    };
    const Case cases[] = {
        {{0.25f, 0.11f, 0.27f, 0.8f}, {0.1f, 0.1f, 0.15f, 1}, true},   // dark purple on a dark ground
        {{0.25f, 0.11f, 0.27f, 0.8f}, {0.3f, 0.12f, 0.3f, 1}, true},   // on a ground of nearly its colour
        {{0.80f, 0.75f, 0.85f, 1}, {0.9f, 0.9f, 0.85f, 1}, false},     // pale lilac on a light ground
    };
    for (const Case& c : cases) {
        const Color r = engine::readableOn(c.colour, c.ground, 4.5f);
        EXPECT_GE(engine::contrastRatio(r, c.ground), 4.5f);
        EXPECT_LT(engine::contrastRatio(r, c.ground), 4.7f) << "no farther than needed";
        EXPECT_EQ(r.a, c.colour.a);
        EXPECT_EQ(r.r > c.colour.r, c.lighter);
    }
    EXPECT_EQ(engine::readableOn(kWhite, kBlack, 4.5f), kWhite) << "a readable colour is kept";
}

TEST(ColorTest, OverBlendsByAlpha) {
    EXPECT_EQ(engine::over(Color{1, 1, 1, 0.5f}, kBlack), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(engine::over(Color{0.2f, 0.4f, 0.6f, 1}, kWhite), (Color{0.2f, 0.4f, 0.6f, 1}));
}

}  // namespace
