// The settings panel: music and sound-effect switches, their volume sliders and the low-cost switch.
// Every setting lives in the save record (saved with it); the two audio sources are brought in line
// with the record when the panel starts and whenever it opens.
//
// The panel is shown by moving it onto the canvas position and hidden by moving it 6000 units to the
// right of it.
// Its screen is built by game/scenes/设置面板.cpp (`设置面板::构建`).
#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class RectTransform;
class Slider;
class Toggle;
}  // namespace engine

class 设置 : public engine::Component {
public:
    engine::AudioSource* 背景音乐 = nullptr;        ///< music source
    engine::AudioSource* 背景音效 = nullptr;        ///< sound-effect source (the boss tap swish)
    engine::Slider* 背景音乐滑动条 = nullptr;       ///< music volume, 0 to 1
    engine::Slider* 背景音效滑动条 = nullptr;       ///< sound-effect volume, 0 to 1
    engine::Toggle* 背景音乐选中框 = nullptr;       ///< music on/off; its image shows the state
    engine::Toggle* 背景音效选中框 = nullptr;       ///< sound effects on/off; its image shows the state
    engine::Toggle* 低损耗模式选中框 = nullptr;     ///< low-cost mode on/off
    engine::RectTransform* canvas = nullptr;        ///< where the panel goes when it opens

    /// Connects the three switches to their handlers and applies the saved mutes and volumes.
    void Start() override;

    /// Music switch: stores the flag, shows the matching icon, mutes the music while off.
    void 背景音乐选中框触发(bool arg0);
    /// Sound-effect switch: stores the flag, shows the matching icon, mutes the effects while off.
    void 音效图片选中框触发(bool arg0);
    /// Low-cost switch: stores the flag (the boss fight reads it on every hit).
    void 低损耗模式触发(bool arg0);

    /// Stores the music slider's value as the music volume and applies it.
    void 背景音乐滑动条滑动();
    /// Stores the effects slider's value as the effects volume and applies it.
    void 背景音效滑动条滑动();

    /// Brings switches, sliders, icons and sources in line with the save, then moves the panel in.
    void 显示按钮();
    /// Moves the panel out of sight.
    void 关闭按钮();

    static constexpr const char* 音乐开图标 = "UI/setting_icon_sound";
    static constexpr const char* 音乐关图标 = "UI/setting_icon_sound_mute";
    static constexpr const char* 音效开图标 = "UI/setting_icon_bgm";
    static constexpr const char* 音效关图标 = "UI/setting_icon_bgm_mute";
    static constexpr const char* 低损耗开图标 = "UI/setting_icon_lowpower";
    static constexpr const char* 低损耗关图标 = "UI/setting_icon_lowpower_off";

private:
    void 音乐图标与静音(bool 开);
    void 音效图标与静音(bool 开);
};
