/*
 * Checks that the scaler fits a 1080x2340 layout into screens of other shapes and keeps it
 * centred. The test resizes the screen, runs a frame so that the scaler can react, and then reads
 * the canvas scale and the world position of a child in the layout's corner.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiFixture.h"
#include "support/ProductSetup.h"

namespace {

using engine::CanvasScaler;
using engine::Screen;

class CanvasScalerTest : public ui_test::UiFixture {
protected:
    // The screen size is static state that outlives the test, so it is put back for whichever test
    // runs next.
    ~CanvasScalerTest() override { test_support::useReferenceScreen(); }
};

TEST_F(CanvasScalerTest, FitsTheReferenceLayoutIntoTheScreen) {
    auto& canvas = scene->createObject("Canvas");
    canvas.transform().size = {1080, 2340};
    auto& button = canvas.createChild("按钮");
    button.transform().localPosition = {540, -1170, 0};  // the reference layout's bottom-right corner
    canvas.AddComponent<CanvasScaler>();
    engine.frames(1);
    EXPECT_EQ(canvas.transform().localScale, (engine::Vector2{1, 1}));
    EXPECT_EQ(canvas.transform().position(), (engine::Vector3{540, 1170, 0}));

    struct Case {
        int w, h;
        float scale;
    };
    // The smaller of the two ratios wins: 800x1170 gives 0.74 and 0.5, so the scale is 0.5 and the
    // corner lands at x = 400 + 270 = 670, y = 585 - 585 = 0.
    for (Case c : {Case{540, 1170, 0.5f}, Case{800, 1170, 0.5f}, Case{540, 2000, 0.5f}, Case{2160, 4680, 2.0f}}) {
        Screen::setSize(c.w, c.h);
        engine.frames(1);
        EXPECT_FLOAT_EQ(canvas.transform().localScale.x, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(canvas.transform().position(), (engine::Vector3{c.w / 2.0f, c.h / 2.0f, 0}));
        EXPECT_EQ(button.transform().position(),
                  (engine::Vector3{c.w / 2.0f + 540 * c.scale, c.h / 2.0f - 1170 * c.scale, 0}));
    }
}

}  // namespace
