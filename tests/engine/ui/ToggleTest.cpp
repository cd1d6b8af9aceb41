/*
 * Exercises toggles on their own and under a group that keeps one of them on. The fixture builds
 * three grouped tabs whose listeners write to a shared log, so the tests can check the order of
 * notifications as well as the final state. The group picks its initial toggle on the first frame,
 * so tests that need a settled group run one frame before they act. Checkmark visibility is
 * compared with the state after group changes, nested changes and clicks.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Toggle;
using engine::ToggleGroup;

/// A tab bar: three toggles in one group, each with a checkmark child, logging their changes.
class ToggleTest : public ui_test::UiFixture {
protected:
    GameObject& bar = scene->createObject("bar");
    ToggleGroup& group = bar.AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> log;

    ToggleTest() {
        for (int i = 0; i < 3; ++i) {
            GameObject& o = bar.createChild("tab" + std::to_string(i));
            Toggle& t = o.AddComponent<Toggle>();
            t.graphic = &o.createChild("check");
            t.setGroup(&group);
            // Attached after the toggle joins the group, so joining itself cannot write to the
            // log. An entry is the tab's index and its new state, for example "2+".
            t.onValueChanged.AddListener([this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            tabs.push_back(&t);
        }
    }
    bool checkShown(int i) const { return tabs[i]->graphic->activeSelf(); }
};

TEST_F(ToggleTest, GroupStartsWithTheFirstOnAndTurningOneOnTurnsTheOthersOff) {
    engine.frames(1);
    EXPECT_TRUE(tabs[0]->isOn());
    EXPECT_TRUE(checkShown(0));
    EXPECT_FALSE(checkShown(1));
    log.clear();

    tabs[2]->setIsOn(true);
    // The tab that loses its place is notified before the one that takes it.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{tabs[2]}));
    EXPECT_FALSE(checkShown(0));
    EXPECT_TRUE(checkShown(2));

    log.clear();
    tabs[2]->setIsOn(false);  // the last one on stays on
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_TRUE(log.empty());
    // The result says that the click was accepted, not that the state changed: the group still
    // holds the tab on.
    EXPECT_TRUE(tabs[2]->click());
    EXPECT_TRUE(tabs[2]->isOn());

    group.allowSwitchOff = true;
    tabs[2]->setIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_FALSE(checkShown(2));
    EXPECT_EQ(log, (std::vector<std::string>{"2-"}));
}

TEST_F(ToggleTest, StartRepairKeepsOnlyTheFirstOfSeveralOn) {
    group.enabled = false;  // a disabled group enforces nothing
    tabs[2]->setIsOn(true);
    tabs[1]->setIsOn(true);
    // The list follows the order of joining, not the order of switching on: tab 1 comes first
    // although tab 2 was turned on earlier.
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{tabs[1], tabs[2]}));
    group.enabled = true;
    engine.frames(1);
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{tabs[1]}));
    EXPECT_FALSE(checkShown(2));
}

TEST_F(ToggleTest, JoiningWhileOnTurnsTheOthersOff) {
    engine.frames(1);
    Toggle& extra = bar.createChild("extra").AddComponent<Toggle>();
    // Not in the group yet, so tab 0 stays on for now; joining in the next call is what turns it
    // off.
    extra.setIsOn(true);
    extra.setGroup(&group);
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&extra}));
    EXPECT_EQ(group.toggles().back(), &extra);
}

TEST_F(ToggleTest, HandlerThatReselectsThePreviousTabWins) {
    // A locked tab: when it turns on, its handler puts the previous tab back on.
    engine.frames(1);
    // The click runs this handler while tab 1 is still announcing its change. The nested call
    // turns tab 0 on and tab 1 off, and the outer call must not write its older state or checkmark
    // over that when it resumes.
    tabs[1]->onValueChanged.AddListener([this](bool on) {
        if (on) tabs[0]->setIsOn(true);
    });
    log.clear();
    EXPECT_TRUE(tabs[1]->click());
    EXPECT_TRUE(tabs[0]->isOn());
    EXPECT_FALSE(tabs[1]->isOn());
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{tabs[0]}));
    EXPECT_TRUE(checkShown(0));
    EXPECT_FALSE(checkShown(1));
}

TEST_F(ToggleTest, ClickFlipsOnlyWhenInteractable) {
    // Outside the group nothing stops the last click from turning the tab off, and as no frame has
    // run, the group has not turned it on.
    tabs[0]->setGroup(nullptr);
    tabs[0]->interactable = false;
    EXPECT_FALSE(tabs[0]->click());
    EXPECT_FALSE(tabs[0]->isOn());
    tabs[0]->interactable = true;
    EXPECT_TRUE(tabs[0]->click());
    EXPECT_TRUE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[0]->click());
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_FALSE(checkShown(0));
}

TEST_F(ToggleTest, DestroyedToggleLeavesItsGroupAndGroupLetsGoOfItsToggles) {
    engine.frames(1);
    tabs[1]->gameObject().Destroy();
    engine.frames(1);
    EXPECT_EQ(group.toggles().size(), 2u);
    // The group walks its remaining members here, so the destroyed tab must already be off its
    // list. The pointer in tabs[1] must not be used from here on.
    tabs[2]->setIsOn(true);
    EXPECT_FALSE(tabs[0]->isOn());

    GameObject& other = scene->createObject("other");
    auto& second = other.AddComponent<ToggleGroup>();
    tabs[0]->setGroup(&second);
    EXPECT_EQ(group.toggles(), (std::vector<Toggle*>{tabs[2]}));
    other.Destroy();
    engine.frames(1);
    // The group's destruction must clear the pointer in its members; otherwise the next change
    // would reach a group that no longer exists.
    EXPECT_EQ(tabs[0]->group(), nullptr);
    tabs[0]->setIsOn(true);
    EXPECT_TRUE(tabs[0]->isOn());
}

}  // namespace
