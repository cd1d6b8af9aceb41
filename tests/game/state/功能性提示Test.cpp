/*
 * Checks how the notice dialog is shown, filled and put away. The dialog is not switched on and
 * off but moved: a notice brings it to the canvas position, and leaving places it 5000 units to
 * the right. The fixture wires each widget by hand, while the last test leaves most of them unset
 * to see how the dialog copes.
 */
#include "game/state/功能性提示.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

class 提示对话框 : public test_support::EngineFixture {
protected:
    提示对话框() {
        auto& centre = scene->createObject("canvas");
        centre.transform().localPosition = {540, 1170, 0};
        auto& o = scene->createObject("功能性提示");
        // Starts 5000 to the right of the canvas. Its depth of 7 differs from the canvas's 0, so
        // the tests can see that moving changes x and y but keeps z.
        o.transform().localPosition = {5540, 1170, 7};
        dialog = &o.AddComponent<功能性提示>();
        dialog->canvas = &centre.transform();
        auto label = [&](const char* name) { return &o.createChild(name).AddComponent<engine::Text>(); };
        dialog->文本组件 = label("文本");
        dialog->文本标题 = label("标题");
        dialog->兽肉文本 = label("兽肉");
        dialog->魂晶文本 = label("魂晶");
        dialog->钻石文本 = label("钻石");
        dialog->确定轮回 = &o.createChild("确定轮回");
    }
    功能性提示* dialog = nullptr;
};

TEST_F(提示对话框, 奖励提示移到中央并填写文本) {
    EXPECT_EQ(功能性提示::Instance(), dialog);
    dialog->奖励提示(true, "轮回", "确定轮回吗", "10", "20", "3");
    EXPECT_EQ(dialog->transform().position(), (engine::Vector3{540, 1170, 7}));
    EXPECT_EQ(dialog->文本标题->text(), "轮回");
    EXPECT_EQ(dialog->文本组件->text(), "确定轮回吗");
    EXPECT_EQ(dialog->兽肉文本->text(), "10");
    EXPECT_EQ(dialog->魂晶文本->text(), "20");
    EXPECT_EQ(dialog->钻石文本->text(), "3");
    EXPECT_TRUE(dialog->确定轮回->activeSelf());

    dialog->奖励提示(false, "通关", "奖励", "1", "2", "0");
    EXPECT_FALSE(dialog->确定轮回->activeSelf()) << "a later notice without confirm hides the button";

    // A marker text: the shorter notice has no diamond argument and must not clear or overwrite
    // this label.
    dialog->钻石文本->setText("保留");
    dialog->提示(false, "t", "m", "a", "b");
    EXPECT_EQ(dialog->钻石文本->text(), "保留") << "the plain notice leaves the diamond label alone";
}

TEST_F(提示对话框, 退出移到中央右侧五千) {
    dialog->奖励提示(false, "t", "m", "a", "b", "c");
    // Moves the dialog off the canvas height first. Leaving gives x = 540 + 5000 = 5540 and keeps
    // y at 900, so only x is set.
    dialog->transform().localPosition.y = 900;
    dialog->退出();
    EXPECT_EQ(dialog->transform().position(), (engine::Vector3{5540, 900, 7}));
}

// A dialog a screen forgot to wire does nothing with the missing widgets and says so once per field,
// not on every notice.
class 未接的提示对话框 : public test_support::EngineFixture {};

TEST_F(未接的提示对话框, 未接的控件只记一次) {
    auto& o = scene->createObject("功能性提示");
    auto& dialog = o.AddComponent<功能性提示>();
    dialog.文本标题 = &o.createChild("标题").AddComponent<engine::Text>();
    test_support::LogCapture log;
    // Three notices and one exit touch the missing fields repeatedly, yet each field may be logged
    // once. The wired title must still be filled.
    for (int i = 0; i < 3; ++i) dialog.奖励提示(false, "标题", "内容", "1", "2", "3");
    dialog.退出();
    EXPECT_EQ(dialog.文本标题->text(), "标题");
    for (const char* field : {"canvas", "文本组件", "确定轮回", "兽肉文本", "魂晶文本", "钻石文本"})
        EXPECT_EQ(log.count(std::string("功能性提示: ") + field + " is not wired"), 1) << field;
    EXPECT_EQ(log.count("文本标题"), 0);
}

}  // namespace
