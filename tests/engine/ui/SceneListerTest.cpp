/*
 * Checks the text listing of a scene: one line per object with its path, active state, components
 * and widget state, separated by tabs. The first test builds a tree and compares the whole output,
 * so the order and the separators count too. The second checks single descriptions and where their
 * text may come from.
 */
#include "engine/ui/SceneLister.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::SceneLister;

class SceneListerTest : public ui_test::UiFixture {};

TEST_F(SceneListerTest, ListsEveryObjectInDrawingOrderWithItsWidgets) {
    GameObject& canvas = scene->createObject("Canvas");
    GameObject& page = canvas.createChild("页面");
    page.AddComponent<engine::Image>();
    page.AddComponent<engine::CanvasGroup>();
    auto& toggle = page.createChild("开关").AddComponent<engine::Toggle>();
    toggle.setIsOn(true);
    toggle.interactable = false;
    page.createChild("开关2").AddComponent<engine::Toggle>();
    auto& slider = page.createChild("音量").AddComponent<engine::Slider>();
    slider.setValue(0.25f);
    // Tab, backslash and line breaks come out escaped, for a raw one would split the field or the
    // line. The colour tag is listed as it was set.
    page.createChild("标题").AddComponent<engine::Text>().setText("a\tb\\c\r\n<color=#FF0000>红</color>");
    canvas.createChild("关闭").SetActive(false);
    // Marked for destruction and listed right away, without a frame in between: it must already be
    // missing from the output.
    canvas.createChild("将要销毁").Destroy();
    scene->createObject("store");

    std::ostringstream out;
    SceneLister::list(*scene, out);
    // Inactive objects are listed too. The noninteractable field shows up just for the toggle that
    // refuses input; the other one has no such field.
    EXPECT_EQ(out.str(),
              "Canvas\tactive\t-\n"
              "Canvas/页面\tactive\tImage,CanvasGroup\n"
              "Canvas/页面/开关\tactive\tToggle\ton\tnoninteractable\n"
              "Canvas/页面/开关2\tactive\tToggle\toff\n"
              "Canvas/页面/音量\tactive\tSlider\tvalue=0.25\n"
              "Canvas/页面/标题\tactive\tText\ttext=a\\tb\\\\c\\r\\n<color=#FF0000>红</color>\n"
              "Canvas/关闭\tinactive\t-\n"
              "store\tactive\t-\n");
}

TEST_F(SceneListerTest, TextComesFromTheObjectOrOnlyWhenAskedFromBelow) {
    GameObject& button = scene->createObject("按钮");
    GameObject& mark = button.createChild("选中");
    // This text lies deeper than its rival but in the earlier branch, so a depth-first search
    // meets it first.
    mark.createChild("深处").AddComponent<engine::Text>().setText("深");
    button.createChild("文字").AddComponent<engine::Text>().setText("浅");

    // By default the text of objects below is not reported.
    EXPECT_EQ(SceneLister::describe(button), "按钮\tactive\t-");
    EXPECT_EQ(SceneLister::describe(button, SceneLister::TextSource::OwnOrDescendant), "按钮\tactive\t-\ttext=深")
        << "depth first, in drawing order";
    // Once the object has a text of its own, that one is taken and the search below is not needed.
    button.AddComponent<engine::Text>().setText("自己");
    EXPECT_EQ(SceneLister::describe(button, SceneLister::TextSource::OwnOrDescendant), "按钮\tactive\tText\ttext=自己");
}

}  // namespace
