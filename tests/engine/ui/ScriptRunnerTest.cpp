/*
 * Checks scripts that drive the game: text is parsed into commands, and a runner carries them out
 * as the engine steps its frames. The fixture builds a panel with a working button, a locked one,
 * a label and a hidden object, and collects what the script prints in a string stream. Tests start
 * a script, run a counted number of frames and then look at clicks, output, errors and the request
 * to quit. Parser tests need no engine and check commands, line numbers and messages directly.
 */
#include "engine/ui/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"
#include "support/ProductSetup.h"

namespace {

using engine::Application;
using engine::GameObject;
using engine::Script;
using engine::ScriptRunner;
using engine::Vector2;

/// Records, frame by frame, whether the back key was down and held during Update.
class KeyProbe : public engine::Component {
public:
    // The first of each pair is the key going down in this frame, the second is the key being
    // held.
    std::vector<std::pair<bool, bool>> frames;
    void Update() override {
        frames.emplace_back(engine::Input::GetKeyDown(engine::KeyCode::Back), engine::Input::GetKey(engine::KeyCode::Back));
    }
};

class ScriptRunnerTest : public ui_test::UiFixture {
protected:
    ScriptRunnerTest() {
        scene->createObject("events").AddComponent<engine::EventSystem>();
        GameObject& panel = box(nullptr, "面板", {0, 0, 1080, 2340});
        GameObject& ok = box(&panel, "确定", {100, 100, 200, 100});
        ok.AddComponent<engine::Image>();
        ok.AddComponent<engine::Button>().onClick.AddListener([this] { ++okClicks; });
        box(&ok, "文字", {100, 100, 200, 100}).AddComponent<engine::Text>().setText("确定");
        GameObject& locked = box(&panel, "锁定", {400, 100, 200, 100});
        locked.AddComponent<engine::Image>();
        auto& lockedButton = locked.AddComponent<engine::Button>();
        lockedButton.interactable = false;
        lockedButton.onClick.AddListener([this] { ++lockedClicks; });
        box(&panel, "标签", {0, 500, 500, 100}).AddComponent<engine::Text>().setText("第一行\n第二行");
        box(&panel, "隐藏", {0, 700, 100, 100}).SetActive(false);
    }

    /// Parses `text` (which must be valid) and starts it.
    ScriptRunner& run(const std::string& text) {
        std::string error;
        auto script = Script::parse(text, "测试脚本", error);
        EXPECT_TRUE(script) << error;
        // A script that failed to parse is replaced by an empty one, so the test goes on after
        // reporting the error. The previous runner is destroyed here, and with it the references
        // that earlier calls returned.
        runner = std::make_unique<ScriptRunner>(script ? std::move(*script) : Script{}, out);
        runner->start(engine);
        return *runner;
    }

    std::vector<std::string> printed() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    int okClicks = 0;
    int lockedClicks = 0;
    // The runner prints into this stream. It is declared before the runner and therefore destroyed
    // after it.
    std::ostringstream out;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, ClicksByPathAndARefusedClickIsNoError) {
    test_support::LogCapture log;
    // The second line hits the locked button. The refusal is logged with its line number and the
    // script goes on, so the fourth line still prints.
    ScriptRunner& r = run("click 面板/确定\nclick 面板/锁定\nclick 面板/确定\nprint 面板/确定\n");
    engine.frames(1);
    EXPECT_EQ(okClicks, 1) << "an action ends the runner's turn: one click per frame";
    engine.frames(3);
    EXPECT_EQ(okClicks, 2);
    EXPECT_EQ(lockedClicks, 0);
    EXPECT_TRUE(r.finished());
    EXPECT_FALSE(r.failed()) << r.error();
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(log.count("第 2 行"), 1) << "the refused click is noted in the log";
    EXPECT_EQ(printed(), std::vector<std::string>{"面板/确定\tactive\tImage,Button\ttext=确定"});
}

TEST_F(ScriptRunnerTest, PrintsStateAndTextOnOneLine) {
    run("print 面板/标签\nprint 面板/隐藏\nprint 面板/锁定\nprint 面板\n");
    // One frame is enough for four lines: printing does not end the runner's turn as a click does.
    engine.frames(1);
    EXPECT_EQ(printed(), (std::vector<std::string>{
                             "面板/标签\tactive\tText\ttext=第一行\\n第二行",
                             "面板/隐藏\tinactive\t-",
                             "面板/锁定\tactive\tImage,Button\tnoninteractable",
                             "面板\tactive\t-\ttext=确定",  // the first Text below it
                         }));
}

TEST_F(ScriptRunnerTest, WaitCountsGameTimeInFixedSteps) {
    // A step is 0.02 s, so one second takes 50 of them. The wait begins in frame 1, the click
    // comes in frame 51, and the script counts as finished in frame 52.
    ScriptRunner& r = run("wait 1\nclick 面板/确定\n");
    engine.frames(50);  // the first turn comes at frame 1; the wait ends 50 steps later
    EXPECT_EQ(okClicks, 0);
    engine.frames(1);
    EXPECT_EQ(okClicks, 1);
    EXPECT_FALSE(r.finished()) << "the game gets its frame after the click first";
    engine.frames(1);
    EXPECT_TRUE(r.finished());

    // `wait 0` still lets one frame pass.
    run("wait 0\nclick 面板/确定\n");
    engine.frames(1);
    // Still the click of the first script, because starting another runner does not reset the
    // counter. The new click arrives a frame later.
    EXPECT_EQ(okClicks, 1);
    engine.frames(1);
    EXPECT_EQ(okClicks, 2);
}

TEST_F(ScriptRunnerTest, KeyIsDownForOneFrameAndReleasedOnTheNext) {
    auto& probe = scene->createObject("probe").AddComponent<KeyProbe>();
    ScriptRunner& r = run("key back\n");
    engine.frames(3);
    ASSERT_GE(probe.frames.size(), 3u);
    // The probe sees the key in the very frame in which the script sends it, so the runner's turn
    // has to come before the components update.
    EXPECT_EQ(probe.frames[0], std::make_pair(true, true));
    EXPECT_EQ(probe.frames[1], std::make_pair(false, false));
    EXPECT_EQ(probe.frames[2], std::make_pair(false, false));
    EXPECT_TRUE(r.finished());
}

TEST_F(ScriptRunnerTest, TapHitsTheWidgetAtReferenceCoordinates) {
    // The first tap lies in the working button, the second in the locked one, which swallows it.
    // The drag begins and ends inside the working button with no scroll view around, so its
    // release clicks as well.
    run("tap 200 150\ntap 500 150\ndrag 150 110 250 190\n");
    engine.frames(3);
    EXPECT_EQ(okClicks, 2) << "the tap and the short drag inside the button";
    EXPECT_EQ(lockedClicks, 0);
}

TEST_F(ScriptRunnerTest, ReferenceCoordinatesScaleLikeTheCanvas) {
    struct Case {
        int w, h;
        Vector2 reference, screen;
    };
    // The scale is the smaller of width / 1080 and height / 2340, and what is left over is split
    // evenly. For 1170x1170 that is 0.5, with (1170 - 540) / 2 = 315 at the left; for 1080x3340 it
    // is 1, with 500 below, so 2340 becomes 2840.
    const Case cases[] = {
        {1080, 2340, {200, 150}, {200, 150}},
        {540, 1170, {1080, 2340}, {540, 1170}},
        {540, 1170, {540, 1170}, {270, 585}},
        {1170, 1170, {0, 0}, {315, 0}},        // scale 0.5, letterboxed left and right
        {1080, 3340, {0, 2340}, {0, 2840}},    // scale 1, letterboxed above and below
    };
    for (const Case& c : cases) {
        engine::Screen::setSize(c.w, c.h);
        Vector2 got = ScriptRunner::referenceToScreen(c.reference);
        EXPECT_FLOAT_EQ(got.x, c.screen.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(got.y, c.screen.y) << c.w << "x" << c.h;
    }
    // The static screen size would otherwise carry over into the tests that follow.
    test_support::useReferenceScreen();
}

TEST_F(ScriptRunnerTest, QuitStopsTheScriptAndTheApplication) {
    ScriptRunner& r = run("print 面板/标签\nquit\nclick 面板/确定\n");
    // Two frames would leave time for the click on the third line; it must not happen, since
    // quitting ends the script.
    engine.frames(2);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_TRUE(r.finished());
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(printed().size(), 1u);
}

TEST_F(ScriptRunnerTest, RunTimeErrorsNameTheLineAndStopEverything) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"print 面板/标签\n\n# comment\nclick 面板/没有\nclick 面板/确定\n",
         "脚本 测试脚本 第 4 行 \"click 面板/没有\": 找不到对象 面板/没有"},
        {"print 面板/没有\n", "脚本 测试脚本 第 1 行 \"print 面板/没有\": 找不到对象 面板/没有"},
        {"click 面板/标签\n", "第 1 行 \"click 面板/标签\": 面板/标签 上没有按钮"},
        {"wait 0.1\nscreenshot shot.png\n", "第 2 行 \"screenshot shot.png\": 无窗口模式不绘制画面"},
    };
    for (const Case& c : cases) {
        // The failed script before this one has left the request to quit set. Without clearing it,
        // the check below would pass on the old request.
        Application::clearQuit();
        ScriptRunner& r = run(c.script);
        // Enough for the longest case: a wait of 0.1 s takes 5 steps before the screenshot is
        // tried.
        engine.frames(10);
        EXPECT_TRUE(r.failed()) << c.script;
        EXPECT_NE(r.error().find(c.message), std::string::npos) << r.error();
        EXPECT_TRUE(Application::quitRequested()) << c.script;
        EXPECT_TRUE(r.finished());
    }
    EXPECT_EQ(okClicks, 0) << "nothing after a failed line runs";
}

TEST_F(ScriptRunnerTest, TapWithoutAnEventSystemIsAnError) {
    // The frame lets the removal take effect before the script starts, so the tap finds no
    // receiver and the script fails, naming the line.
    scene->find("events")->Destroy();
    engine.frames(1);
    ScriptRunner& r = run("tap 200 150\n");
    engine.frames(1);
    EXPECT_NE(r.error().find("第 1 行 \"tap 200 150\": 场景里没有 EventSystem"), std::string::npos) << r.error();
}

TEST(ScriptParse, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    std::string error;
    // Mixes both kinds of line ending, indentation, trailing blanks and a last line without a
    // break. A name keeps its inner spaces, since the rest of the line is one argument.
    auto script = Script::parse("# 开头\r\n\n  wait 0.5  \r\n\tclick 面板/有 空格 的名字\ntap 1.5 -2\nkey 3\nquit", "s", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands.size(), 5u);
    EXPECT_EQ(script->commands[0].line, 3);
    EXPECT_EQ(script->commands[0].source, "wait 0.5");
    // Waits are held in whole microseconds: 0.5 s is 500000.
    EXPECT_EQ(script->commands[0].waitMicros, 500000);
    EXPECT_EQ(script->commands[1].argument, "面板/有 空格 的名字");
    EXPECT_EQ(script->commands[2].points[1], -2.0f);
    EXPECT_EQ(script->commands[3].key, engine::KeyCode::Alpha3);
    EXPECT_EQ(script->commands[4].kind, Script::Command::Kind::Quit);
    EXPECT_EQ(script->commands[4].line, 7);
}

TEST(ScriptParse, BadLinesFailBeforeRunningAndNameTheLine) {
    // Covers unknown words, missing, extra or malformed arguments, a negative wait and one that is
    // not a number. Command words are case-sensitive, as the last entry shows.
    const std::vector<std::string> bad = {
        "clik 面板/确定", "wait", "wait -1", "wait abc", "wait 1 2", "wait nan", "click", "print",
        "tap 1",          "tap 1 x", "tap 1 2 3", "drag 1 2 3", "key", "key escape", "screenshot",
        "quit now",       "WAIT 1",
    };
    for (const std::string& line : bad) {
        std::string error;
        EXPECT_FALSE(Script::parse("wait 1\n" + line + "\nquit\n", "s.txt", error)) << line;
        // Searching backwards from position 0 can match just at the start, which makes this a test
        // for the prefix; the wording of the reason after it is left open.
        EXPECT_EQ(error.rfind("脚本 s.txt 第 2 行 \"" + line + "\": ", 0), 0u) << error;
    }
    std::string error;
    // A file that cannot be opened fails like a bad script, with its path and the system's reason
    // in the message.
    EXPECT_FALSE(Script::load("/nonexistent/script.txt", error));
    EXPECT_NE(error.find("/nonexistent/script.txt: No such file or directory"), std::string::npos) << error;
}

// A byte-order mark an editor put in front is no part of the first command; a NUL byte inside a line
// is shown in the message instead of cutting it short.
TEST(ScriptParse, ByteOrderMarkIsSkippedAndNulBytesAreShown) {
    std::string error;
    auto script = Script::parse("\xEF\xBB\xBFwait 0.5\nquit\n", "s", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->commands.at(0).source, "wait 0.5");

    using namespace std::string_literals;
    // The s suffix builds the string with its full length; a plain literal would end at the NUL
    // byte and the x would be lost.
    EXPECT_FALSE(Script::parse("wait 1\0x\n"s, "s", error));
    EXPECT_EQ(error, "脚本 s 第 1 行 \"wait 1\\0x\": 等待的秒数须为不小于 0 的数: 1\\0x");
    // The message holds a backslash and a 0 as two visible characters, not the byte itself.
    EXPECT_EQ(error.find('\0'), std::string::npos);
}

}  // namespace
