#include "engine/backend/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/core/Application.h"
#include "engine/media/Animator.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/backend/sdl/SdlFixture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::Text;
using sdl_test::Picture;

class SdlBackendTest : public sdl_test::SdlFixture {};

// Compares red, green and blue and ignores alpha. The bound is inclusive, so the default of 6
// accepts 122 to 134 for 128, which absorbs rounding in blending; a tolerance of 0 demands the
// exact colour.
bool near(std::array<int, 4> px, int r, int g, int b, int tolerance = 6) {
    return std::abs(px[0] - r) <= tolerance && std::abs(px[1] - g) <= tolerance && std::abs(px[2] - b) <= tolerance;
}

TEST_F(SdlBackendTest, WindowIsPortraitAndSetsTheScreenSize) {
    EXPECT_EQ(backend->drawableWidth(), 540);
    EXPECT_EQ(backend->drawableHeight(), 1170);
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::height(), 1170);
    EXPECT_TRUE(backend->realTime());
    EXPECT_STREQ(SDL_GetWindowTitle(backend->window()), "挂机") << "the product's title";
}

TEST(SdlBackendWindow, KeepsItsSmallestSizeAndStaysPortraitWhenResized) {
    // Has to be set before create(), since SDL picks its video driver when video is initialised.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    engine::SdlBackendOptions options;
    options.minWidth = 360;
    options.minHeight = 780;
    options.pacing = false;
    auto backend = engine::SdlBackend::create(error, options);
    ASSERT_TRUE(backend) << error;
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(backend->window(), &w, &h);
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 780);

    SDL_SetWindowSize(backend->window(), 1200, 900);  // the player drags it wide
    // The resize event is queued by hand, so pollEvents() has one to handle whatever the driver
    // itself reports.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_RESIZED;
    e.window.windowID = SDL_GetWindowID(backend->window());
    SDL_PushEvent(&e);
    backend->pollEvents();
    SDL_GetWindowSize(backend->window(), &w, &h);
    EXPECT_EQ(h, 900);
    // The height is kept and the width follows from the minimum size's shape: 900 × 360 / 780 =
    // 415.4, cut to 415. A 540 × 1170 window has the same ratio.
    EXPECT_EQ(w, 415) << "narrowed to the layout's shape at that height";
    EXPECT_EQ(engine::Screen::width(), backend->drawableWidth());
    // Same order as in the fixture's destructor: the backend goes first, then the screen set-up
    // shared with other tests is put back.
    backend.reset();
    test_support::useReferenceScreen();
}

TEST_F(SdlBackendTest, DrawsImagesSpritesTextsAndClipsToMasks) {
    box(nullptr, "红", {20, 1000, 100, 100}).AddComponent<Image>().setColor({1, 0, 0, 1});
    // Colours written on a 0..255 scale draw at full intensity.
    box(nullptr, "过亮", {140, 1000, 40, 40}).AddComponent<Image>().setColor({255, 255, 0, 1});

    // A 2 × 2 sprite: green top row, blue bottom row.
    auto pixels = std::make_shared<engine::Sprite::Pixels>(engine::Sprite::Pixels{
        0, 255, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255});
    auto& sprite = box(nullptr, "图", {200, 1000, 80, 80}).AddComponent<Image>();
    // Four bytes per pixel, top row first. Stretched to 80 × 80, each source pixel covers 40 × 40,
    // so y 1000 to 1040 must be blue and y 1040 to 1080 green; with y pointing up, a flipped
    // upload would swap them.
    sprite.sprite = std::make_shared<engine::Sprite>("test/sprite", 2, 2, pixels);

    auto& half = box(nullptr, "半", {300, 1000, 100, 50}).AddComponent<Image>();
    half.setColor({1, 1, 1, 1});
    // Half of 100 pixels leaves x 300 to 350, so the samples below at x 320 and x 380 fall on
    // either side of the cut.
    half.fillAmount = 0.5f;

    auto& label = box(nullptr, "标签", {20, 800, 500, 100}).AddComponent<Text>();
    label.setFontSize(48);
    // One label with two colour runs: the tagged part must come out green and the rest in the
    // label's default white, which the pixel counts below tell apart.
    label.setText("<color=#00FF00>绿色</color>白色");

    // A viewport with a mask; its content reaches well outside it.
    auto& viewport = box(nullptr, "视口", {20, 300, 200, 200});
    viewport.AddComponent<engine::RectMask2D>();
    // The content spans y 100 to 700 over the full width, but only the viewport's x 20 to 220, y
    // 300 to 500 may show. It would otherwise also light the spot where the hidden group is
    // sampled.
    box(&viewport, "内容", {0, 100, 540, 600}).AddComponent<Image>().setColor({1, 1, 0, 1});

    // Groups: alpha 0 hides, alpha 0.5 halves.
    auto& hidden = box(nullptr, "隐藏", {300, 300, 100, 100});
    hidden.AddComponent<engine::CanvasGroup>().alpha = 0;
    box(&hidden, "白", {300, 300, 100, 100}).AddComponent<Image>().setColor({1, 1, 1, 1});
    auto& faded = box(nullptr, "半透明", {420, 300, 100, 100});
    faded.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& inner = box(&faded, "组", {420, 300, 100, 100});
    // Two nested groups at 0.5 give 0.25, so white over the black background becomes 255 × 0.25,
    // about 64. If only the nearest group counted, it would be 128.
    inner.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    box(&inner, "白", {420, 300, 100, 100}).AddComponent<Image>().setColor({1, 1, 1, 1});

    auto shot = shoot();
    ASSERT_TRUE(shot->ok());
    ASSERT_EQ(shot->width(), 540);
    ASSERT_EQ(shot->height(), 1170);
    EXPECT_TRUE(near(shot->at(70, 1050), 255, 0, 0));
    EXPECT_TRUE(near(shot->at(160, 1020), 255, 255, 0));
    EXPECT_TRUE(near(shot->at(240, 1070), 0, 255, 0)) << "top row of the sprite on top";
    EXPECT_TRUE(near(shot->at(240, 1010), 0, 0, 255));
    EXPECT_TRUE(near(shot->at(320, 1025), 255, 255, 255));
    EXPECT_TRUE(near(shot->at(380, 1025), 0, 0, 0)) << "fill amount keeps the left half";

    int green = 0, white = 0, outside = 0;
    // This band holds nothing but the label: the masked content would end at y 700 even unclipped,
    // and the boxes above start at y 1000. A lit pixel outside the label's rectangle is therefore
    // text that spilled.
    for (int y = 700; y < 1000; ++y)
        for (int x = 0; x < 540; ++x) {
            auto p = shot->at(x, y);
            bool inRect = x >= 20 && x < 520 && y >= 800 && y < 900;
            bool lit = p[0] + p[1] + p[2] > 150;
            if (!inRect && lit) ++outside;
            if (inRect && p[1] > 200 && p[0] < 60 && p[2] < 60) ++green;
            if (inRect && p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
        }
    // Only lower bounds, because the exact number of lit pixels depends on the font's glyph shapes
    // and their smoothed edges.
    EXPECT_GT(green, 100);
    EXPECT_GT(white, 100);
    EXPECT_EQ(outside, 0);

    EXPECT_TRUE(near(shot->at(120, 400), 255, 255, 0));
    EXPECT_TRUE(near(shot->at(300, 200), 0, 0, 0)) << "content outside the mask is not drawn";
    EXPECT_TRUE(near(shot->at(120, 250), 0, 0, 0));
    EXPECT_TRUE(near(shot->at(350, 350), 0, 0, 0)) << "a group at alpha 0 draws nothing";
    EXPECT_TRUE(near(shot->at(470, 350), 64, 64, 64, 3)) << "group alphas multiply";
}

TEST_F(SdlBackendTest, VectorSpritesAreRasterisedOncePerDrawnSizeAndTinted) {
    auto square = std::make_shared<engine::Sprite>("test/icon", 512, 512);
    // The white square leaves a margin of 64 units out of 512 on each side. Drawn at 200 pixels
    // that is 25 pixels, so the sample 5 pixels in from the corner must show the background.
    square->vector = std::make_shared<const std::string>(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">"
        "<path fill=\"#ffffff\" d=\"M64 64h384v384H64z\"/></svg>");
    auto& big = box(nullptr, "大", {20, 900, 200, 200}).AddComponent<Image>();
    big.sprite = square;
    big.setColor({1, 0.5f, 0, 1});
    auto& small = box(nullptr, "小", {300, 900, 40, 40}).AddComponent<Image>();
    small.sprite = square;

    auto shot = shoot();
    EXPECT_TRUE(near(shot->at(120, 1000), 255, 128, 0)) << "the picture, tinted by the image colour";
    EXPECT_TRUE(near(shot->at(25, 905), 0, 0, 0)) << "the picture's own transparent margin";
    EXPECT_TRUE(near(shot->at(320, 920), 255, 255, 255));
    // Held by reference, so the later checks read the counters as they stand after each further
    // frame.
    const auto& stats = backend->renderer().stats();
    EXPECT_EQ(stats.vectorsRasterised, 2) << "one raster per drawn size";
    EXPECT_EQ(stats.spritesUploaded, 0);

    small.gameObject().transform().size = {37.5f, 37.5f};  // within the same 4-pixel step: scaled, not redrawn
    shoot();
    shoot();
    EXPECT_EQ(stats.vectorsRasterised, 2);
    // Neither existing raster (200 and 40 pixels) was made for 80, so exactly one more is
    // expected; the two frames before, at 37.5, reused the 40-pixel one.
    small.gameObject().transform().size = {80, 80};
    shoot();
    EXPECT_EQ(stats.vectorsRasterised, 3);
}

TEST_F(SdlBackendTest, ALayerIsDrawnAboveLaterSiblingsOverTheDimmedScreenAndATextOverItsPlate) {
    auto& page = box(nullptr, "页", {0, 0, 540, 1170});
    page.AddComponent<Image>().setColor({1, 1, 1, 1});
    auto& dialog = box(&page, "对话框", {100, 400, 300, 300});
    dialog.AddComponent<Image>().setColor({0, 0, 1, 1});
    // Crosses the dialog at y 500 to 550. Of the sample points, (250, 520) lies in both, (20, 520)
    // only in this strip and (20, 100) only on the page.
    box(&page, "后来的", {0, 500, 540, 50}).AddComponent<Image>().setColor({1, 0, 0, 1});  // built after the dialog

    auto shot = shoot();
    EXPECT_TRUE(near(shot->at(250, 520), 255, 0, 0)) << "without a layer the later sibling covers the dialog";
    auto& layer = dialog.AddComponent<engine::Layer>();
    // Black at half strength halves what is beneath: the red strip goes from 255 to 128 and the
    // white page to 128 in each channel.
    layer.dim = {0, 0, 0, 0.5f};
    shot = shoot();
    EXPECT_TRUE(near(shot->at(250, 520), 0, 0, 255)) << "the layer is drawn last";
    EXPECT_TRUE(near(shot->at(20, 520), 128, 0, 0)) << "what lies outside is dimmed";
    EXPECT_TRUE(near(shot->at(20, 100), 128, 128, 128));
    // x 5000 is far past the 540-pixel width. The layer is still active, so this checks that
    // dimming depends on the layer being visible, not merely present.
    dialog.transform().setPosition({5000, 400, 0});
    shot = shoot();
    EXPECT_TRUE(near(shot->at(20, 100), 255, 255, 255)) << "parked off screen it dims nothing";

    auto& label = box(nullptr, "提示", {0, 900, 540, 100}).AddComponent<Text>();
    label.setFontSize(40);
    label.setAlignment(engine::TextAnchor::MiddleCenter);
    label.setText("提示");
    label.plate = {0, 0.5f, 0, 1};
    // The text is centred at (270, 950) and 40 pixels high, so a point 25 above the centre is past
    // half the font size but within the 20 of padding. Two full-width glyphs plus padding reach
    // roughly x 210 to 330, which leaves x 20 uncovered although it is inside the label's box.
    label.platePadding = 20;
    shot = shoot();
    EXPECT_TRUE(near(shot->at(270, 950 + 25), 0, 128, 0)) << "the plate reaches past the text";
    EXPECT_TRUE(near(shot->at(20, 950), 255, 255, 255)) << "and no further than the text and its margin";
}

// Under a canvas with a smallest text size, a label that its scale would draw at 5 pixels is drawn at
// that size; an outline puts dark pixels round the glyphs of a white text on grey, and none without it.
TEST_F(SdlBackendTest, SmallTextIsRaisedToTheCanvasFloorAndAnOutlineDarkensAroundTheGlyphs) {
    auto& canvas = box(nullptr, "Canvas", {0, 0, 540, 1170});
    canvas.AddComponent<Image>().setColor({0.5f, 0.5f, 0.5f, 1});
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    auto& label = box(&canvas, "小字", {20, 600, 500, 200}).AddComponent<Text>();
    label.setFontSize(5);
    label.setAlignment(engine::TextAnchor::MiddleCenter);
    label.setText("一二三四五");
    // Rows and pixels of the label's area holding near-white ink, and those near black.
    auto measure = [&](int& rows, int& dark) {
        auto shot = shoot();
        rows = dark = 0;
        for (int y = 600; y < 800; ++y) {
            bool ink = false;
            for (int x = 20; x < 520; ++x) {
                const auto px = shot->at(x, y);
                ink = ink || px[0] > 200;
                dark += px[0] < 40 ? 1 : 0;
            }
            rows += ink ? 1 : 0;
        }
    };
    int rows = 0, dark = 0;
    measure(rows, dark);
    EXPECT_LE(rows, 6) << "at its own size";
    scaler.minimumTextPixels = 11;
    label.setText("一二三四五 ");  // a new revision: drawn again
    measure(rows, dark);
    EXPECT_GE(rows, 8) << "raised to the floor";
    EXPECT_EQ(dark, 0);
    label.outline = {{0, 0, 0, 1}, 2};
    label.setText("一二三四五");
    measure(rows, dark);
    EXPECT_GT(dark, 40) << "the outline round the glyphs";
}

TEST_F(SdlBackendTest, WhatAnOpaquePanelCoversIsSkippedAndTheRestStillDrawnWithoutGaps) {
    auto& page = box(nullptr, "页", {0, 0, 540, 1170});
    page.AddComponent<Image>().setColor({1, 0, 0, 1});
    // Lies wholly inside the panel added below, as does the next label. These two are the items
    // expected to be skipped; the page and the translucent strip stick out and must still be
    // drawn.
    box(&page, "藏", {150, 450, 100, 100}).AddComponent<Image>().setColor({0, 1, 0, 1});
    auto& hiddenLabel = box(&page, "藏字", {150, 600, 200, 60}).AddComponent<Text>();
    hiddenLabel.setFontSize(40);
    hiddenLabel.setText("看不见");
    // Half covered, translucent: shows only outside the panel, blended over the page.
    box(&page, "半", {20, 300, 300, 100}).AddComponent<Image>().setColor({0, 0, 1, 0.5f});
    // At fractional pixels, so its edges and the pieces around it must meet exactly.
    auto& panel = box(nullptr, "面板", {100.6f, 350.4f, 300.3f, 400.7f});
    // Opaque and created last, so it is drawn over the rest. It spans x 100.6 to 400.9 and y 350.4
    // to 751.1, and the edge scans below sample the whole pixels on both sides of those values.
    panel.AddComponent<Image>().setColor({1, 1, 1, 1});

    const auto& stats = backend->renderer().stats();
    // A colour is filled by SDL in the first frame that has it and copied from a picture of it later:
    // both must tile alike.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round ? "from pictures" : "first frame");
        // The counter runs on across frames, so each round compares against its value just before
        // the shot.
        long hidden = stats.itemsHidden;
        auto shot = shoot();
        EXPECT_EQ(stats.itemsHidden - hidden, 2) << "the green square and the label under the panel";
        EXPECT_TRUE(near(shot->at(250, 500), 255, 255, 255));
        EXPECT_TRUE(near(shot->at(50, 350), 128, 0, 128)) << "the translucent fill where the panel leaves it";
        EXPECT_TRUE(near(shot->at(200, 320), 128, 0, 128));
        EXPECT_TRUE(near(shot->at(200, 380), 255, 255, 255));
        // Walks along the bottom and top edges. Red and white must match exactly, so a background
        // gap or a half-blended edge pixel fails; only the translucent blue over red, (128, 0,
        // 128), gets a tolerance.
        for (int x = 90; x < 410; ++x)
            for (int y : {345, 350, 351, 352, 500, 750, 751, 752, 760}) {
                auto px = shot->at(x, y);
                ASSERT_TRUE(near(px, 255, 0, 0, 0) || near(px, 255, 255, 255, 0) || near(px, 128, 0, 128)) << x << "," << y;
            }
        // The same scan along the left and right edges, where x 99 to 101 straddles 100.6 and x
        // 400 to 402 straddles 400.9.
        for (int y = 340; y < 760; ++y)
            for (int x : {99, 100, 101, 400, 401, 402}) {
                auto px = shot->at(x, y);
                ASSERT_TRUE(near(px, 255, 0, 0, 0) || near(px, 255, 255, 255, 0) || near(px, 128, 0, 128)) << x << "," << y;
            }
    }

    panel.GetComponent<Image>()->setColor({1, 1, 1, 0.99f});  // no longer opaque: hides nothing
    const long hidden = stats.itemsHidden;
    auto shot = shoot();
    EXPECT_EQ(stats.itemsHidden, hidden);
    // The green square under the panel is drawn again and shows through by one hundredth: red and
    // blue drop to about 252, hence the wider tolerance.
    EXPECT_TRUE(near(shot->at(200, 500), 255, 255, 255, 8));
}

TEST_F(SdlBackendTest, MoreFillColoursThanTheRendererKeepsPicturesForAreAllDrawn) {
    // The red channel is the strip's index, so no two strips share a colour. Every third strip,
    // starting with strip 0, is half transparent, and odd strips have full blue.
    for (int i = 0; i < 100; ++i)
        box(nullptr, "条" + std::to_string(i), {0, 10.0f * static_cast<float>(i), 540, 10})
            .AddComponent<Image>()
            .setColor({static_cast<float>(i) / 255.0f, 0.5f, static_cast<float>(i % 2), i % 3 ? 1.0f : 0.5f});
    for (int round = 0; round < 2; ++round) {
        auto shot = shoot();
        for (int i : {0, 1, 47, 48, 49, 98, 99}) {
            // Works out the colour over black, dividing by 2 for the half-transparent strips.
            // Strip 98 is opaque and even: (98, 128, 0). Strip 99 is a multiple of 3 and odd: (49,
            // 64, 127).
            int blue = i % 2 ? 255 : 0, half = i % 3 ? 1 : 2;
            EXPECT_TRUE(near(shot->at(270, 10 * i + 5), i / half, 128 / half, blue / half, 3)) << "strip " << i << " round " << round;
        }
    }
}

TEST_F(SdlBackendTest, AWidgetThatTakesNoInputIsDrawnInItsDisabledTint) {
    auto& face = box(nullptr, "按钮", {100, 500, 300, 200});
    face.AddComponent<Image>().setColor({0, 1, 1, 1});
    auto& caption = box(&face, "文字", {100, 500, 300, 200}).AddComponent<Text>();
    // At this size the centred solid square covers the sample at (250, 600), while (105, 505) near
    // the corner shows only the button's face.
    caption.setFontSize(150);
    caption.setAlignment(engine::TextAnchor::MiddleCenter);
    caption.setText("■");
    auto& button = face.AddComponent<engine::Button>();
    button.disabledTint = {0.5f, 0.5f, 0.5f, 1};

    auto shot = shoot();
    EXPECT_TRUE(near(shot->at(105, 505), 0, 255, 255)) << "usable: as it is";
    EXPECT_TRUE(near(shot->at(250, 600), 255, 255, 255)) << "the caption's glyph";
    // The tint multiplies the drawn colours: 255 × 0.5 gives 128. The caption has no button of its
    // own and takes the tint from its parent.
    button.interactable = false;
    shot = shoot();
    EXPECT_TRUE(near(shot->at(105, 505), 0, 128, 128)) << "the face dimmed";
    EXPECT_TRUE(near(shot->at(250, 600), 128, 128, 128)) << "and the caption";
    // Switched back on first, so that the group added next is the only thing forbidding input.
    button.interactable = true;
    face.AddComponent<engine::CanvasGroup>().interactable = false;
    shot = shoot();
    EXPECT_TRUE(near(shot->at(105, 505), 0, 128, 128)) << "a group that forbids input dims it too";
    // The group still forbids input here; multiplying by white simply changes nothing.
    button.disabledTint = {1, 1, 1, 1};
    shot = shoot();
    EXPECT_TRUE(near(shot->at(105, 505), 0, 255, 255)) << "a white tint leaves it as it is";
}

TEST_F(SdlBackendTest, NestedMasksAndScrollViewportsIntersect) {
    auto& outer = box(nullptr, "外", {0, 0, 300, 300});
    outer.AddComponent<engine::RectMask2D>();
    auto& view = box(&outer, "滚动", {200, 200, 300, 300});
    // No RectMask2D here: the scroll rectangle clips its content by itself. Its x and y 200 to 500
    // meet the outer mask's 0 to 300 in the square from 200 to 300, and the samples below take one
    // point inside it and three outside.
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    auto& content = box(&view, "内容", {0, 0, 540, 1170});
    content.AddComponent<Image>().setColor({0, 0, 1, 1});
    scroll.content = &content;

    auto shot = shoot();
    EXPECT_TRUE(near(shot->at(250, 250), 0, 0, 255));
    EXPECT_TRUE(near(shot->at(350, 250), 0, 0, 0));
    EXPECT_TRUE(near(shot->at(250, 350), 0, 0, 0));
    EXPECT_TRUE(near(shot->at(100, 100), 0, 0, 0));
}

/// A material that cuts a fixed hole, the way a game's overlay material maps its parameters.
struct HoleMaterial : engine::Material {
    engine::HoleMask hole;
    explicit HoleMaterial(engine::HoleMask h) : hole(h) {}
    // The hole reaches the renderer through this override. A plain Material carrying only named
    // parameters cuts nothing, as the end of the next test checks.
    std::optional<engine::HoleMask> mask() const override { return hole; }
};

TEST_F(SdlBackendTest, MaskedMaterialLeavesAHoleInCanvasUnits) {
    auto& canvas = box(nullptr, "Canvas", {0, 0, 1080, 2340});
    canvas.transform().pivot = {0.5f, 0.5f};
    canvas.AddComponent<engine::CanvasScaler>().apply();  // scale 0.5, centred at (270, 585)
    // Made with createChild() instead of box(), which would place it in screen pixels. The child
    // stays centred on the canvas and its size is in canvas units, which the canvas halves on
    // screen.
    auto& under = canvas.createChild("底");
    under.transform().size = {1080, 2340};
    under.AddComponent<Image>().setColor({1, 1, 1, 1});
    auto& overlay = canvas.createChild("遮罩");
    overlay.transform().size = {1080, 2340};
    auto& image = overlay.AddComponent<Image>();
    image.setColor({0, 0, 0, 1});
    using Shape = engine::HoleMask::Shape;
    // At scale 0.5 the centre (100, 0) lands 50 pixels right of (270, 585), and the half extents
    // 50 × 30 become 25 × 15. The hole thus covers x 295 to 345 and y 570 to 600, so y 605 and x
    // 290 lie just outside.
    image.material = std::make_shared<HoleMaterial>(engine::HoleMask{Shape::Rectangle, {100, 0}, 0, {50, 30}});

    auto shot = shoot();
    EXPECT_TRUE(near(shot->at(320, 585), 255, 255, 255)) << "inside the hole";
    EXPECT_TRUE(near(shot->at(320, 605), 0, 0, 0)) << "30 canvas units are 15 pixels";
    EXPECT_TRUE(near(shot->at(290, 585), 0, 0, 0));

    image.material = std::make_shared<HoleMaterial>(engine::HoleMask{Shape::Circle, {0, 0}, 40, {}});  // 20 pixels
    shot = shoot();
    // The offset (13, 13) is 18.4 pixels from the centre, inside the radius of 20. The next one,
    // (17, 17), is 24 away but within the circle's bounding square, so a square hole would fail
    // there.
    EXPECT_TRUE(near(shot->at(270 + 13, 585 + 13), 255, 255, 255));
    EXPECT_TRUE(near(shot->at(270 + 17, 585 + 17), 0, 0, 0)) << "the corner of the square around the circle";

    image.material = std::make_shared<engine::Material>();  // parameters alone cut nothing
    image.material->SetVector("_Center", {0, 0, 0, 0});
    image.material->SetFloat("_Slider", 40);
    shot = shoot();
    EXPECT_TRUE(near(shot->at(270, 585), 0, 0, 0));
}

// Translucent fills are blended into the frame where the software renderer can (FrameBlend): only
// inside their masks, a hole's darkness too, and over what was drawn before them.
TEST_F(SdlBackendTest, TranslucentFillsAndHolesBlendOnlyInsideTheirMasks) {
    box(nullptr, "页", {0, 0, 540, 1170}).AddComponent<Image>().setColor({1, 1, 1, 1});
    auto& view = box(nullptr, "视口", {100, 100, 200, 200});
    view.AddComponent<engine::RectMask2D>();
    box(&view, "红", {0, 0, 540, 1170}).AddComponent<Image>().setColor({1, 0, 0, 0.5f});
    auto& dark = box(&view, "暗", {0, 0, 540, 1170}).AddComponent<Image>();
    dark.setColor({0, 0, 0, 0.5f});  // its hole in the top-level object's units: from its corner at (100, 100)
    dark.material = std::make_shared<HoleMaterial>(engine::HoleMask{engine::HoleMask::Shape::Rectangle, {150, 150}, 0, {20, 20}});

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round ? "later frames" : "first frame");
        auto shot = shoot();
        EXPECT_TRUE(near(shot->at(120, 120), 128, 64, 64)) << "red, then darkened, over the page";
        EXPECT_TRUE(near(shot->at(250, 250), 255, 128, 128)) << "red in the hole";
        EXPECT_TRUE(near(shot->at(50, 50), 255, 255, 255)) << "outside the mask";
        EXPECT_TRUE(near(shot->at(350, 250), 255, 255, 255));
        EXPECT_TRUE(near(shot->at(250, 350), 255, 255, 255));
    }
}

TEST_F(SdlBackendTest, UnchangedScreenRasterisesNoTextAndAChangedLabelOnlyItself) {
    std::vector<Text*> labels;
    for (int i = 0; i < 3; ++i) {
        auto& t = box(nullptr, "标签" + std::to_string(i), {20, 900 - 100.0f * i, 500, 80}).AddComponent<Text>();
        t.setFontSize(40);
        t.setText("金币：" + std::to_string(i));
        labels.push_back(&t);
    }
    auto& r = backend->renderer();
    backend->present(*scene);
    EXPECT_EQ(r.texts().stats().rasterised, 3);
    EXPECT_EQ(backend->presentedFrames(), 1);

    // Unchanged: nothing is drawn at all, and a forced redraw takes every label from the cache.
    backend->present(*scene);
    EXPECT_EQ(backend->presentedFrames(), 1);
    // Calling the renderer directly goes round the check in present() that skips an unchanged
    // scene, so all three labels are looked up again and count as hits.
    r.build(*scene, 540, 1170);
    r.draw();
    EXPECT_EQ(r.texts().stats().rasterised, 3);
    EXPECT_EQ(r.texts().stats().hits, 3);

    // Set twice to the same text before one frame: the label is still rasterised once, taking the
    // count from 3 to 4.
    labels[1]->setText("金币：100");
    labels[1]->setText("金币：100");
    backend->present(*scene);
    EXPECT_EQ(backend->presentedFrames(), 2);
    EXPECT_EQ(r.texts().stats().rasterised, 4);

    // Colour and size changes count too; a label that is gone leaves the cache in time.
    labels[2]->setColor({1, 0, 0, 1});
    backend->present(*scene);
    EXPECT_EQ(r.texts().stats().rasterised, 5);
    // An inactive label is no longer drawn, so its cache entry starts to age.
    labels[0]->gameObject().SetActive(false);
    // Runs kTextMaxAge + 2 frames, enough to pass the age limit. The other two labels are used in
    // each of them and so must survive.
    for (long i = 0; i <= engine::SceneRenderer::kTextMaxAge + 1; ++i) {
        r.build(*scene, 540, 1170);
        r.draw();
    }
    EXPECT_EQ(r.texts().size(), 2u);
}

TEST_F(SdlBackendTest, SavedScreenshotReplacesTheFileWithoutLeavingATemporary) {
    box(nullptr, "红", {0, 0, 540, 1170}).AddComponent<Image>().setColor({1, 0, 0, 1});
    std::string path = dir.file("shot.png");
    { std::ofstream(path) << "old"; }
    std::string error;
    ASSERT_TRUE(backend->saveScreenshot(*scene, path, error)) << error;
    Picture shot(path);
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(near(shot.at(10, 10), 255, 0, 0));
    // The name checked is the target path with ".tmp" added; after a successful save only the
    // finished picture may remain.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // The folder does not exist, so saving must return false and name the path in the message.
    EXPECT_FALSE(backend->saveScreenshot(*scene, dir.file("missing/folder/shot.png"), error));
    EXPECT_NE(error.find("missing/folder/shot.png"), std::string::npos);
}

TEST_F(SdlBackendTest, PointerEventsArriveInScreenPixelsWithYUp) {
    std::vector<engine::PointerEvent> got;
    // The handler refers to the local vector, so events must be polled only while this test body
    // is running.
    engine::Input::setPointerHandler([&](const engine::PointerEvent& e) { got.push_back(e); });
    // SDL copies the event into its queue, so the same variable can be changed and pushed again.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100, e.button.y = 200;
    push(e);
    e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: ignored
    push(e);
    SDL_Event m{};
    // The event's own button state stays zero; it counts as a drag because of the button-down
    // queued before it.
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 110, m.motion.y = 1170;
    push(m);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.which = 0;
    e.button.x = 110, e.button.y = 1170;
    push(e);
    m.motion.x = 5;  // moving without a button held is no pointer event
    push(m);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    // Finger positions are fractions of the window measured from the top: x is 0.5 × 540 = 270 and
    // y is (1 − 0.25) × 1170 = 877.5.
    f.tfinger.x = 0.5f, f.tfinger.y = 0.25f;
    push(f);
    f.tfinger.fingerId = 8;  // a second finger is ignored
    push(f);
    f.type = SDL_FINGERUP;
    f.tfinger.fingerId = 7;
    push(f);
    backend->pollEvents();

    using T = engine::PointerEvent::Type;
    // Eight events were queued and five arrive, in order. The touch copy, the motion without a
    // button and the second finger are dropped. Mouse y is flipped as well: 1170 − 200 = 970, and
    // 1170 becomes 0.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].type, T::Down);
    EXPECT_EQ(got[0].position, (engine::Vector2{100, 970}));
    EXPECT_EQ(got[1].type, T::Move);
    EXPECT_EQ(got[1].position, (engine::Vector2{110, 0}));
    EXPECT_EQ(got[2].type, T::Up);
    EXPECT_EQ(got[3].type, T::Down);
    EXPECT_EQ(got[3].position, (engine::Vector2{270, 877.5f}));
    EXPECT_EQ(got[4].type, T::Up);
}

TEST_F(SdlBackendTest, KeysAndClosingTheWindow) {
    struct Case {
        SDL_Scancode code;
        engine::KeyCode key;
    };
    // Several scancodes may share one key: Escape and the back key both give Back, and both Enter
    // keys give Return.
    for (Case c : {Case{SDL_SCANCODE_ESCAPE, engine::KeyCode::Back}, Case{SDL_SCANCODE_AC_BACK, engine::KeyCode::Back},
                   Case{SDL_SCANCODE_1, engine::KeyCode::Alpha1}, Case{SDL_SCANCODE_5, engine::KeyCode::Alpha5},
                   Case{SDL_SCANCODE_SPACE, engine::KeyCode::Space}, Case{SDL_SCANCODE_RETURN, engine::KeyCode::Return},
                   Case{SDL_SCANCODE_KP_ENTER, engine::KeyCode::Return}}) {
        // Clears what the previous case left, so a key shared by two scancodes is tested afresh.
        engine::Input::reset();
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = c.code;
        SDL_PushEvent(&e);
        backend->pollEvents();
        EXPECT_TRUE(engine::Input::GetKeyDown(c.key)) << SDL_GetScancodeName(c.code);
        // Ends the frame, which clears "pressed this frame" but keeps the key held. Without it the
        // repeat check below could not tell a new press from the old one.
        engine::Input::endFrame();
        e.key.repeat = 1;  // held: still held, not pressed again
        SDL_PushEvent(&e);
        backend->pollEvents();
        EXPECT_FALSE(engine::Input::GetKeyDown(c.key));
        EXPECT_TRUE(engine::Input::GetKey(c.key));
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
        backend->pollEvents();
        EXPECT_FALSE(engine::Input::GetKey(c.key));
    }

    engine::Application::clearQuit();
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    backend->pollEvents();
    EXPECT_TRUE(engine::Application::quitRequested());
    // The quit request is static and outlives this test, so it is cleared again for those that
    // follow.
    engine::Application::clearQuit();
}

class PacedSdlBackendTest : public sdl_test::SdlFixture {
protected:
    // Set in the constructor because SetUp(), which runs afterwards, copies the flag into the
    // backend's options.
    PacedSdlBackendTest() { pacing = true; }
};

TEST_F(PacedSdlBackendTest, PresentsChangesOnlyAndNothingWhileMinimised) {
    auto& label = box(nullptr, "标签", {20, 900, 500, 80}).AddComponent<Text>();
    label.setText("1");
    backend->present(*scene);
    EXPECT_EQ(backend->presentedFrames(), 1);
    label.setText("2");
    backend->present(*scene);
    EXPECT_EQ(backend->presentedFrames(), 1) << "at most 60 presents a second";
    // At 60 presents a second the gap is about 16.7 ms, so 20 ms is enough for the next one. The
    // change to "2" was put off, not lost: it appears without setting the text again.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    backend->present(*scene);
    EXPECT_EQ(backend->presentedFrames(), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    backend->present(*scene);
    EXPECT_EQ(backend->presentedFrames(), 2) << "nothing changed";

    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&w);
    backend->pollEvents();
    label.setText("3");
    // Waiting past the pacing gap leaves the minimised window as the only reason not to present.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    backend->present(*scene);
    EXPECT_EQ(backend->presentedFrames(), 2);
    w.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&w);
    backend->pollEvents();
    // The text set while minimised is still pending and is shown now. No wait is needed, as the
    // last real present is already more than 20 ms old.
    backend->present(*scene);
    EXPECT_EQ(backend->presentedFrames(), 3);
}

TEST_F(PacedSdlBackendTest, AnimatorPulseCountsAsAChange) {
    auto& o = box(nullptr, "BOSS", {100, 100, 200, 200});
    o.AddComponent<Image>().setColor({1, 1, 1, 1});
    auto& animator = o.AddComponent<engine::Animator>();
    animator.addClip("受伤", "hurt", 0.5f);
    backend->present(*scene);
    animator.SetBool("hurt", true);
    // Stops halfway through the 0.5-second clip, while the pulse is under way. Nothing else in the
    // scene was touched, so the second frame can only come from the animator.
    animator.advance(0.25f);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    backend->present(*scene);
    EXPECT_EQ(backend->presentedFrames(), 2);
}

TEST(SdlBackendFactory, NamesTheFontWhenItCannotBeFound) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("GUAJI_FONT", "/nonexistent/font.ttf", 1);
    std::string error;
    auto backend = engine::makeSdlBackend(error);
    // Removed as soon as the factory has returned, so tests that follow find their font as usual.
    unsetenv("GUAJI_FONT");
    EXPECT_EQ(backend, nullptr);
    EXPECT_NE(error.find("GUAJI_FONT"), std::string::npos) << error;
    test_support::useReferenceScreen();
}

}  // namespace
