#include "game/scenes/设置面板.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/控件.h"
#include "game/shell/设置.h"
#include "game/state/savs.h"

// Layout in reference units. The settings button sits at (450, 1100) from the canvas centre, in the
// pages' top strip. Inside the panel (900 × 1600, offsets from its centre, y up):
//   y  610        title
//   y  480, 340   music and sound-effect switches
//   y  210, 100   their volume sliders
//   y  -30        low-cost switch
//   y -170        number notation switch (on: 万 / 亿 / 万亿)
//   y -300        the save's buttons (restore, export, import; game/scenes/存档面板)
//   y -460        the list of keys
//   y -600        the icons' attribution
//   y -690        close
namespace 设置面板 {

namespace {

namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

/// A switch row: the switch's picture (the tap target, whose sprite may show its state), its name, and an
/// on/off mark: "关" under the mark "开" ("选中", the toggle's graphic) that is shown while on.
engine::Toggle& 开关行(engine::GameObject& panel, const std::string& name, float y, const std::string& label,
                       const char* sprite) {
    auto& image = 控件::色块(panel, name, {-330, y, 0}, {120, 120}, sprite ? 色::白 : 色::开关图);
    if (sprite) image.sprite = engine::Resources::Load(sprite);
    auto& box = image.gameObject();
    控件::标签(box, "名称", {270, 0, 0}, {380, 100}, label, {.对齐 = 控件::左});
    auto 标记 = [&box](const char* 名, const char* text, engine::Color colour) -> engine::GameObject& {
        auto& m = 控件::色块(box, 名, {610, 0, 0}, {140, 80}, colour);
        m.raycastTarget = false;
        控件::标签(m.gameObject(), "文字", {}, {140, 80}, text, {.字号 = 字号::小});
        return m.gameObject();
    };
    标记("关", "关", 色::开关底);
    auto& on = 标记("选中", "开", 色::开关开);
    auto& toggle = box.AddComponent<engine::Toggle>();
    toggle.graphic = &on;
    return toggle;
}

}  // namespace

设置& 构建(engine::GameObject& canvas, engine::AudioSource& music, engine::AudioSource& effects, savs& 存档) {
    auto& open = 控件::按钮(canvas, "设置按钮", {450, 1100, 0}, {160, 100}, "设置", {.底色 = 色::设置按钮});

    auto& panel = 控件::色块(canvas, "设置", {6000, 0, 0}, {900, 1600}, 色::面板).gameObject();
    控件::浮层(panel, 主题::层::对话框);
    auto& s = panel.AddComponent<设置>();
    控件::接(s, &设置::canvas, &canvas.transform());
    控件::接(s, &设置::背景音乐, &music);
    控件::接(s, &设置::背景音效, &effects);
    控件::接(s, &设置::存档, &存档);
    控件::标签(panel, "标题", {0, 610, 0}, {800, 100}, "设置", {.字号 = 字号::特大});
    控件::接(s, &设置::背景音乐选中框, &开关行(panel, "背景音乐选中框", 480, "背景音乐", 设置::音乐开图标));
    控件::接(s, &设置::背景音效选中框, &开关行(panel, "背景音效选中框", 340, "音效", 设置::音效开图标));
    控件::接(s, &设置::背景音乐滑动条, &控件::滑动条(panel, "背景音乐滑动条", {150, 210, 0}, {500, 40}, "音乐音量"));
    控件::接(s, &设置::背景音效滑动条, &控件::滑动条(panel, "背景音效滑动条", {150, 100, 0}, {500, 40}, "音效音量"));
    控件::接(s, &设置::低损耗模式选中框, &开关行(panel, "低损耗模式选中框", -30, "低损耗模式", 设置::低损耗关图标));
    控件::接(s, &设置::数字显示选中框, &开关行(panel, "数字显示选中框", -170, "数字显示", 设置::数字显示关图标));
    s.背景音乐滑动条->onValueChanged.AddListener([&s](float) { s.背景音乐滑动条滑动(); });
    s.背景音效滑动条->onValueChanged.AddListener([&s](float) { s.背景音效滑动条滑动(); });
    控件::标签(panel, "按键说明", {0, -460, 0}, {800, 200}, "键盘操作\n1–5 切换页面\n空格/回车 点击BOSS\nEsc 返回",
               {.字号 = 字号::注});
    // The icons' licence asks for their authors to be named where they are shown.
    控件::标签(panel, "图标署名", {0, -600, 0}, {860, 50}, "图标: game-icons.net 众作者, CC BY 3.0", {.字号 = 字号::注});
    控件::按钮们(panel, s, {{"关闭按钮", {0, -690, 0}, {300, 100}, "关闭", {.底色 = 色::红按钮}, &设置::关闭按钮}});
    open.onClick.AddListener([&s] { s.显示按钮(); });
    return s;
}

}  // namespace 设置面板
