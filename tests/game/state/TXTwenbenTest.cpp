/*
 * Follows a prompt line from the moment its text is set until its label hides, and checks the
 * rounding helpers by value. Time is counted in fixed steps, 50 to the second, so no test waits on
 * a real clock. The tests set a text through the component, step the engine and then read the
 * label it was wired to.
 */
#include "game/state/TXTwenben.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/state/文字消失.h"
#include "support/EngineFixture.h"

namespace {

class 提示行 : public test_support::EngineFixture {
protected:
    提示行() {
        auto& o = scene->createObject("提示");
        prompt = &o.AddComponent<TXTwenben>();
        // The label sits on a child object, so hiding it leaves the object that carries the
        // component active.
        label = &o.createChild("文本").AddComponent<engine::Text>();
        prompt->文本 = label;
    }
    /// Steps until the label hides; returns how many steps it stayed.
    int 显示步数() {
        // The cap of 1000 steps ends the loop when a label never hides.
        int steps = 0;
        while (label->gameObject().activeSelf() && steps < 1000) {
            engine.fixedSteps(1);
            ++steps;
        }
        return steps;
    }
    TXTwenben* prompt = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(提示行, 提示显示后变大并在时间到后消失) {
    EXPECT_EQ(TXTwenben::Instance(), prompt);
    prompt->提示文本("英雄系统通关第五关后开启", 1);
    EXPECT_TRUE(label->gameObject().activeSelf());
    EXPECT_EQ(label->text(), "英雄系统通关第五关后开启");
    EXPECT_EQ(label->fontSize(), 30);
    engine.fixedSteps(10);
    EXPECT_EQ(label->fontSize(), 40);
    engine.fixedSteps(10);
    EXPECT_EQ(label->fontSize(), 40) << "it stops growing at 40";
    // Twenty steps have already run above. One second is 50 steps, and one more is accepted.
    int stayed = 20 + 显示步数();
    EXPECT_TRUE(stayed == 50 || stayed == 51) << stayed;
    EXPECT_EQ(label->text(), "");

    prompt->提示文本("三秒", 3);
    int three = 显示步数();
    EXPECT_GE(three, 149);
    EXPECT_LE(three, 151);
}

TEST_F(提示行, 新提示立即替换旧提示并得到完整时间) {
    prompt->提示文本("第一条", 1);
    // Uses up 40 of the 50 steps. If the second prompt inherited the remaining time, it would last
    // only about 10.
    engine.fixedSteps(40);
    prompt->提示文本("第二条", 1);
    EXPECT_EQ(label->text(), "第二条");
    EXPECT_EQ(文字消失::文字消失速度, 0);
    int stayed = 显示步数();
    EXPECT_TRUE(stayed == 50 || stayed == 51) << stayed;
}

TEST_F(提示行, 变体不显示隐藏的标签) {
    label->gameObject().SetActive(false);
    prompt->提示文本1("看不见");
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_EQ(label->text(), "看不见");
    EXPECT_FLOAT_EQ(prompt->时间, 1);
}

TEST(数字助手, 限制小数点与四舍五入) {
    struct Case {
        double in;
        double 两位, 四位;
    } cases[] = {
        {1.005, 1.01, 1.005},  // stored just below 1.005, but the 15-digit rounding comes first
        {2.675, 2.68, 2.675},
        {-0.125, -0.13, -0.125},
        {123.456789, 123.46, 123.4568},
        {0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TXTwenben::限制小数点(c.in), c.两位);
        EXPECT_EQ(TXTwenben::限制小数点五位(c.in), c.四位);
    }
    // This helper sends exact halves to the even neighbour: 0.125 gives 0.12, 2.5 gives 2 and 3.5
    // gives 4. 限制小数点 above rounds them away from zero, as -0.125 to -0.13 shows.
    EXPECT_EQ(TXTwenben::四舍五入(0.125, 2), 0.12);
    EXPECT_EQ(TXTwenben::四舍五入(2.345, 2), 2.35);
    EXPECT_EQ(TXTwenben::四舍五入(2.5, 0), 2);
    EXPECT_EQ(TXTwenben::四舍五入(3.5, 0), 4);
}

}  // namespace
