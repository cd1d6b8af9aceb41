#include "game/shell/设置.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/media/AudioSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/主场景夹具.h"
#include "game/shell/声音.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"
#include "support/TempDir.h"

namespace {

// There is no SetUp that starts the game: each test calls 启动 itself, which lets the switch test
// start a new scene for each row of its table.
class 设置测试 : public test_support::主场景夹具 {
protected:
    engine::AudioSource& 音乐() { return 组件<engine::AudioSource>("背景音乐"); }
    engine::AudioSource& 音效() { return 组件<engine::AudioSource>("背景音效"); }
    engine::Toggle& 开关(const std::string& name) { return 组件<engine::Toggle>("Canvas/设置/" + name); }
    engine::Slider& 滑动条(const std::string& name) { return 组件<engine::Slider>("Canvas/设置/" + name); }
    std::string 图标(const std::string& name) {
        auto& image = 组件<engine::Image>("Canvas/设置/" + name);
        // An image without a sprite gives "(none)", so a missing icon fails as a readable mismatch
        // instead of dereferencing null.
        return image.sprite ? image.sprite->path : "(none)";
    }
    engine::Vector3 面板位置() { return 物体("Canvas/设置").transform().position(); }
    // Opens by clicking the real button, because that click also brings the controls and sources
    // in line with the saved data.
    void 打开() { ASSERT_TRUE(engine::EventSystem::click(物体("Canvas/设置按钮"))); }
    bool 点(const std::string& path) { return engine::EventSystem::click(物体(path)); }
};

TEST_F(设置测试, 新存档两种声音开启音量一半低损耗关闭) {
    启动();
    const 基础& d = 全局数据::数据;
    EXPECT_TRUE(d.背景音乐是否开启);
    EXPECT_TRUE(d.背景音效是否开启);
    EXPECT_EQ(d.背景音乐大小, 0.5);
    EXPECT_EQ(d.背景音效大小, 0.5);
    EXPECT_FALSE(d.低损耗模式);
    for (engine::AudioSource* s : {&音乐(), &音效()}) {
        EXPECT_FALSE(s->mute());
        EXPECT_EQ(s->volume(), 0.5f);
    }
    ASSERT_TRUE(音乐().isPlaying());
    EXPECT_EQ(device->level(音乐().voice()), 0.5f);
    EXPECT_FALSE(音效().isPlaying());  // the swish plays on a boss tap only

    打开();
    EXPECT_TRUE(开关("背景音乐选中框").isOn());
    EXPECT_TRUE(开关("背景音效选中框").isOn());
    EXPECT_FALSE(开关("低损耗模式选中框").isOn());
    EXPECT_EQ(滑动条("背景音乐滑动条").value(), 0.5f);
    EXPECT_EQ(滑动条("背景音效滑动条").value(), 0.5f);
}

// The window's sound output comes after its first frame: the music begun on the silent device moves to
// it at its level, once.
TEST_F(设置测试, 音乐换到后来装上的声音输出) {
    启动();
    ASSERT_TRUE(音乐().isPlayingOn(*device));
    // The voice belongs to the first device and has to be kept now: after the move 音乐().voice()
    // names the one on the new output.
    const auto 静音时 = 音乐().voice();
    auto 输出 = std::make_shared<engine::NullAudioDevice>();
    engine::AudioDevice::setCurrent(输出);
    声音::放音乐(engine);
    EXPECT_TRUE(音乐().isPlayingOn(*输出));
    EXPECT_FALSE(device->isPlaying(静音时)) << "stopped on the device it began on";
    EXPECT_EQ(输出->level(音乐().voice()), 0.5f);
    // A second call on the same output must change nothing, hence the play count of one below.
    声音::放音乐(engine);
    EXPECT_EQ(输出->playCount(声音::背景音乐), 1) << "not started again where it already plays";
    EXPECT_EQ(输出->playCount(声音::挥剑), 0);
}

// The music must never be heard before the saved settings apply: a player who turned it off gets
// silence from the very first request to the device.
TEST_F(设置测试, 关掉音乐的存档开局不响) {
    启动();
    全局数据::数据.背景音乐是否开启 = false;
    engine.fixedSteps(51);  // the next periodic write
    // Clears what the first run played, so the events examined below come from the restarted game.
    device->reset();
    重启();
    ASSERT_TRUE(音乐().isPlaying());
    EXPECT_TRUE(音乐().mute());
    // Goes through every event of the voice and not just its final level, since a start at full
    // volume followed by a quick mute would end at 0 as well.
    for (const auto& e : device->events()) {
        if (e.voice == 音乐().voice()) {
            EXPECT_EQ(e.level, 0.0f);  // from its start on
        }
    }
    EXPECT_EQ(device->level(音乐().voice()), 0.0f);
}

TEST_F(设置测试, 声音开关只影响自己的声源并换图标) {
    struct 情形 {
        const char* 开关;
        // A pointer to member lets the same loop body check either flag in the saved data.
        bool 基础::*标志;
        const char* 开图标;
        const char* 关图标;
        bool 音乐;  // whether this switch drives the music source (else the effects source)
    };
    for (情形 c : {情形{"背景音乐选中框", &基础::背景音乐是否开启, "UI/setting_icon_sound", "UI/setting_icon_sound_mute", true},
                   情形{"背景音效选中框", &基础::背景音效是否开启, "UI/setting_icon_bgm", "UI/setting_icon_bgm_mute", false}}) {
        SCOPED_TRACE(c.开关);
        启动();
        打开();
        engine::AudioSource& mine = c.音乐 ? 音乐() : 音效();
        engine::AudioSource& other = c.音乐 ? 音效() : 音乐();
        EXPECT_EQ(图标(c.开关), c.开图标);

        ASSERT_TRUE(点(std::string("Canvas/设置/") + c.开关));
        EXPECT_FALSE(全局数据::数据.*c.标志);
        EXPECT_TRUE(mine.mute());
        // The other source is checked while this one is muted, the moment at which a mix-up of the
        // two would show.
        EXPECT_FALSE(other.mute());
        EXPECT_EQ(图标(c.开关), c.关图标);
        EXPECT_EQ(mine.volume(), 0.5f);  // muting keeps the volume

        ASSERT_TRUE(点(std::string("Canvas/设置/") + c.开关));
        EXPECT_TRUE(全局数据::数据.*c.标志);
        EXPECT_FALSE(mine.mute());
        EXPECT_EQ(图标(c.开关), c.开图标);
        // Unloads the scene so the next row can start its own. The second tap has already turned
        // the flag back on, which the next row relies on.
        engine.scenes().unloadAll();
    }
}

TEST_F(设置测试, 低损耗开关只改标志和图标) {
    启动();
    打开();
    EXPECT_EQ(图标("低损耗模式选中框"), "UI/setting_icon_lowpower_off");
    ASSERT_TRUE(点("Canvas/设置/低损耗模式选中框"));
    EXPECT_TRUE(全局数据::数据.低损耗模式);
    EXPECT_EQ(图标("低损耗模式选中框"), "UI/setting_icon_lowpower");
    EXPECT_FALSE(音乐().mute());
    EXPECT_FALSE(音效().mute());
    ASSERT_TRUE(点("Canvas/设置/低损耗模式选中框"));
    EXPECT_FALSE(全局数据::数据.低损耗模式);
    EXPECT_EQ(图标("低损耗模式选中框"), "UI/setting_icon_lowpower_off");
}

TEST_F(设置测试, 滑动条设置存档音量和声源音量) {
    启动();
    打开();
    滑动条("背景音乐滑动条").setValue(0.25f);
    // 0.25 is exact in both float and double, so the slider's float can be compared with the saved
    // double without a tolerance; the same holds for 0.75 below.
    EXPECT_EQ(全局数据::数据.背景音乐大小, 0.25);
    EXPECT_EQ(音乐().volume(), 0.25f);
    EXPECT_EQ(device->level(音乐().voice()), 0.25f);
    EXPECT_EQ(全局数据::数据.背景音效大小, 0.5);
    EXPECT_EQ(音效().volume(), 0.5f);

    // A press on the effects slider three quarters along its track, as the player would.
    auto track = 物体("Canvas/设置/背景音效滑动条").transform().worldRect();
    // The track starts at its left edge with value 0, so a press at x + 0.75 × width gives 0.75.
    // Half the height keeps the press on the track.
    engine::EventSystem::tap({track.x + track.width * 0.75f, track.y + track.height / 2});
    EXPECT_EQ(全局数据::数据.背景音效大小, 0.75);
    EXPECT_EQ(音效().volume(), 0.75f);
    EXPECT_EQ(音乐().volume(), 0.25f);
}

TEST_F(设置测试, 打开面板前按存档校正开关滑动条图标和声源) {
    启动();
    基础& d = 全局数据::数据;
    // Written straight into the saved data, past the controls, so switches, sliders and sources
    // are out of date until the panel opens.
    d.背景音乐是否开启 = false;
    d.背景音效是否开启 = true;
    d.低损耗模式 = true;
    d.背景音乐大小 = 0.3;
    d.背景音效大小 = 0.8;
    打开();
    EXPECT_FALSE(开关("背景音乐选中框").isOn());
    EXPECT_TRUE(开关("背景音效选中框").isOn());
    EXPECT_TRUE(开关("低损耗模式选中框").isOn());
    EXPECT_EQ(图标("背景音乐选中框"), "UI/setting_icon_sound_mute");
    EXPECT_EQ(图标("背景音效选中框"), "UI/setting_icon_bgm");
    EXPECT_TRUE(音乐().mute());
    EXPECT_FALSE(音效().mute());
    EXPECT_EQ(滑动条("背景音乐滑动条").value(), 0.3f);
    EXPECT_EQ(滑动条("背景音效滑动条").value(), 0.8f);
    EXPECT_EQ(音乐().volume(), 0.3f);
    EXPECT_EQ(音效().volume(), 0.8f);
    // Opening must not write the sliders' single-precision values back over the saved volumes.
    EXPECT_EQ(d.背景音乐大小, 0.3);
    // 0.8f widened to double is about 0.800000012, which is not equal to 0.8. These exact
    // comparisons therefore fail if a slider's change handler runs during opening.
    EXPECT_EQ(d.背景音效大小, 0.8);
    EXPECT_TRUE(d.低损耗模式);
}

TEST_F(设置测试, 显示按钮移到画布关闭按钮移开六千) {
    启动();
    engine::Vector3 canvas = 物体("Canvas").transform().position();
    EXPECT_GE(面板位置().x, canvas.x + 5000);  // parked out of sight at start
    打开();
    EXPECT_EQ(面板位置().x, canvas.x);
    EXPECT_EQ(面板位置().y, canvas.y);
    EXPECT_EQ(面板位置().z, 0);
    ASSERT_TRUE(点("Canvas/设置/关闭按钮"));
    // Closing only moves the panel, exactly 6000 to the right of the canvas at the same height;
    // its object stays active and can be found for the next opening.
    EXPECT_EQ(面板位置().x, canvas.x + 6000);
    EXPECT_EQ(面板位置().y, canvas.y);
    打开();
    EXPECT_EQ(面板位置().x, canvas.x);
}

TEST_F(设置测试, 设置在重启后保留) {
    启动();
    打开();
    ASSERT_TRUE(点("Canvas/设置/背景音乐选中框"));
    ASSERT_TRUE(点("Canvas/设置/低损耗模式选中框"));
    滑动条("背景音效滑动条").setValue(0.25f);
    滑动条("背景音乐滑动条").setValue(0.75f);
    // Lets the periodic save run before the restart, which reads the settings back from storage.
    engine.fixedSteps(51);
    重启();

    const 基础& d = 全局数据::数据;
    EXPECT_FALSE(d.背景音乐是否开启);
    EXPECT_TRUE(d.背景音效是否开启);
    EXPECT_TRUE(d.低损耗模式);
    EXPECT_EQ(d.背景音乐大小, 0.75);
    EXPECT_EQ(d.背景音效大小, 0.25);
    // Checked before the panel is opened, so the sources must have taken the saved settings at
    // startup and not through the panel's own correction.
    EXPECT_TRUE(音乐().mute());
    EXPECT_FALSE(音效().mute());
    EXPECT_EQ(音乐().volume(), 0.75f);
    EXPECT_EQ(音效().volume(), 0.25f);
    打开();
    EXPECT_FALSE(开关("背景音乐选中框").isOn());
    EXPECT_TRUE(开关("低损耗模式选中框").isOn());
    EXPECT_EQ(图标("背景音乐选中框"), "UI/setting_icon_sound_mute");
    EXPECT_EQ(滑动条("背景音效滑动条").value(), 0.25f);
}

}  // namespace

namespace {

// The notation switch: the shown numbers change at once, the choice is kept in the settings file beside
// the save (replaced whole, no temporary left), the save itself never holds it, and a restart reads it.
TEST_F(设置测试, 数字显示开关写设置文件并在重启后保留) {
    struct 复原 {
        ~复原() { 数值格式::设记数法(数值格式::记数法::原样); }
    } 复原记数法;
    启动();
    全局数据::数据.金币 = 123456789012342000.0;
    全局数据::数据.BOSS当前血量 = 全局数据::数据.BOSS最大血量 = 1.38859793379949E+15;
    engine.fixedSteps(1);
    auto 文本 = [&](const std::string& path) { return 组件<engine::Text>(path).text(); };
    const std::string 金币 = "Canvas/角色界面/角色界面1/金币", 血量 = "Canvas/角色界面/角色界面1/血量百分比/血量显示";
    EXPECT_EQ(文本(金币), "123456789012342000");
    EXPECT_EQ(文本(血量), "1.38859793379949E+15 / 1.38859793379949E+15");
    打开();
    EXPECT_FALSE(开关("数字显示选中框").isOn());
    EXPECT_EQ(图标("数字显示选中框"), 设置::数字显示关图标);

    ASSERT_TRUE(点("Canvas/设置/数字显示选中框"));
    engine.fixedSteps(1);
    EXPECT_EQ(文本(金币), "1.2346E+17");
    EXPECT_EQ(文本(血量), "1388.6万亿 / 1388.6万亿");
    EXPECT_EQ(图标("数字显示选中框"), 设置::数字显示开图标);
    EXPECT_EQ(test_support::readFile(dir.file("Settings.txt")), "数字显示=万亿\n");
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        EXPECT_TRUE(e.path().filename() == "Settings.txt" || e.path().filename().string().starts_with("Save.data"))
            << e.path();
    engine.fixedSteps(51);
    重启();
    EXPECT_EQ(test_support::readFile(dir.file("Save.data")).find("数字显示"), std::string::npos);
    EXPECT_EQ(数值格式::当前记数法(), 数值格式::记数法::万亿);
    打开();
    EXPECT_TRUE(开关("数字显示选中框").isOn());

    ASSERT_TRUE(点("Canvas/设置/数字显示选中框"));
    engine.fixedSteps(1);
    EXPECT_EQ(文本(金币), "123456789012342000");
    EXPECT_EQ(test_support::readFile(dir.file("Settings.txt")), "数字显示=原样\n");

    // A file that names no known notation gives the game's own forms.
    test_support::writeFile(dir.file("Settings.txt"), "数字显示=罗马\n");
    重启();
    EXPECT_EQ(数值格式::当前记数法(), 数值格式::记数法::原样);
}

TEST(设置文件, 读出记数法) {
    EXPECT_EQ(设置::读记数法("数字显示=万亿\n"), 数值格式::记数法::万亿);
    EXPECT_EQ(设置::读记数法("其他=1\r\n数字显示=万亿\r\n"), 数值格式::记数法::万亿);
    EXPECT_EQ(设置::读记数法("数字显示=原样\n"), 数值格式::记数法::原样);
    EXPECT_EQ(设置::读记数法(""), 数值格式::记数法::原样);
    EXPECT_EQ(设置::读记数法(设置::记数法文本(数值格式::记数法::万亿)), 数值格式::记数法::万亿);
    EXPECT_EQ(设置::设置文件("/d/guaji/Save.data"), "/d/guaji/Settings.txt");
}

}  // namespace
