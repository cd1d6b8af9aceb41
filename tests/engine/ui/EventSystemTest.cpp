/*
 * Checks which object a pointer position hits and what presses, drags, wheel turns and taps then
 * do to the widgets there. Tests lay out rectangles, ask raycast for the topmost hit, and send
 * pointer events or use the tap, drag and click helpers. The effects are read straight after
 * sending, without running a frame; frames are run just after objects are destroyed. Scroll tests
 * share a view with a clickable row, because a press there may turn out to be either a click or a
 * drag.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::PointerEvent;
using engine::Rect;
using engine::Vector2;

class EventSystemTest : public ui_test::UiFixture {
protected:
    // Taps and pointer events need an installed event system; once none is left, a tap does
    // nothing.
    EventSystem& events = scene->createObject("events").AddComponent<EventSystem>();

    /// An object with an image covering `r`.
    GameObject& picture(GameObject* parent, std::string name, Rect r) {
        // The rectangle alone takes no hits; the image, or a text, is what a raycast can find.
        GameObject& o = box(parent, std::move(name), r);
        o.AddComponent<Image>();
        return o;
    }
    /// A button with an image covering `r`, counting its clicks into `counter`.
    Button& button(GameObject* parent, std::string name, Rect r, int& counter) {
        Button& b = picture(parent, std::move(name), r).AddComponent<Button>();
        // The listener keeps a reference, so the counter has to outlive the clicks sent to this
        // button.
        b.onClick.AddListener([&counter] { ++counter; });
        return b;
    }
    static void send(PointerEvent::Type type, Vector2 p, float wheel = 0) { Input::sendPointer({type, p, wheel}); }
};

TEST_F(EventSystemTest, LayersAreHitBeforeLowerOnesAndAModalOnScreenTakesWhatItsWidgetsMiss) {
    GameObject& page = picture(nullptr, "page", {0, 0, 1000, 1000});
    GameObject& dialog = picture(&page, "dialog", {100, 100, 400, 400});
    GameObject& button = picture(&dialog, "button", {150, 150, 100, 100});
    GameObject& later = picture(&page, "later", {0, 0, 300, 300});  // built after the dialog, drawn over it at layer 0
    // Dialog, button and later all cover this point. Without layers the later sibling wins, even
    // over the dialog's child.
    EXPECT_EQ(EventSystem::raycast({200, 200}), &later);

    auto& layer = dialog.AddComponent<engine::Layer>();
    // The child has no layer component; it takes its order from the dialog above it, so the whole
    // subtree rises together.
    EXPECT_EQ(engine::Layer::orderOf(button), 1);
    EXPECT_EQ(engine::Layer::orderOf(later), 0);
    EXPECT_EQ(EventSystem::raycast({200, 200}), &button) << "the dialog's layer lies above the later sibling";
    EXPECT_EQ(EventSystem::raycast({120, 120}), &dialog);
    EXPECT_EQ(EventSystem::raycast({50, 50}), &later) << "not modal: what lies outside the dialog stays reachable";

    layer.modal = true;
    // The point lies outside the dialog's rectangle, yet the modal dialog itself is returned
    // instead of the object below. Its own button is still found first where the button covers the
    // point.
    EXPECT_EQ(EventSystem::raycast({50, 50}), &dialog) << "a modal takes the taps its widgets miss";
    EXPECT_EQ(EventSystem::raycast({200, 200}), &button);
    dialog.transform().setPosition({5100, 100, 0});  // parked off screen: neither drawn nor modal
    EXPECT_EQ(EventSystem::raycast({50, 50}), &later);
    dialog.SetActive(false);
    EXPECT_EQ(EventSystem::raycast({50, 50}), &later);
}

TEST_F(EventSystemTest, RaycastPicksTheTopmostHitInDrawingOrder) {
    GameObject& back = picture(nullptr, "back", {0, 0, 1000, 1000});
    GameObject& front = picture(nullptr, "front", {0, 0, 500, 500});
    GameObject& child = picture(&back, "child", {600, 600, 100, 100});
    GameObject& label = box(&front, "label", {0, 0, 100, 100});
    label.AddComponent<engine::Text>();

    EXPECT_EQ(EventSystem::raycast({250, 250}), &front);  // later sibling over earlier
    EXPECT_EQ(EventSystem::raycast({650, 650}), &child);  // child over parent
    EXPECT_EQ(EventSystem::raycast({800, 800}), &back);
    EXPECT_EQ(EventSystem::raycast({50, 50}), &label);     // text takes hits too
    EXPECT_EQ(EventSystem::raycast({1500, 50}), nullptr);

    // With its text no longer a target, the label has nothing left to hit and the point falls to
    // its parent's image.
    label.GetComponent<engine::Text>()->raycastTarget = false;
    EXPECT_EQ(EventSystem::raycast({50, 50}), &front);
    front.SetActive(false);
    EXPECT_EQ(EventSystem::raycast({250, 250}), &back);
    front.SetActive(true);
    // A disabled image takes no hits although its object stays active, so the sibling behind is
    // found.
    front.GetComponent<Image>()->enabled = false;
    EXPECT_EQ(EventSystem::raycast({250, 250}), &back);
    front.GetComponent<Image>()->enabled = true;

    auto& group = front.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;  // the whole subtree lets the pointer through
    // Turned back on so that the group alone is what keeps the label from being hit.
    label.GetComponent<engine::Text>()->raycastTarget = true;
    EXPECT_EQ(EventSystem::raycast({50, 50}), &back);
    group.blocksRaycasts = true;
    group.interactable = false;  // still hit, only its widgets refuse
    EXPECT_EQ(EventSystem::raycast({50, 50}), &label);
}

TEST_F(EventSystemTest, HitFilterLetsTapsThroughAHole) {
    int clicks = 0;
    button(nullptr, "target", {100, 100, 200, 100}, clicks);
    GameObject& overlay = picture(nullptr, "overlay", {0, 0, 1080, 2340});
    Rect hole{100, 100, 200, 100};
    // Returning false makes the overlay miss at that point. The hole matches the target's
    // rectangle, so a tap at 150, 150 passes the overlay and reaches the button behind it.
    overlay.GetComponent<Image>()->hitFilter = [hole](Vector2 p) { return !hole.contains(p); };

    EXPECT_EQ(EventSystem::raycast({500, 500}), &overlay);
    EventSystem::tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EventSystem::tap({350, 150});  // outside the hole the overlay takes the tap
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, MaskClipsHitsToItsRectangle) {
    GameObject& back = picture(nullptr, "back", {0, 0, 1000, 1000});
    GameObject& view = box(nullptr, "view", {0, 0, 500, 300});
    view.AddComponent<engine::RectMask2D>();
    GameObject& row = picture(&view, "row", {0, 0, 500, 600});

    EXPECT_EQ(EventSystem::raycast({100, 100}), &row);
    // The row spans y 0 to 600 but the mask ends at 300, so at 400 the row does not count and the
    // hit goes to the sibling behind.
    EXPECT_EQ(EventSystem::raycast({100, 400}), &back);  // the row reaches here, but is hidden
    EXPECT_EQ(engine::RectMask2D::clipRect(row), (Rect{0, 0, 500, 300}));
    // No mask lies above this object, so there is no clip rectangle at all, which differs from an
    // empty one.
    EXPECT_FALSE(engine::RectMask2D::clipRect(back));
    view.GetComponent<engine::RectMask2D>()->enabled = false;
    EXPECT_EQ(EventSystem::raycast({100, 400}), &row);
}

TEST_F(EventSystemTest, PressAndReleaseOnTheSameButtonClickIt) {
    int a = 0, b = 0;
    Button& first = button(nullptr, "a", {0, 0, 100, 100}, a);
    button(nullptr, "b", {200, 0, 100, 100}, b);
    // The icon has an image but no button. It is the object hit, and the click is then passed up
    // to the button that holds it.
    GameObject& icon = picture(&first.gameObject(), "icon", {10, 10, 20, 20});

    EventSystem::tap({50, 50});
    EXPECT_EQ(a, 1);
    EventSystem::tap({15, 15});  // the icon's nearest button above it
    EXPECT_EQ(a, 2);
    EXPECT_EQ(EventSystem::raycast({15, 15}), &icon);

    // Two gestures that must not click: in the first, press and release land on different buttons,
    // in the second the press hits nothing. Neither counter may move, not even that of the button
    // under the release.
    send(PointerEvent::Type::Down, {50, 50});
    send(PointerEvent::Type::Up, {250, 50});  // released on another button
    send(PointerEvent::Type::Down, {500, 500});
    send(PointerEvent::Type::Up, {250, 50});  // pressed on nothing
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);

    send(PointerEvent::Type::Down, {50, 50});
    send(PointerEvent::Type::Move, {90, 90});  // wandering without a scroll view is still a click
    send(PointerEvent::Type::Up, {60, 60});
    EXPECT_EQ(a, 3);

    // The press still hits this button, which refuses it, so the count stays at 3.
    first.interactable = false;  // a refusing button swallows the tap
    EventSystem::tap({50, 50});
    EXPECT_EQ(a, 3);
}

TEST_F(EventSystemTest, TapFlipsAToggle) {
    engine::Toggle& t = picture(nullptr, "toggle", {0, 0, 100, 100}).AddComponent<engine::Toggle>();
    EventSystem::tap({50, 50});
    EXPECT_TRUE(t.isOn());
    EventSystem::tap({50, 50});
    EXPECT_FALSE(t.isOn());
}

TEST_F(EventSystemTest, DirectClickIsRefusedWhereThePlayerCouldNotClick) {
    int clicks = 0;
    GameObject& page = scene->createObject("page");
    Button& b = button(&page, "b", {0, 0, 100, 100}, clicks);
    auto& group = page.AddComponent<CanvasGroup>();

    EXPECT_TRUE(EventSystem::click(b.gameObject()));
    group.blocksRaycasts = false;
    EXPECT_FALSE(EventSystem::click(b.gameObject()));
    // This click counts, and together with the one at the start makes the 2 expected at the end. A
    // direct click through the event system also asks whether the pointer could reach the object;
    // the button's own click leaves that out.
    EXPECT_TRUE(b.click());  // the button itself does not look at raycasts
    group.blocksRaycasts = true;
    group.interactable = false;
    EXPECT_FALSE(EventSystem::click(b.gameObject()));
    group.interactable = true;
    page.SetActive(false);
    EXPECT_FALSE(EventSystem::click(b.gameObject()));
    EXPECT_FALSE(EventSystem::click(page));  // nothing to click there
    EXPECT_EQ(clicks, 2);
}

/// A scroll view whose rows are buttons.
class EventSystemScrollTest : public EventSystemTest {
protected:
    GameObject& view = picture(nullptr, "view", {0, 0, 500, 1000});
    // The content is 3000 tall in a view of 1000. At y = -2000 its upper edge meets the view's
    // upper edge, and at y = 0 its lower edges meet, so scrolling moves y between -2000 and 0.
    GameObject& content = box(&view, "content", {0, -2000, 500, 3000});
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    int clicks = 0;
    // Members are built in the order declared, so the content the row is placed in has to stand
    // above this line.
    Button& row = button(&content, "row", {0, 800, 500, 100}, clicks);

    EventSystemScrollTest() {
        // The scroll view moves the object set here. It is the row's parent, so the row travels
        // with it.
        scroll.content = &content;
        view.AddComponent<engine::RectMask2D>();
    }
    float contentY() const { return content.transform().worldRect().y; }
};

TEST_F(EventSystemScrollTest, DragOnAButtonScrollsInsteadOfClicking) {
    // The pointer moves up by 100 and the content follows from -2000 to -1900. The press began on
    // the row, but the drag takes the gesture over, so no click follows on release.
    EventSystem::drag({100, 850}, {100, 950});
    EXPECT_FLOAT_EQ(contentY(), -1900);
    EXPECT_EQ(clicks, 0);

    // The row went up with the content and now covers y 900 to 1000, so this press lands on it
    // again. A move of 5 does not start a drag: the content stays put and the release clicks.
    send(PointerEvent::Type::Down, {100, 950});
    send(PointerEvent::Type::Move, {100, 945});  // within the threshold
    send(PointerEvent::Type::Up, {100, 945});
    EXPECT_FLOAT_EQ(contentY(), -1900);
    EXPECT_EQ(clicks, 1);

    send(PointerEvent::Type::Down, {100, 500});
    send(PointerEvent::Type::Move, {100, 520});
    send(PointerEvent::Type::Move, {100, 600});
    send(PointerEvent::Type::Move, {100, 5000});  // held at the end of the list
    // The pointer went far beyond the content's range; the position is held at 0, where the lower
    // edges meet.
    EXPECT_FLOAT_EQ(contentY(), 0);
    send(PointerEvent::Type::Up, {100, 5000});
}

TEST_F(EventSystemScrollTest, WheelScrollsTheViewUnderThePointer) {
    // Starts from the lower end of the list, where the content's y is 0. A wheel amount of 2 then
    // moves it by 200, which is 100 for each unit.
    scroll.setVerticalNormalizedPosition(0);
    send(PointerEvent::Type::Wheel, {100, 100}, 2);
    EXPECT_FLOAT_EQ(contentY(), -200);
    send(PointerEvent::Type::Wheel, {800, 100}, 2);  // outside the view
    EXPECT_FLOAT_EQ(contentY(), -200);
}

TEST_F(EventSystemScrollTest, ScrollViewDestroyedDuringADragIsLetGo) {
    send(PointerEvent::Type::Down, {100, 500});
    send(PointerEvent::Type::Move, {100, 600});
    // The view goes away between press and release. The later move and release must not reach the
    // scroll view that the drag was holding.
    view.Destroy();
    engine.frames(1);
    send(PointerEvent::Type::Move, {100, 700});
    send(PointerEvent::Type::Up, {100, 700});
    EXPECT_EQ(EventSystem::raycast({100, 500}), nullptr);
}

TEST_F(EventSystemTest, SliderFollowsThePointerFromThePress) {
    GameObject& track = picture(nullptr, "track", {100, 0, 400, 40});
    engine::Slider& slider = track.AddComponent<engine::Slider>();
    GameObject& knob = picture(&track, "knob", {290, 0, 20, 40});
    (void)knob;

    send(PointerEvent::Type::Down, {200, 20});
    // The value is the pointer's place along the track, which runs from x = 100 to 500: (200 -
    // 100) / 400 = 0.25. The press alone sets it, before any move.
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    send(PointerEvent::Type::Move, {400, 20});
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    // Beyond the track's end the slider keeps following the pointer, but the value stops at 1.
    send(PointerEvent::Type::Move, {900, 20});
    send(PointerEvent::Type::Up, {900, 20});
    EXPECT_FLOAT_EQ(slider.value(), 1);

    slider.interactable = false;
    EventSystem::drag({200, 20}, {300, 20});
    EXPECT_FLOAT_EQ(slider.value(), 1);
}

TEST_F(EventSystemTest, OnlyTheNewestEventSystemReceivesThePointer) {
    int clicks = 0;
    button(nullptr, "b", {0, 0, 100, 100}, clicks);
    GameObject& second = scene->createObject("events2");
    EventSystem& newer = second.AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::instance, &newer);
    // The static instance already points to the newer system, so the older one must not clear it
    // on its way out.
    events.gameObject().Destroy();  // the older one going away leaves the newer installed
    engine.frames(1);
    EventSystem::tap({50, 50});
    EXPECT_EQ(clicks, 1);

    second.Destroy();
    engine.frames(1);
    // The removed system clears the pointer, and nothing takes its place. The tap that follows has
    // no receiver and is dropped.
    EXPECT_EQ(EventSystem::instance, nullptr);
    EventSystem::tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
