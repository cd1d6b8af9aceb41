// The widget kit every screen builder uses: one way to make a label, a button, a switch, a slider, a
// vertical scroll view, a dialog and the small composites the pages repeat, with the defaults of the
// theme (主题.h). Positions are offsets from the parent's centre in reference units (y up), sizes are
// reference units.
//
// How a new screen uses it:
//   - make each widget with the function below and name it as docs/controls.md lists it;
//   - take every colour and font size from 主题 (a style is an aggregate, so write only what differs:
//     `{.字号 = 主题::字号::大, .对齐 = 控件::左}`);
//   - bind the widgets to its component's fields with wiring rows (标签行, 按钮行, 引用) instead of
//     one assignment per field, so the scene's wiring test sees every field the screen fills;
//   - build dialogs with 对话框 as the last children of the layer they cover (the canvas for a dialog
//     over every page), so they are drawn above the page controls and the floating numbers.
// Labels never catch taps; a tap on one goes to whatever lies below (the button it captions).
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/主题.h"

namespace engine {
class Button;
class ScrollRect;
class Scrollbar;
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace engine

struct 基础;
class 功能锁;

namespace 控件 {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

inline constexpr engine::TextAnchor 左 = engine::TextAnchor::MiddleLeft;
inline constexpr engine::TextAnchor 中 = engine::TextAnchor::MiddleCenter;
inline constexpr engine::TextAnchor 右 = engine::TextAnchor::MiddleRight;

/// How a label looks.
struct 文字 {
    int 字号 = 主题::字号::正文;
    engine::Color 颜色 = 主题::色::文字;
    engine::TextAnchor 对齐 = 中;
};

/// How a button looks: its background and its caption, the child label `文字名`.
struct 按钮样式 {
    engine::Color 底色 = 主题::色::按钮;
    int 字号 = 主题::字号::正文;
    const char* 文字名 = "文字";
};

/// How a switch looks: its background, the highlight "选中" shown while on, its caption.
struct 开关样式 {
    engine::Color 底色 = 主题::色::页签;
    engine::Color 选中色 = 主题::色::页签选中;
    int 字号 = 主题::字号::正文;
};

// ---- plain pieces ----

/// A child object with a position and a size, nothing drawn.
GameObject& 矩形(GameObject& parent, const std::string& name, Vector3 at, Vector2 size);

/// A child rectangle filled with a colour. It catches taps (set `raycastTarget` false for decoration).
engine::Image& 色块(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, engine::Color color);

/// A picture from `sprite` (a resource path), tinted; it never catches taps.
engine::Image& 图标(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& sprite,
                    engine::Color tint = 主题::色::白);

/// A label; it never catches taps.
engine::Text& 标签(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& text = {},
                   const 文字& style = {});

/// A button: a coloured rectangle with its centred caption, dimmed (主题::色::禁用按钮) while it takes no
/// input. The caller adds the click handler.
engine::Button& 按钮(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     const 按钮样式& style = {});

/// A tap on `button` while its own flag refuses input runs its click handlers all the same: they refuse
/// as before and show the refusal's message, so a dimmed button still says why.
void 说明拒绝(engine::Button& button);

/// Keeps `button` honest: it takes no input, and so is drawn in the kit's dimmed look, whenever `可用`
/// says its tap would be refused, and takes input again the moment it would go through; with `说明`, a
/// tap on it while dimmed still shows why (see 说明拒绝).
void 如实(engine::Button& button, std::function<bool()> 可用, bool 说明 = true);

/// A switch (tab, kind filter, check box): background, the highlight "选中" (the toggle's graphic) and the
/// caption "文字" (none when `caption` is empty); joins `group` if one is given.
engine::Toggle& 开关(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     engine::ToggleGroup* group = nullptr, const 开关样式& style = {});

/// A 0..1 slider row: the caption "<name>标签" left of the track `name`, which holds the fill "填充" and
/// the handle "滑块". `at` and `size` are the track's; the caption is `captionWidth` wide and ends where
/// the track begins. Starts at 0.5 without notifying.
engine::Slider& 滑动条(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                       float captionWidth = 300);

/// A bar that only shows a value (hit points, a timer): the track `name` in `track` colour with its fill
/// "填充" in `fill`; the player cannot drag it and it catches no taps. Starts full.
engine::Slider& 显示条(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, engine::Color fill,
                       engine::Color track = 主题::色::血条底);

/// A caption and its value on one row: the caption "<name>标题" is right-aligned and ends at `at.x`, the
/// value `name` is left-aligned and starts there; both are `size` (each) large. Returns the value.
engine::Text& 数值行(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     const 文字& captionStyle = {}, const 文字& valueStyle = {.颜色 = 主题::色::金色});

/// An icon with a count: the picture `name` and, at its lower right, the count "数量".
struct 计数图标 {
    engine::Image* 图标 = nullptr;
    engine::Text* 数量 = nullptr;
};
计数图标 带数图标(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& sprite,
                  const 文字& countStyle = {.字号 = 主题::字号::注, .对齐 = engine::TextAnchor::LowerRight});

// ---- containers ----

/// A vertical scroll view `name` of `size`: it clips its content "内容" (as wide as the view less the
/// scroll bar and the gaps, `contentHeight` tall, its top at the view's top) and shows the scroll bar
/// "滚动条" (1 at the top) on its right edge. The view starts at the top.
struct 滚动视图 {
    GameObject* 视图 = nullptr;
    GameObject* 内容 = nullptr;
    engine::ScrollRect* 滚动 = nullptr;
    engine::Scrollbar* 滚动条 = nullptr;
};
滚动视图 竖滚动(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, float contentHeight,
                engine::Color background = 主题::色::视图底);

/// Marks `widget` (a tab or a button of `size`) as a feature that the save's `flag` opens: a lock glyph in
/// its top left corner and its `caption` dimmed while locked, a "新" badge in its top right corner from its
/// opening until the first visit (a tab's `toggle` being on; for a button, call 访问() from its click).
功能锁& 锁(GameObject& widget, Vector2 size, bool 基础::*flag, engine::Text* caption, engine::Toggle* toggle = nullptr);

/// Lifts a panel or dialog above its page (engine::Layer at `layer`): nothing of the page is drawn over it;
/// while it lies on the screen it dims the whole screen beneath it (unless `dim` is false, for one that
/// brings its own backdrop) and takes every tap that misses its widgets.
void 浮层(GameObject& panel, int layer = 主题::层::面板, bool dim = true);

/// A dialog: the dimming backdrop `name` over the whole of `parent` (it takes every tap meant for what lies
/// below; add a button to it to close on a tap outside) and the opaque box `boxName` on it, at `layer`.
struct 对话框 {
    GameObject* 底 = nullptr;
    GameObject* 框 = nullptr;
};
对话框 对话框框(GameObject& parent, const std::string& name, Vector3 boxAt, Vector2 boxSize,
                const std::string& boxName = "对话框", engine::Color box = 主题::色::对话框, int layer = 主题::层::对话框);

// ---- wiring rows ----
//
// A screen lists the widgets that fill its component's fields as rows, the way a widget table does:
//   控件::标签们(卡, 招募, {
//       {"招募等级文本", {0, 30, 0}, {560, 90}, {.字号 = 主题::字号::大}, &yongbing::招募等级文本},
//   });
// Each row makes its widget and stores it in the field, which must be one of the component's 控件字段;
// what the rows and 接 store is what the scene's wiring test reads, so a listed field no builder fills
// fails there.

namespace 细节 {
/// Named in the compile error of a wiring that names a field its class does not list.
void 这个字段不在它的类的控件字段表里_请把它加进去();

template <class B>
concept 有控件字段 = requires { B::控件字段; };

/// The place of `member` in B's list (B's list's length when it is not there).
template <class B, class M>
consteval std::size_t 序号(M B::*member) {
    static_assert(有控件字段<B>,
                  "this component lists no widget fields: add `static inline const 控件字段表<&类::字段, ...> "
                  "控件字段{};` to it, naming every field its builder fills (game/state/控件字段.h)");
    if constexpr (有控件字段<B>) {
        using 表 = std::remove_cvref_t<decltype(B::控件字段)>;
        const std::size_t i = 表::序号(member);
        if (i == 表::个数) 这个字段不在它的类的控件字段表里_请把它加进去();
        return i;
    } else {
        return 0;
    }
}

template <class B, class C, class V>
consteval auto 存法() -> void (*)(C&, std::size_t, V) {
    if constexpr (有控件字段<B>)
        return &std::remove_cvref_t<decltype(B::控件字段)>::template 存<C, V>;
    else
        return nullptr;
}
}  // namespace 细节

/// A field of C (or of a base of C) that a builder fills with a V. Only a field its class lists in its
/// 控件字段 (game/state/控件字段.h) can be named: anything else does not compile.
template <class C, class V>
struct 字段 {
    std::size_t 序号;
    void (*存)(C&, std::size_t, V);

    template <class B, class M>
    consteval 字段(M B::*member)  // NOLINT: rows name the field plainly
        : 序号(细节::序号(member)), 存(细节::存法<B, C, V>()) {
        static_assert(std::is_base_of_v<B, C>, "the field belongs to another component");
        static_assert(std::is_assignable_v<M&, V>, "the field cannot hold this value");
    }

    /// Stores `v` in the field of `c` and records the wiring for the scene's wiring test.
    void 放(C& c, V v) const { 存(c, 序号, std::move(v)); }
};

/// Wires one reference that is not a widget made here (the canvas, a sound source, a page, a list):
/// `控件::接(卡, &juese0::canvas, &canvas)`.
template <class C, class V>
void 接(C& c, std::type_identity_t<字段<C, std::decay_t<V>>> member, V&& value) {
    member.放(c, std::forward<V>(value));
}

/// A label row: name, place, size, style, field.
template <class C>
struct 标签行 {
    std::string 名;
    Vector3 位置;
    Vector2 大小;
    文字 样式;
    字段<C, engine::Text*> 目标;
};

/// Makes the labels of `rows` under `parent` and stores each in its field of `c`.
template <class C>
void 标签们(GameObject& parent, C& c, std::initializer_list<标签行<C>> rows) {
    for (const auto& r : rows) r.目标.放(c, &标签(parent, r.名, r.位置, r.大小, {}, r.样式));
}

/// A button row: name, place, size, caption, style, and the component's handler run on a click.
template <class C>
struct 按钮行 {
    std::string 名;
    Vector3 位置;
    Vector2 大小;
    std::string 文字;
    按钮样式 样式;
    void (C::*处理)();
};

/// Makes the buttons of `rows` under `parent`, each calling its handler on `c`.
template <class C>
void 按钮们(GameObject& parent, C& c, std::initializer_list<按钮行<C>> rows);

}  // namespace 控件

#include "engine/ui/Button.h"

template <class C>
void 控件::按钮们(GameObject& parent, C& c, std::initializer_list<按钮行<C>> rows) {
    for (const auto& r : rows) {
        auto handler = r.处理;
        按钮(parent, r.名, r.位置, r.大小, r.文字, r.样式).onClick.AddListener([&c, handler] { (c.*handler)(); });
    }
}
