#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Scrollbar;
using engine::ScrollRect;

/// A 500 × 1000 view over a 500 × 3000 list that starts at its top, with a vertical bar beside it.
class ScrollRectTest : public ui_test::UiFixture {
protected:
    GameObject& view = box(nullptr, "view", {0, 0, 500, 1000});
    GameObject& content = box(&view, "content", {0, -2000, 500, 3000});
    GameObject& barObject = box(nullptr, "bar", {500, 0, 20, 1000});
    GameObject& handle = box(&barObject, "handle", {500, 0, 20, 10});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    Scrollbar& bar = barObject.AddComponent<Scrollbar>();
    std::vector<float> barValues;

    ScrollRectTest() {
        scroll.content = &content;
        bar.handleRect = &handle;
        scroll.setVerticalScrollbar(&bar);
        bar.onValueChanged.AddListener([this](float v) { barValues.push_back(v); });
    }
    float contentY() const { return content.transform().worldRect().y; }
};

TEST_F(ScrollRectTest, AttachedBarShowsThePositionAndTheVisibleShare) {
    EXPECT_EQ(bar.direction, Scrollbar::Direction::BottomToTop);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    EXPECT_FLOAT_EQ(bar.size(), 1.0f / 3);
    engine::Rect h = handle.transform().worldRect();
    EXPECT_NEAR(h.height, 1000.0f / 3, 1e-3);
    EXPECT_NEAR(h.y + h.height, 1000, 1e-3);  // at the top
}

TEST_F(ScrollRectTest, DragMovesContentWithinBoundsAndMovesTheBar) {
    scroll.scrollBy({0, 500});  // finger moves up: the list moves up, showing what lies further down
    EXPECT_FLOAT_EQ(contentY(), -1500);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.75f);
    EXPECT_FLOAT_EQ(bar.value(), 0.75f);
    EXPECT_EQ(barValues, (std::vector<float>{0.75f}));

    scroll.scrollBy({0, 5000});
    EXPECT_FLOAT_EQ(contentY(), 0);  // its bottom at the view's bottom
    EXPECT_FLOAT_EQ(bar.value(), 0);
    scroll.scrollBy({0, -9000});
    EXPECT_FLOAT_EQ(contentY(), -2000);
    EXPECT_FLOAT_EQ(bar.value(), 1);

    scroll.scrollBy({300, 0});  // nothing to scroll sideways
    EXPECT_FLOAT_EQ(content.transform().worldRect().x, 0);
}

TEST_F(ScrollRectTest, WheelScrollsTowardsTheStartForPositiveSteps) {
    scroll.setVerticalNormalizedPosition(0);
    scroll.scrollWheel(1);
    EXPECT_FLOAT_EQ(contentY(), -100);
    scroll.scrollWheel(-2);
    EXPECT_FLOAT_EQ(contentY(), 0);
    scroll.vertical = false;
    scroll.scrollWheel(1);
    EXPECT_FLOAT_EQ(contentY(), 0);
}

TEST_F(ScrollRectTest, SettingTheBarMovesTheContent) {
    bar.setValue(0.5f);
    EXPECT_FLOAT_EQ(contentY(), -1000);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);
    bar.numberOfSteps = 5;
    bar.setValue(0.3f);  // snaps to 0.25
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
    EXPECT_FLOAT_EQ(contentY(), -500);
    bar.setValue(1);
    EXPECT_FLOAT_EQ(contentY(), -2000);
}

TEST_F(ScrollRectTest, ContentThatShrinksIsPulledBackOnTheNextFrame) {
    scroll.setVerticalNormalizedPosition(0);  // content y 0, top at 3000
    content.transform().size.y = 1500;        // now its top is at 1500, bottom at 0: still in bounds
    engine.frames(1);
    EXPECT_FLOAT_EQ(contentY(), 0);
    EXPECT_FLOAT_EQ(bar.size(), 1000.0f / 1500);
    content.transform().setPosition({0, 200, 0});  // bottom above the view's bottom
    engine.frames(1);
    EXPECT_FLOAT_EQ(contentY(), 0);

    content.transform().size.y = 800;  // shorter than the view: it stays where it is
    content.transform().setPosition({0, 200, 0});
    scroll.scrollBy({0, 100});
    engine.frames(1);
    EXPECT_FLOAT_EQ(contentY(), 200);
    EXPECT_FLOAT_EQ(bar.size(), 1);
}

TEST_F(ScrollRectTest, BarDraggedByTheHandleMovesTheContent) {
    // 1000 px of bar, handle a third of it: the handle travels 2000/3 px from bottom to top.
    bar.dragBy({0, -1000.0f / 3});
    EXPECT_NEAR(bar.value(), 0.5f, 1e-6);
    EXPECT_NEAR(contentY(), -1000, 1e-2);
}

TEST_F(ScrollRectTest, DestroyingEitherSideUnlinksTheOther) {
    barObject.Destroy();
    engine.frames(1);
    EXPECT_EQ(scroll.verticalScrollbar(), nullptr);
    scroll.scrollBy({0, 100});
    EXPECT_FLOAT_EQ(contentY(), -1900);
}

}  // namespace
