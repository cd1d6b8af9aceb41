#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;

class ButtonTest : public ui_test::UiFixture {
protected:
    GameObject& page = scene->createObject("page");
    GameObject& panel = page.createChild("panel");
    GameObject& object = panel.createChild("button");
    Button& button = object.AddComponent<Button>();
    int clicks = 0;

    ButtonTest() { button.onClick.AddListener([this] { ++clicks; }); }
};

TEST_F(ButtonTest, ClickRunsHandlersInOrderOnce) {
    std::vector<int> order;
    // Drops the fixture's counting listener, so the handlers added below are the whole list.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&] { order.push_back(1); });
    button.onClick.AddListener([&] {
        order.push_back(2);
        button.onClick.AddListener([&] { order.push_back(3); });  // joins from the next click on
    });
    EXPECT_TRUE(button.click());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The 3 added during the first click runs now. This click adds another one, which again has to
    // wait, so 3 appears once and not twice.
    button.click();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 3}));
}

// Only the button's own flag lets the refusal handlers explain: a hidden or blocked button says nothing.
TEST_F(ButtonTest, ClickIsRefusedWhenTheButtonTakesNoInput) {
    struct Case {
        std::string name;
        std::function<void()> block;
        int refusals;  ///< refusal handlers run by the click
    };
    int refused = 0;
    button.onRefused.AddListener([&] { ++refused; });
    const std::vector<Case> cases = {
        {"not interactable", [this] { button.interactable = false; }, 1},
        {"object inactive", [this] { object.SetActive(false); }, 0},
        {"parent inactive", [this] { page.SetActive(false); }, 0},
        {"component disabled", [this] { button.enabled = false; }, 0},
        {"group above not interactable", [this] { page.AddComponent<CanvasGroup>().interactable = false; }, 0},
        {"not interactable, group above blocks", [this] {
             button.interactable = false;
             page.GetComponent<CanvasGroup>()->enabled = true;
         }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.block();
        refused = 0;
        EXPECT_FALSE(button.click());
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(refused, c.refusals);
        // undo for the next case
        button.interactable = true;
        button.enabled = true;
        object.SetActive(true);
        page.SetActive(true);
        if (auto* g = page.GetComponent<CanvasGroup>()) g->enabled = false;  // a disabled group is ignored
        EXPECT_TRUE(button.click());
        clicks = 0;
    }
}

TEST_F(ButtonTest, GroupsMultiplyAlphaAndAndTheirFlags) {
    auto& outer = page.AddComponent<CanvasGroup>();
    auto& inner = panel.AddComponent<CanvasGroup>();
    outer.alpha = 0.5f;
    inner.alpha = 0.5f;
    // The button has no group of its own: 0.5 from the panel times 0.5 from the page gives 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(object), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(page), 0.5f);
    inner.blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::allowsRaycasts(object));
    EXPECT_TRUE(CanvasGroup::allowsRaycasts(page));
    EXPECT_TRUE(CanvasGroup::allowsInteraction(object));
    // A disabled group drops out of both rules: raycasts are allowed again and the alpha is the
    // page's 0.5 alone.
    inner.enabled = false;
    EXPECT_TRUE(CanvasGroup::allowsRaycasts(object));
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(object), 0.5f);
}

}  // namespace
