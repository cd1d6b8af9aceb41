// Builder of the hero upgrade panel `升级` that the hero cards open: the hero's labels, the level-up
// buttons with the tier switch and currency icon, the two attack-speed buttons, growth training, and,
// further down a scroll view, the three skill slots with their change buttons; the skill change dialog
// lies over all of it.
#pragma once

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Scrollbar;
class ScrollRect;
}  // namespace engine

class shengji;

namespace 升级面板 {

/// What the builder made, for the cards that open the panel and for the tutorial that points at it.
struct 面板 {
    engine::GameObject* 对象 = nullptr;          ///< the panel `升级` (inactive, parked left of the canvas)
    shengji* 组件 = nullptr;                     ///< its component
    engine::ScrollRect* 滚动 = nullptr;          ///< the panel's scroll view (upgrades at the top, skills below)
    engine::Scrollbar* 滑动条 = nullptr;         ///< its vertical scroll bar: 1 at the top
    engine::Button* 关闭 = nullptr;              ///< closes the panel (top left)
    engine::Button* 攻击力升级 = nullptr;        ///< one level-up
    engine::Button* 攻击速度升级 = nullptr;      ///< speed upgrade with experience
    engine::Button* 锻炼 = nullptr;              ///< growth training for beast meat
    engine::Button* 更换技能二 = nullptr;        ///< opens the dialog for slot two
    engine::Button* 确定更换 = nullptr;          ///< the dialog's confirm
};

/// Builds the panel as a child of `父`, 1060 × 2100 units, at `父`'s centre height and parked 5000 units
/// left of `canvas` (whose x is where the panel is shown). The panel starts inactive.
面板 构建(engine::GameObject& 父, engine::RectTransform& canvas);

}  // namespace 升级面板
