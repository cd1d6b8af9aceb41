/*
 * Drives a horizontal slider through its setters and watches three results: the stored value, the
 * change notifications and the screen rectangles of the fill and handle. The fixture's listener
 * appends each notified value to a vector, so a test can check both which changes were announced
 * and in what order. No frame is run here, so clamping, rounding and placement must be complete
 * when the setter returns.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Slider;

class SliderTest : public ui_test::UiFixture {
protected:
    // The track runs from x = 100 to x = 500, so a placement that ignored the left edge would be
    // off by 100 px.
    GameObject& object = box(nullptr, "slider", {100, 500, 400, 40});
    Slider& slider = object.AddComponent<Slider>();
    std::vector<float> seen;

    SliderTest() { slider.onValueChanged.AddListener([this](float v) { seen.push_back(v); }); }
};

TEST_F(SliderTest, ValueIsClampedAndHandlersRunOnlyOnChange) {
    struct Case {
        float set;
        float expected;
    };
    // NAN comes while the value is 1 and must leave it there, because a plain clamp built on
    // comparisons could let it through. Neither that step nor the repeated 1 notifies, so six
    // calls give four entries.
    const std::vector<Case> cases = {{0.5f, 0.5f}, {-0.5f, 0}, {2, 1}, {1, 1}, {NAN, 1}, {0.25f, 0.25f}};
    for (const Case& c : cases) slider.setValue(c.set);
    EXPECT_EQ(slider.value(), 0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0, 1, 0.25f}));

    slider.SetValueWithoutNotify(0.75f);
    EXPECT_EQ(slider.value(), 0.75f);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(SliderTest, WholeNumbersAndNewLimitsReclampTheValue) {
    slider.setMaxValue(10);
    slider.setWholeNumbers(true);
    slider.setValue(3.4f);
    EXPECT_EQ(slider.value(), 3);
    slider.setValue(3.6f);
    EXPECT_EQ(slider.value(), 4);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.4f);
    slider.setNormalizedValue(0.55f);
    EXPECT_EQ(slider.value(), 6);  // 5.5 rounds to the nearest whole value

    // Drops the 3, 4 and 6 logged above, so that only the change forced by the new limit is left
    // to compare.
    seen.clear();
    slider.setMaxValue(5);
    EXPECT_EQ(slider.value(), 5);
    EXPECT_EQ(seen, (std::vector<float>{5}));
    // With both limits at 5 the range is zero wide, and the normalized value must be 0 rather than
    // the result of 0 / 0.
    slider.setMinValue(5);
    EXPECT_EQ(slider.normalizedValue(), 0);  // equal limits
}

TEST_F(SliderTest, FillStretchesFromTheLeftEdgeAndHandleSitsOnTheValue) {
    // The fill hangs under a scaled parent and has a centred pivot: placement is in screen pixels.
    GameObject& holder = object.createChild("holder");
    holder.transform().localScale = {2, 2};
    GameObject& fill = holder.createChild("fill");
    fill.transform().size = {10, 20};
    GameObject& handle = box(&object, "handle", {0, 500, 30, 40});
    slider.fillRect = &fill;
    slider.handleRect = &handle;

    slider.setValue(0.25f);
    engine::Rect f = fill.transform().worldRect();
    EXPECT_FLOAT_EQ(f.x, 100);
    EXPECT_FLOAT_EQ(f.width, 100);
    // A quarter of the 400 px track is 100 px on screen; the parent's scale of 2 makes that 50 in
    // local units.
    EXPECT_FLOAT_EQ(fill.transform().size.x, 50);
    engine::Rect h = handle.transform().worldRect();
    EXPECT_FLOAT_EQ(h.x + h.width / 2, 200);
    EXPECT_FLOAT_EQ(h.width, 30);
    EXPECT_FLOAT_EQ(h.y, 500);

    slider.setValue(0);
    EXPECT_FLOAT_EQ(fill.transform().worldRect().width, 0);
    // Only x counts here: (400 - 100) / 400 = 0.75, although y = 0 lies outside the slider's
    // rectangle.
    slider.setValueFromScreenPoint({400, 0});
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    EXPECT_FLOAT_EQ(fill.transform().worldRect().width, 300);
}

}  // namespace
