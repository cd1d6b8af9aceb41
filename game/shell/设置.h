// The settings panel: music and sound-effect switches, their volume sliders, the low-cost switch and the
// number notation (数字显示: the game's own forms, or large values in 万 / 亿 / 万亿). Every setting but the
// notation lives in the save record (saved with it); the two audio sources are brought in line with the
// record when the panel starts and whenever it opens. The notation is the screens' own and stays out of
// the save: it is kept in the small file "Settings.txt" beside the save (one line, "数字显示=原样" or
// "数字显示=万亿"), read on wake-up and replaced atomically whenever the player changes it.
//
// The panel is shown by moving it onto the canvas position and hidden by moving it 6000 units to the
// right of it.
// Its screen is built by game/scenes/设置面板.cpp (`设置面板::构建`).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/state/数值格式.h"
#include "game/state/控件字段.h"

namespace engine {
class AudioSource;
class RectTransform;
class Slider;
class Toggle;
}  // namespace engine

class savs;

class 设置 : public engine::Component {
public:
    engine::AudioSource* 背景音乐 = nullptr;        ///< music source
    engine::AudioSource* 背景音效 = nullptr;        ///< sound-effect source (the boss tap swish)
    engine::Slider* 背景音乐滑动条 = nullptr;       ///< music volume, 0 to 1
    engine::Slider* 背景音效滑动条 = nullptr;       ///< sound-effect volume, 0 to 1
    engine::Toggle* 背景音乐选中框 = nullptr;       ///< music on/off; its image shows the state
    engine::Toggle* 背景音效选中框 = nullptr;       ///< sound effects on/off; its image shows the state
    engine::Toggle* 低损耗模式选中框 = nullptr;     ///< low-cost mode on/off
    engine::Toggle* 数字显示选中框 = nullptr;       ///< on: large values grouped in 万 / 亿 / 万亿
    savs* 存档 = nullptr;                           ///< the save store: the settings file lies beside its save
    engine::RectTransform* canvas = nullptr;        ///< where the panel goes when it opens

    /// Reads the settings file and applies its notation (before any label is written); without a
    /// readable file, the game's own forms.
    void Awake() override;
    /// Connects the four switches to their handlers and applies the saved mutes and volumes.
    void Start() override;

    /// Music switch: stores the flag, shows the matching icon, mutes the music while off.
    void 背景音乐选中框触发(bool arg0);
    /// Sound-effect switch: stores the flag, shows the matching icon, mutes the effects while off.
    void 音效图片选中框触发(bool arg0);
    /// Low-cost switch: stores the flag (the boss fight reads it on every hit).
    void 低损耗模式触发(bool arg0);

    /// Notation switch: applies the grouped form (on) or the game's own forms (off) and writes the
    /// settings file; after a failed write (logged) the choice holds for this run only.
    void 数字显示触发(bool arg0);

    /// The settings file beside `存档路径` (a save file's path).
    static std::string 设置文件(const std::string& 存档路径);
    /// The notation a settings file's text names (the game's own forms for anything else).
    static 数值格式::记数法 读记数法(std::string_view 文本);
    /// The settings file's text for a notation.
    static std::string 记数法文本(数值格式::记数法 方式);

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
    static constexpr const char* 数字显示开图标 = "UI/setting_icon_numbers";
    static constexpr const char* 数字显示关图标 = "UI/setting_icon_numbers_off";

private:
    void 音乐图标与静音(bool 开);
    void 音效图标与静音(bool 开);

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&设置::背景音乐, &设置::背景音效, &设置::背景音乐滑动条, &设置::背景音效滑动条, &设置::背景音乐选中框, &设置::背景音效选中框,
                              &设置::低损耗模式选中框, &设置::canvas, &设置::存档, &设置::数字显示选中框> 控件字段{};
};
