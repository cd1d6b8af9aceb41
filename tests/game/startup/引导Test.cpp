// The tutorial highlights on a small canvas: hole placement and sizes in canvas units, the material's
// mask, the tap filter, and the rectangular highlight's nine steps.
#include "game/startup/矩形引导.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/startup/圆形引导.h"
#include "game/startup/引导材质.h"
#include "game/state/全局数据.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

/// A canvas at the screen centre scaled by one half, a button under a full-canvas overlay.
class 引导测试 : public test_support::EngineFixture {
protected:
    引导测试() {
        // The saved data is global and outlives a test, so it is reset here to keep one test's
        // tutorial step out of the next.
        全局数据::数据 = 基础{};
        scene->createObject("EventSystem").AddComponent<engine::EventSystem>();
        canvas = &scene->createObject("Canvas");
        canvas->transform().localPosition = {540, 1170, 0};
        canvas->transform().size = {1080, 2340};
        // At half scale, canvas units and screen units differ by a factor of two, so code that
        // mixes them up gives wrong numbers in these tests.
        canvas->transform().localScale = {0.5f, 0.5f};
    }

    /// A button of `size` canvas units centred `at` canvas units from the canvas centre, counting its clicks.
    engine::RectTransform& 按钮(const std::string& name, Vector3 at, Vector2 size) {
        // For the tap tests the button has to be created before the overlay: later siblings are
        // drawn on top, and the overlay must cover it.
        GameObject& o = canvas->createChild(name);
        o.transform().localPosition = at;
        o.transform().size = size;
        o.AddComponent<engine::Image>();
        // All buttons add to the same counter, so it tells that a tap got through but not which
        // button took it.
        o.AddComponent<engine::Button>().onClick.AddListener([this] { ++点击数; });
        return o.transform();
    }

    template <class T>
    T& 遮罩() {
        GameObject& o = canvas->createChild("遮罩");
        o.transform().size = {1080, 2340};
        auto& image = o.AddComponent<engine::Image>();
        // The material and the canvas must be in place before the first frame, because the
        // highlight picks up its material in Start.
        image.material = std::make_shared<引导材质>();
        auto& g = o.AddComponent<T>();
        g.canvas = &canvas->transform();
        return g;
    }

    /// A tap at a point given in canvas units from the canvas centre.
    void 点(Vector2 at) {
        // Canvas units are halved and shifted to the canvas centre: {48, 28} becomes the screen
        // point {564, 1184}.
        engine::EventSystem::tap({540 + at.x * 0.5f, 1170 + at.y * 0.5f});
        engine.frames(2);
    }

    GameObject* canvas = nullptr;
    int 点击数 = 0;
};

TEST_F(引导测试, RectangularHoleOf100By60IsHalf50By30InCanvasUnitsAndTheMaterialCutsIt) {
    auto& target = 按钮("目标", {200, -100, 0}, {100, 60});
    auto& g = 遮罩<矩形引导>();
    engine.frames(1);  // Start takes the material
    g.Guide(g.canvas, &target);
    // Half of 100 and half of 60, in canvas units. On screen the button measures only 50 by 30, so
    // taking its world size would give 25 and 15.
    EXPECT_FLOAT_EQ(g.widht, 50);
    EXPECT_FLOAT_EQ(g.heightl, 30);
    EXPECT_EQ(g.center, (Vector3{200, -100, 0}));
    EXPECT_EQ(g.点击位置, &target);
    EXPECT_EQ(g.material->GetVector("_Center"), (engine::Vector4{200, -100, 0, 0}));
    EXPECT_EQ(g.material->GetFloat("_SliderX"), 50);
    EXPECT_EQ(g.material->GetFloat("_SliderY"), 30);
    auto hole = g.material->mask();
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->shape, engine::HoleMask::Shape::Rectangle);
    EXPECT_EQ(hole->centre, (Vector2{200, -100}));
    EXPECT_EQ(hole->halfSize, (Vector2{50, 30}));
}

TEST_F(引导测试, CircularHoleHasHalfTheDiagonalAsRadiusAndFollowsItsTarget) {
    auto& target = 按钮("目标", {-300, 400, 0}, {100, 60});
    auto& g = 遮罩<圆形引导>();
    g.button = &target;
    engine.frames(1);
    // The radius reaches the corner of the target: √(50² + 30²) = √3400 ≈ 58.31.
    EXPECT_NEAR(g.r, 58.31f, 0.01f);
    auto hole = g.material->mask();
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->shape, engine::HoleMask::Shape::Circle);
    EXPECT_NEAR(hole->radius, 58.31f, 0.01f);

    target.localPosition = {0, 0, 0};  // the hole follows every frame
    engine.frames(1);
    EXPECT_EQ(g.material->mask()->centre, (Vector2{0, 0}));
}

TEST_F(引导测试, TapsPassOnlyInsideTheTargetsRectangleAlsoForTheCircle) {
    auto& target = 按钮("目标", {0, 0, 0}, {100, 60});
    遮罩<圆形引导>().button = &target;
    engine.frames(1);
    点({0, 0});
    EXPECT_EQ(点击数, 1) << "inside the hole the tap reaches the button";
    点({48, 28});
    EXPECT_EQ(点击数, 2) << "a corner of the rectangle lies outside the circle but still passes";
    // 40 is within the radius of 58.31 but beyond the half height of 30. The tap is therefore
    // judged by the target's rectangle and not by the visible circle.
    点({0, 40});
    EXPECT_EQ(点击数, 2) << "outside the rectangle the overlay takes the tap";
}

TEST_F(引导测试, UnsetTargetSwallowsEveryTap) {
    按钮("目标", {0, 0, 0}, {100, 60});
    遮罩<矩形引导>();
    全局数据::数据.新手教程 = 0;  // step 0 with no target set
    engine.frames(1);
    // The tap lands right on the button, so only the overlay can keep the count at 0.
    点({0, 0});
    EXPECT_EQ(点击数, 0);
}

/// The rectangular highlight with every target, the scroll bar, the panel and its dialog.
class 新手教程测试 : public 引导测试 {
protected:
    新手教程测试() {
        g = &遮罩<矩形引导>();
        const char* names[] = {"卡片", "攻击", "攻速", "锻炼", "上滑", "技能二", "确定", "BOSS"};
        // Both arrays run in step order, so entry i is the target that step i highlights when
        // nothing stands in its way.
        engine::RectTransform** fields[] = {&g->button,  &g->button1, &g->button2, &g->button3,
                                            &g->button4, &g->button5, &g->button6, &g->button7};
        // Puts the targets on a diagonal from {-350, -400} to {350, 300}. No two share a place, so
        // a hole on the wrong target cannot pass for the right one.
        for (int i = 0; i < 8; ++i) *fields[i] = &按钮(names[i], {-350.0f + 100 * i, 100.0f * i - 400, 0}, {80, 40});
        g->提示内容 = &g->gameObject().createChild("提示内容").AddComponent<engine::Text>();
        g->提示内容->transform().size = {1000, 200};
        GameObject& close = g->gameObject().createChild("关闭按钮");
        // Starts hidden, so that its appearance at step 8 can be told from its initial state.
        close.SetActive(false);
        g->关闭按钮 = &close;
        g->新手引导界面 = &g->gameObject();
        g->滑动条 = &canvas->createChild("滑动条").AddComponent<engine::Scrollbar>();
        // Parks the overlay off to the side, so the tests can see whether a step or Start brings
        // it in.
        g->transform().localPosition = {2000, 0, 0};
    }
    // Sets the step directly and runs one frame, in which the highlight reads it and updates its
    // text and hole.
    void 步(int n) {
        全局数据::数据.新手教程 = n;
        engine.frames(1);
    }

    矩形引导* g = nullptr;
};

TEST_F(新手教程测试, EachStepShowsItsTextAndPutsTheHoleOnItsTarget) {
    struct 行 {
        int 步;
        const char* 提示;
        engine::RectTransform* 矩形引导::*目标;
    };
    const 行 表[] = {
        {0, "欢迎进入游戏，现在简单为你介绍下游戏，\n点击角色进入角色操作界面", &引导的类::button},
        {1, "点击升级攻击力按钮可以提升攻击力", &引导的类::button1},
        {2, "点击升级攻击速度按钮可以提升攻击速度", &引导的类::button2},
        {3, "点击锻炼按钮可以提升角色成长值", &引导的类::button3},
        {4, "上滑可以看到技能当前角色拥有的技能！", &引导的类::button4},
        {5, "点击更换技能按钮可以随机更换一个技能！\n天赋技能无法更换！", &引导的类::button5},
        {6, "点击更换技能按钮可以随机更换一个技能！\n天赋技能无法更换！", &引导的类::button6},
        {7, "点击BOSS可以对BOSS造成伤害\n角色上阵后也会自动攻击BOSS\n注:上阵超过5名角色BOSS会获得伤害减免.", &引导的类::button7},
    };
    engine.frames(1);
    for (const 行& r : 表) {
        // Step 4 moves on by itself once the bar reads below 0.55; a value of 1 holds it there
        // while the expectations run.
        if (r.步 == 4) g->滑动条->SetValueWithoutNotify(1);  // not yet scrolled
        步(r.步);
        EXPECT_EQ(全局数据::数据.新手教程, r.步);
        EXPECT_EQ(g->提示内容->text(), r.提示) << r.步;
        engine::RectTransform* t = (*g).*r.目标;
        EXPECT_EQ(g->点击位置, t) << r.步;
        // The target's world position converted to the canvas's own units, the space in which the
        // mask is kept.
        EXPECT_EQ(g->material->mask()->centre, canvas->transform().screenToLocal({t->position().x, t->position().y})) << r.步;
        EXPECT_FALSE(g->关闭按钮->activeSelf());
    }
    // The hole as step 7 left it, kept to show that step 8 changes only the text and the close
    // button.
    const Vector2 留下 = g->material->mask()->centre;
    步(8);
    EXPECT_EQ(g->提示内容->text(), "恭喜你完成基本的新手引导\n游戏内还有许多内容等待你的探索！");
    EXPECT_EQ(g->material->mask()->centre, 留下) << "step 8 leaves the hole where it was";
    EXPECT_TRUE(g->关闭按钮->activeSelf());

    // Empties the text so that anything written at step 9 or at -1 would be noticed.
    g->提示内容->setText("");
    步(9);
    EXPECT_EQ(g->提示内容->text(), "") << "step 9 and above do nothing";
    步(-1);
    EXPECT_EQ(g->提示内容->text(), "");
}

TEST_F(新手教程测试, StepZeroBringsTheOverlayInAndClosingSendsItAwayForGood) {
    步(0);
    EXPECT_EQ(g->transform().position(), canvas->transform().position());
    步(8);
    g->点击关闭();
    EXPECT_EQ(全局数据::数据.新手教程, 9);
    EXPECT_FALSE(g->gameObject().activeSelf());
    // The offset of 2000 is in world units, unlike the starting offset, which is local and halved
    // by the canvas scale.
    EXPECT_FLOAT_EQ(g->transform().position().x, canvas->transform().position().x + 2000);
}

TEST_F(新手教程测试, StepOnePinsTheBarAndStepFourAdvancesOnlyBelow055) {
    步(1);
    // A value well below 0.55, as a player's drag would give; one frame at step 1 must bring it
    // back to 1.
    g->滑动条->setValue(0.3f);
    engine.frames(1);
    EXPECT_EQ(g->滑动条->value(), 1) << "pushed back every frame";

    步(4);
    // The limit is exclusive: 0.55 stays at step 4, while 0.54 goes on to 5.
    g->滑动条->setValue(0.55f);
    engine.frames(1);
    EXPECT_EQ(全局数据::数据.新手教程, 4) << "0.55 itself does not advance";
    g->滑动条->setValue(0.54f);
    engine.frames(1);
    EXPECT_EQ(全局数据::数据.新手教程, 5) << "below 0.55 advances in the same frame";
    // Within that frame the hole is placed first and the step raised afterwards, so button5
    // becomes the target only on the next frame.
    EXPECT_EQ(g->点击位置, g->button4) << "the hole was placed at step 4 first";
}

TEST_F(新手教程测试, UnreachableTargetsLeadThroughTheControlThatOpensThem) {
    GameObject& 面板 = canvas->createChild("升级");
    GameObject& 对话框 = 面板.createChild("更换技能");
    // These references are optional. The other tests leave them unset, and steps 5 to 7 then go
    // straight to button5, button6 and button7.
    g->升级面板 = &面板;
    g->更换对话框 = &对话框;
    g->关闭升级面板 = &按钮("关闭", {400, 1000, 0}, {180, 90});
    // Hides the dialog as well, since it is a child of the panel.
    面板.SetActive(false);
    步(5);
    EXPECT_EQ(g->点击位置, g->button) << "panel closed: the hero card opens it";
    面板.SetActive(true);
    // Panel open and dialog closed is the state in which slot two is the right target: step 5 asks
    // for it anyway, and step 6 falls back to it.
    对话框.SetActive(false);
    步(5);
    EXPECT_EQ(g->点击位置, g->button5);
    步(6);
    EXPECT_EQ(g->点击位置, g->button5) << "dialog closed: slot two opens it";
    对话框.SetActive(true);
    步(6);
    EXPECT_EQ(g->点击位置, g->button6);
    步(7);
    EXPECT_EQ(g->点击位置, g->关闭升级面板) << "the open panel covers the boss";
    面板.SetActive(false);
    步(7);
    EXPECT_EQ(g->点击位置, g->button7);
}

TEST_F(新手教程测试, ResumedStepBringsTheOverlayInAndAFinishedTutorialHidesIt) {
    // Set before any frame has run, so step 0 never brings the overlay in and it must come in from
    // its parking place for a resumed step too.
    全局数据::数据.新手教程 = 5;
    engine.frames(1);  // Start
    EXPECT_EQ(g->transform().position(), canvas->transform().position());
    EXPECT_EQ(g->点击位置, g->button5);
}

TEST_F(新手教程测试, FinishedTutorialHidesTheOverlayOnStart) {
    // 9 is the value that closing stores, so this is a later start after a finished tutorial.
    全局数据::数据.新手教程 = 9;
    engine.frames(1);
    EXPECT_FALSE(g->gameObject().activeSelf());
}

}  // namespace
