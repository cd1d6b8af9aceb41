#include "game/scenes/控件.h"

#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "game/scenes/美术资源.h"
#include "game/shell/功能锁.h"
#include "engine/ui/Layer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace 控件 {

GameObject& 矩形(GameObject& parent, const std::string& name, Vector3 at, Vector2 size) {
    auto& o = parent.createChild(name);
    o.transform().localPosition = at;
    o.transform().size = size;
    return o;
}

engine::Image& 色块(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, engine::Color color) {
    auto& image = 矩形(parent, name, at, size).AddComponent<engine::Image>();
    image.setColor(color);
    return image;
}

engine::Image& 图标(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& sprite,
                    engine::Color tint) {
    auto& image = 色块(parent, name, at, size, tint);
    image.sprite = engine::Resources::Load(sprite);
    image.raycastTarget = false;
    return image;
}

engine::Text& 标签(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& text,
                   const 文字& style) {
    auto& t = 矩形(parent, name, at, size).AddComponent<engine::Text>();
    t.setFontSize(style.字号);
    t.setAlignment(style.对齐);
    t.setColor(style.颜色);
    t.setText(text);
    // A button's caption is as large as the button, so as a tap target it would lie in the way of
    // the press.
    t.raycastTarget = false;
    return t;
}

engine::Button& 按钮(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     const 按钮样式& style) {
    auto& image = 色块(parent, name, at, size, style.底色);
    // The child's name comes from the style, so a caller whose code looks the caption up by name
    // can choose it.
    标签(image.gameObject(), style.文字名, {}, size, caption, {.字号 = style.字号});
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.disabledTint = 主题::色::禁用按钮;
    return button;
}

void 说明拒绝(engine::Button& button) {
    button.onRefused.AddListener([&button] { button.onClick.Invoke(); });
}

void 如实(engine::Button& button, std::function<bool()> 可用, bool 说明) {
    button.interactableWhen = std::move(可用);
    if (说明) 说明拒绝(button);
}

engine::Toggle& 开关(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     engine::ToggleGroup* group, const 开关样式& style) {
    auto& box = 色块(parent, name, at, size, style.底色).gameObject();
    auto& on = 色块(box, "选中", {}, size, style.选中色);
    on.raycastTarget = false;
    // An empty caption creates no child at all, so code that looks up 文字 can't count on finding
    // it.
    if (!caption.empty()) 标签(box, "文字", {}, size, caption, {.字号 = style.字号});
    auto& toggle = box.AddComponent<engine::Toggle>();
    toggle.graphic = &on.gameObject();
    if (group) toggle.setGroup(group);
    return toggle;
}

engine::Slider& 显示条(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, engine::Color fill,
                       engine::Color track) {
    auto& bar = 色块(parent, name, at, size, track);
    bar.raycastTarget = false;
    auto& filled = 色块(bar.gameObject(), "填充", {}, size, fill);
    filled.raycastTarget = false;
    auto& slider = bar.gameObject().AddComponent<engine::Slider>();
    slider.fillRect = &filled.gameObject();
    slider.interactable = false;
    // Shows a full bar until the owner writes a value; listeners aren't told about this starting
    // value.
    slider.SetValueWithoutNotify(1);
    return slider;
}

engine::Slider& 滑动条(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                       float captionWidth) {
    // The caption is a sibling of the track, and its right edge touches the track's left end: a
    // 400-wide track at x 0 with captionWidth 200 puts it at −300, spanning −400 to −200.
    标签(parent, name + "标签", {at.x - size.x / 2 - captionWidth / 2, at.y, 0}, {captionWidth, 80}, caption,
         {.字号 = 主题::字号::小, .对齐 = 左});
    auto& track = 色块(parent, name, at, size, 主题::色::滑轨).gameObject();
    auto& fill = 色块(track, "填充", {}, {0, size.y}, 主题::色::滑轨填充);
    auto& handle = 色块(track, "滑块", {}, {size.y * 1.5f, size.y * 1.5f}, 主题::色::滑块);
    auto& slider = track.AddComponent<engine::Slider>();
    slider.fillRect = &fill.gameObject();
    slider.handleRect = &handle.gameObject();
    slider.SetValueWithoutNotify(0.5f);
    return slider;
}

engine::Text& 数值行(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     const 文字& captionStyle, const 文字& valueStyle) {
    // The styles are copied so that their alignment can be overwritten: caption to the right,
    // value to the left, whatever the caller passed, so the two texts meet in the middle.
    文字 题 = captionStyle;
    题.对齐 = 右;
    文字 值 = valueStyle;
    值.对齐 = 左;
    // size is that of one half, and the row is twice as wide. At x 0 with width 300 the caption is
    // centred at −150 and the value at 150, joining at 0.
    标签(parent, name + "标题", {at.x - size.x / 2, at.y, 0}, size, caption, 题);
    return 标签(parent, name, {at.x + size.x / 2, at.y, 0}, size, {}, 值);
}

计数图标 带数图标(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& sprite,
                  const 文字& countStyle) {
    计数图标 结果;
    结果.图标 = &图标(parent, name, at, size, sprite);
    结果.数量 = &标签(结果.图标->gameObject(), "数量", {}, size, {}, countStyle);
    return 结果;
}

滚动视图 竖滚动(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, float contentHeight,
                engine::Color background) {
    constexpr float 条宽 = 主题::间距::滚动条宽;
    滚动视图 结果;
    auto& view = 色块(parent, name, at, size, background).gameObject();
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    const float contentWidth = size.x - 条宽 - 主题::间距::大;
    // Lines the content's top up with the view's: for a view 1240 high and content of 2770, y is
    // −765, and −765 + 1385 = 620, the view's upper edge. The shift in x leaves space for the bar
    // on the right.
    auto& content = 矩形(view, "内容", {-条宽 / 2, (size.y - contentHeight) / 2, 0}, {contentWidth, contentHeight});
    scroll.content = &content;

    auto& track = 色块(view, "滚动条", {size.x / 2 - 条宽 / 2 - 主题::间距::细, 0, 0}, {条宽, size.y}, 主题::色::滚动条);
    auto& handle = 色块(track.gameObject(), "滑块", {}, {条宽, size.y}, 主题::色::滚动滑块);
    // Presses on the handle go to the track behind it, the object that carries the Scrollbar.
    handle.raycastTarget = false;
    auto& bar = track.gameObject().AddComponent<engine::Scrollbar>();
    bar.handleRect = &handle.gameObject();
    scroll.setVerticalScrollbar(&bar);
    // Starts at the top; this comes after content and bar are attached, so the position applies to
    // both.
    scroll.setVerticalNormalizedPosition(1);

    结果.视图 = &view;
    结果.内容 = &content;
    结果.滚动 = &scroll;
    结果.滚动条 = &bar;
    return 结果;
}

功能锁& 锁(GameObject& widget, Vector2 size, bool 基础::*flag, engine::Text* caption, engine::Toggle* toggle) {
    auto& lock = widget.AddComponent<功能锁>();
    lock.开放 = flag;
    接(lock, &功能锁::文字, caption);
    lock.页签 = toggle;
    if (caption) lock.开放色 = caption->color();
    // The lock hangs over the top-left corner, clear of a caption as wide as the control.
    接(lock, &功能锁::锁图标, &图标(widget, "锁", {-size.x / 2 + 10, size.y / 2 - 10, 0}, {40, 40}, 美术资源::路径::锁).gameObject());
    auto& badge = 色块(widget, "新", {size.x / 2 - 24, size.y / 2 - 24, 0}, {44, 44}, 主题::色::新标记);
    badge.raycastTarget = false;
    标签(badge.gameObject(), "文字", {}, {44, 44}, "新", {.字号 = 主题::字号::注});
    接(lock, &功能锁::新标记, &badge.gameObject());
    lock.新标记->SetActive(false);
    return lock;
}

void 浮层(GameObject& panel, int layer, bool dim) {
    auto& l = panel.AddComponent<engine::Layer>();
    l.order = layer;
    l.modal = true;
    if (dim) l.dim = 主题::色::遮罩;
}

对话框 对话框框(GameObject& parent, const std::string& name, Vector3 boxAt, Vector2 boxSize, const std::string& boxName,
                engine::Color box, int layer) {
    对话框 结果;
    // Takes the parent's size once, at build time, so the parent must already have its final size.
    结果.底 = &色块(parent, name, {}, parent.transform().size, 主题::色::遮罩).gameObject();
    // dim is false because the backdrop image already has the mask colour; dimming the layer too
    // would darken it twice.
    浮层(*结果.底, layer, false);
    结果.框 = &色块(*结果.底, boxName, boxAt, boxSize, box).gameObject();
    return 结果;
}

}  // namespace 控件
