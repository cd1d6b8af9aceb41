// The look of the game in one place: named colours, the type scale, spacings and corner radii. Screen
// builders take every colour and size from here (through the widget kit in game/scenes/控件.h, whose
// defaults are these values), and so do the components that colour what they show (item quality, qi
// grade, node state, ...): it sits with the game's state, below both. A new screen adds the colours it
// needs here, named for what they show, instead of writing a colour where it builds or paints a widget.
// Colours are RGBA in 0..1; sizes are reference-layout units (the game's layout, 产品::参考宽度 ×
// 参考高度: 1080 × 2340).
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "game/state/产品.h"

/// The game's named colours. Their channels are written on a 0..255 scale while widget colours use 0..1,
/// so every non-zero channel draws at full intensity (橙色 draws like 黄色, 紫色 like full magenta). The
/// values are kept as the game writes them; engine::Color::clamped() gives what is drawn.
struct 颜色 {
    static constexpr engine::Color 黑色{0, 0, 0, 255};
    static constexpr engine::Color 白色{255, 255, 255, 255};
    static constexpr engine::Color 绿色{0, 255, 0, 255};
    static constexpr engine::Color 蓝色{0, 0, 255, 255};
    static constexpr engine::Color 紫色{255, 0, 255, 255};
    static constexpr engine::Color 黄色{255, 255, 0, 255};
    static constexpr engine::Color 红色{255, 0, 0, 255};
    static constexpr engine::Color 橙色{255, 163, 0, 255};
    static constexpr engine::Color 青色{0, 255, 255, 255};

    /// Seven colours in the game's order: 红色, 绿色, 橙色, 蓝色, 紫色, 黄色, 青色.
    static constexpr std::array<engine::Color, 7> 颜色数组{红色, 绿色, 橙色, 蓝色, 紫色, 黄色, 青色};
};

namespace 主题 {

using engine::Color;

/// The whole canvas: the size of a page that covers every other.
inline constexpr engine::Vector2 画布{产品::参考宽度, 产品::参考高度};

/// The type scale: every label's font size is one of these.
namespace 字号 {
inline constexpr int 注 = 30;     ///< fine print, small counters, table rows
inline constexpr int 小 = 34;     ///< secondary lines, captions of small buttons
inline constexpr int 正文 = 38;   ///< body text and button captions (the default)
inline constexpr int 中 = 42;     ///< emphasised values, list items
inline constexpr int 大 = 48;     ///< headline values (the stage, an item name)
inline constexpr int 标题 = 52;   ///< panel and page titles
inline constexpr int 特大 = 56;   ///< arrows and the big titles of panels that cover a page
inline constexpr int 封面 = 150;  ///< the game's name on the loading scene
/// No label is drawn smaller than this many pixels, whatever the window: on the smallest window (360 ×
/// 780, a third of the layout) fine print is raised to it instead of shrinking with the canvas.
inline constexpr int 最小像素 = 11;
}  // namespace 字号

/// Spacings between widgets.
namespace 间距 {
inline constexpr float 细 = 4;      ///< scroll bar inset from the view's edge
inline constexpr float 小 = 12;     ///< between list cards
inline constexpr float 中 = 16;     ///< between hero cards
inline constexpr float 大 = 20;     ///< around a list's content
inline constexpr float 滚动条宽 = 24;
}  // namespace 间距

/// Corner radii of drawn backgrounds, in pixels of the placeholder art.
namespace 圆角 {
inline constexpr int 按钮 = 16;  ///< rounded button and bar backgrounds
}  // namespace 圆角

/// Drawing layers (engine::Layer orders): what covers a page is drawn, and takes taps, above everything of
/// the page, whatever was built later in it.
namespace 层 {
inline constexpr int 页面 = 0;    ///< the pages, the tab bar, the settings button, the floating numbers
inline constexpr int 面板 = 1;    ///< panels and dialogs that cover a page
inline constexpr int 对话框 = 2;  ///< dialogs over a panel, and those over every page (settings, notices)
inline constexpr int 引导 = 3;    ///< the tutorial's darkness with its hole, over every page, panel and dialog
inline constexpr int 视频 = 4;    ///< the rewarded video and its notices, over every dialog (the gift pack's too)
inline constexpr int 提示 = 5;    ///< the prompt line, above everything
}  // namespace 层

namespace 色 {

// ---- general ----
inline constexpr Color 白{1, 1, 1, 1};              ///< untinted sprites, plain text
inline constexpr Color 透明{0, 0, 0, 0};            ///< invisible tap targets
inline constexpr Color 文字 = 白;                   ///< default label colour
inline constexpr Color 暖白{0.96f, 0.92f, 0.82f, 1};  ///< labels on the warm pages (spirit, hero, chests, gold)
inline constexpr Color 次要文字{0.78f, 0.78f, 0.82f, 1};  ///< hints and stock lines
inline constexpr Color 锁定文字{0.68f, 0.68f, 0.72f, 1};  ///< the caption of a locked tab or button: dimmer than the others, still readable
inline constexpr Color 新标记{0.85f, 0.20f, 0.20f, 1};    ///< the "新" badge of a feature just opened
inline constexpr Color 金色{1, 0.85f, 0.2f, 1};     ///< prices, amounts and floating damage numbers
inline constexpr Color 标题金{1, 0.86f, 0.45f, 1};  ///< section titles inside a panel
inline constexpr Color 技能名{0.55f, 0.85f, 1, 1};  ///< skill names
inline constexpr Color 警示{1, 0.45f, 0.45f, 1};    ///< a price that is paid in diamonds
inline constexpr Color 魂晶{0.70f, 0.55f, 1.0f, 1};  ///< the soul-crystal currency
inline constexpr Color 钻石{0.55f, 0.88f, 1.0f, 1};  ///< the diamond currency

// ---- surfaces ----
inline constexpr Color 面板{0.08f, 0.08f, 0.12f, 1};      ///< a panel over a page (opaque)
inline constexpr Color 提示底{0.03f, 0.03f, 0.05f, 1};  ///< the plate under the prompt line and the video's notices (opaque)
inline constexpr Color 对话框{0.10f, 0.10f, 0.15f, 1};     ///< a dialog box (opaque)
inline constexpr Color 遮罩{0, 0, 0, 0.6f};                ///< the dimming backdrop under a dialog
inline constexpr Color 视图底{0, 0, 0, 0.22f};             ///< the ground of a scroll view or list area
inline constexpr Color 滚动条{0.2f, 0.2f, 0.25f, 0.6f};
inline constexpr Color 滚动滑块{0.6f, 0.6f, 0.7f, 0.9f};

// ---- buttons ----
inline constexpr Color 按钮{0.22f, 0.34f, 0.52f, 1};       ///< the default button
inline constexpr Color 次按钮{0.30f, 0.26f, 0.46f, 1};     ///< the second choice beside a default button
inline constexpr Color 关闭{0.30f, 0.30f, 0.36f, 1};       ///< close and cancel
inline constexpr Color 红按钮{0.45f, 0.20f, 0.20f, 1};     ///< close of a full panel, selling
inline constexpr Color 出售{0.55f, 0.19f, 0.18f, 1};       ///< sell an item or a hero
inline constexpr Color 确定{0.25f, 0.50f, 0.30f, 1};       ///< confirm a purchase
inline constexpr Color 橙按钮{0.55f, 0.35f, 0.10f, 1};     ///< reincarnation
inline constexpr Color 设置按钮{0.22f, 0.22f, 0.30f, 1};
inline constexpr Color 梦境按钮{0.25f, 0.20f, 0.45f, 1};
inline constexpr Color 礼包按钮{0.50f, 0.20f, 0.25f, 1};
inline constexpr Color 统计按钮{0.20f, 0.35f, 0.30f, 1};
inline constexpr Color 上阵按钮{0.22f, 0.30f, 0.40f, 1};
/// Multiplies a button's face, caption and pictures while the player cannot use it (taken, on cooldown,
/// nothing to pay with): the same button, dimmed.
inline constexpr Color 禁用按钮{0.55f, 0.55f, 0.60f, 1};

// ---- switches and sliders ----
inline constexpr Color 开关底{0.30f, 0.30f, 0.34f, 1};     ///< a switch while off ("关")
inline constexpr Color 开关开{0.20f, 0.65f, 0.30f, 1};     ///< a switch while on ("开")
inline constexpr Color 开关图{0.35f, 0.55f, 0.45f, 1};     ///< the picture of a switch that has no sprite
inline constexpr Color 勾{0.9f, 0.9f, 0.9f, 1};            ///< a check mark
inline constexpr Color 滑轨{0.25f, 0.25f, 0.30f, 1};
inline constexpr Color 滑轨填充{0.30f, 0.60f, 0.95f, 1};
inline constexpr Color 滑块{0.92f, 0.92f, 0.95f, 1};

// ---- the pages and the tab bar ----
inline constexpr Color 角色页{0.10f, 0.14f, 0.24f, 1};
inline constexpr Color 灵气页{0.07f, 0.22f, 0.20f, 1};
inline constexpr Color 英雄页{0.26f, 0.12f, 0.10f, 1};
inline constexpr Color 装备页{0.22f, 0.19f, 0.07f, 1};
inline constexpr Color 商店页{0.20f, 0.10f, 0.25f, 1};
inline constexpr Color 页签栏{0.06f, 0.06f, 0.09f, 1};
inline constexpr Color 页签{0.18f, 0.18f, 0.24f, 1};
inline constexpr Color 页签选中{0.30f, 0.45f, 0.80f, 1};

// ---- the character page ----
inline constexpr Color 血条底{0.20f, 0.08f, 0.08f, 1};
inline constexpr Color 血条{0.85f, 0.15f, 0.15f, 1};
inline constexpr Color 英雄卡片{0.16f, 0.14f, 0.20f, 0.92f};
inline constexpr Color 空卡片{0.12f, 0.12f, 0.16f, 0.45f};  ///< a card without a hero: an empty slot
inline constexpr Color 空位文字{0.55f, 0.55f, 0.60f, 1};
inline constexpr Color 技能栏{0.14f, 0.14f, 0.20f, 1};
/// The deploy button tells the two states apart at a glance: a deployed hero's reads white on green, one
/// in reserve pale on the slate of a button not yet pressed.
inline constexpr Color 已上阵 = 白;                       ///< the deploy state of a deployed hero
inline constexpr Color 已上阵底{0.16f, 0.42f, 0.24f, 1};  ///< its button
inline constexpr Color 未上阵{0.80f, 0.85f, 0.92f, 1};    ///< the deploy state of a hero in reserve
inline constexpr Color 未上阵底 = 上阵按钮;               ///< its button

// ---- the hero page ----
inline constexpr Color 招募卡{0.16f, 0.09f, 0.08f, 0.95f};
inline constexpr Color 英雄对话框{0.10f, 0.07f, 0.07f, 1};
inline constexpr Color 招募按钮{0.55f, 0.30f, 0.12f, 1};
inline constexpr Color 招募箭头{0.32f, 0.22f, 0.18f, 1};

// ---- the spirit page ----
inline constexpr Color 灵气面板{0.06f, 0.12f, 0.12f, 1};
inline constexpr Color 聚灵阵{0.05f, 0.16f, 0.15f, 1};
inline constexpr Color 阵格{0.10f, 0.24f, 0.22f, 1};
inline constexpr Color 阵格选中{0.20f, 0.45f, 0.40f, 1};
inline constexpr Color 灵气按钮{0.16f, 0.38f, 0.34f, 1};
inline constexpr Color 混沌气{0.85f, 0.75f, 1, 1};  ///< tint of the large chaos-qi emblem
/// Tints of the six chaos-qi grades, lowest first (the hero upgrade panel tints its tier icons alike).
inline constexpr std::array<Color, 6> 品级{Color{1, 1, 1, 1}, Color{0, 1, 0, 1}, Color{0, 1, 1, 1},
                                           Color{1, 0, 1, 1}, Color{1, 1, 0, 1}, Color{1, 0, 0, 1}};
/// The icon-set tints (0xRRGGBB) of the six grades' emblems and upgrade tiers, lowest first, and of gold
/// (the gold coin and the upgrade tier paid in gold).
inline constexpr std::array<std::uint32_t, 6> 品级图标{0xB0BEC5, 0x66BB6A, 0x42A5F5, 0xAB47BC, 0xFFA726, 0xEF5350};
inline constexpr std::uint32_t 金币图标 = 0xFFC83D;

// ---- the equipment page ----
/// The item qualities 0 to 3 (white, green, blue, purple), on the game's 0..255 scale: the purple draws as
/// full magenta.
inline constexpr std::array<Color, 4> 品质{颜色::白色, 颜色::绿色, 颜色::蓝色, Color{69, 0, 106, 255}};
inline constexpr Color 已装备文字 = 颜色::白色;  ///< the equip button's caption of an equipped item
inline constexpr Color 装备文字 = 颜色::黑色;    ///< ... of an item that can be equipped
/// The comparison with the equipped item, stat by stat.
inline constexpr Color 属性变好 = 颜色::绿色;
inline constexpr Color 属性变差 = 颜色::红色;
inline constexpr Color 属性不变 = 颜色::白色;
inline constexpr Color 装备卡{0.14f, 0.13f, 0.10f, 0.95f};
inline constexpr Color 装备开关{0.20f, 0.19f, 0.14f, 1};
inline constexpr Color 装备开关选中{0.62f, 0.45f, 0.12f, 1};
inline constexpr Color 相框底{0.05f, 0.05f, 0.07f, 1};
inline constexpr Color 空槽框{0.30f, 0.28f, 0.22f, 1};  ///< the frame of an empty slot: a dim outline
/// Quality 2 on the equipment page: the palette's pure blue is hard to read on the dark cards.
inline constexpr Color 可读蓝{0.30f, 0.55f, 1, 1};
inline constexpr Color 宝箱面板{0.16f, 0.13f, 0.06f, 1};
inline constexpr Color 宝箱格{0.26f, 0.21f, 0.11f, 1};
inline constexpr Color 宝箱按钮{0.55f, 0.42f, 0.16f, 1};
inline constexpr Color 箱边{0.12f, 0.09f, 0.05f, 1};
/// Body and trim of the four drawn chests, wooden, bronze, gold, diamond.
inline constexpr std::array<Color, 4> 箱体{Color{0.55f, 0.35f, 0.17f, 1}, Color{0.72f, 0.45f, 0.22f, 1},
                                           Color{0.95f, 0.76f, 0.20f, 1}, Color{0.45f, 0.85f, 1.00f, 1}};
inline constexpr std::array<Color, 4> 箱饰{Color{0.36f, 0.22f, 0.10f, 1}, Color{0.45f, 0.60f, 0.50f, 1},
                                           Color{0.70f, 0.45f, 0.05f, 1}, Color{0.85f, 0.97f, 1.00f, 1}};

// ---- the shop and the video ----
inline constexpr Color 视频底{0.02f, 0.02f, 0.04f, 1};  ///< the full-screen video (opaque)
inline constexpr Color 视频受击{1, 0.55f, 0.55f, 1};  ///< the stand-in video's monster as it is struck
inline constexpr Color 视频地面{0.16f, 0.13f, 0.22f, 1};  ///< the ground of its scene

// ---- the loading scene ----
inline constexpr Color 载入页{0.07f, 0.09f, 0.16f, 1};  ///< its background
inline constexpr Color 进入按钮 = 确定;                 ///< the enter button

// ---- the tutorial ----
inline constexpr Color 引导遮罩{0, 0, 0, 0.72f};      ///< the darkness around the hole

// ---- the dream dungeon ----
inline constexpr Color 梦境底{0.07f, 0.05f, 0.12f, 1};      ///< its pages
inline constexpr Color 地图底{0.05f, 0.04f, 0.10f, 1};      ///< the map
inline constexpr Color 连线{0.55f, 0.50f, 0.75f, 0.7f};     ///< the lines between the map's nodes
inline constexpr Color 节点锁定{0.22f, 0.22f, 0.28f, 1};    ///< a node not reachable yet
inline constexpr Color 节点可选{1.0f, 0.80f, 0.30f, 1};     ///< a node that can be chosen now
inline constexpr Color 节点走过{0.20f, 0.45f, 0.28f, 1};    ///< a node chosen on the way up
inline constexpr Color 节点文字 = 白;                       ///< a node's caption
inline constexpr Color 节点文字可选{0.16f, 0.10f, 0.02f, 1}; ///< the caption of a node that can be chosen (on its gold)
inline constexpr Color 节点图标 = 白;                       ///< the picture of a node chosen or to choose
inline constexpr Color 节点图标暗{0.55f, 0.55f, 0.6f, 1};   ///< the picture of a node out of reach
inline constexpr Color 无次数{0.30f, 0.30f, 0.34f, 1};      ///< a hero's entry button with no entries left
inline constexpr Color 回复数字 = 颜色::绿色;               ///< a battle's floating heal number
inline constexpr Color 伤害数字 = 颜色::红色;               ///< a battle's floating damage number
inline constexpr Color 战斗事件底{0.10f, 0.07f, 0.16f, 1};  ///< the battle page

// ---- placeholder art ----
/// The placeholder art's button and bar backgrounds, drawn as 8-bit pixels (230, 140, 40 and 70, 90, 120).
inline constexpr Color 橙色底图{230 / 255.0f, 140 / 255.0f, 40 / 255.0f, 1};  ///< the orange button background
inline constexpr Color 底图{70 / 255.0f, 90 / 255.0f, 120 / 255.0f, 1};       ///< every other button and bar background

}  // namespace 色

/// The dark edge of floating numbers, so that they read over any boss or fighter picture.
inline constexpr engine::Outline 飘字描边{{0, 0, 0, 0.9f}, 3};

}  // namespace 主题
