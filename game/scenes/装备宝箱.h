// Builder of the equipment page's chest tab: the four chests of rising grade (wooden, bronze, gold,
// diamond) with their pictures, names and price labels, each opening its chest through
// `zhuangbei::Instance()->选择得宝箱(type)` when tapped, and the chest level row with its two arrows
// (减少宝箱等级 / 增加宝箱等级) around the level label. The slot cards write the labels every frame, so the
// builder hands them back for the page builder to wire into every card.
#pragma once

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class jiachenglei;
class zhuangbei;

namespace 装备宝箱 {

/// What the builder made.
struct 宝箱面板 {
    engine::GameObject* 面板 = nullptr;         ///< the chest panel (`装备获取界面` of the cards)
    engine::CanvasGroup* 阴影 = nullptr;        ///< its canvas group (`宝箱阴影`)
    engine::Text* 木质宝箱价格 = nullptr;       ///< price of chest type 0
    engine::Text* 青铜宝箱价格 = nullptr;       ///< price of chest type 1
    engine::Text* 黄金宝箱价格 = nullptr;       ///< price of chest type 2
    engine::Text* 钻石宝箱价格 = nullptr;       ///< price of chest type 3
    engine::Text* 宝箱等级文本 = nullptr;       ///< "宝箱等级:" level "(" highest stage ")"
    engine::Button* 宝箱[4] = {};               ///< the chests by type
    engine::Button* 减少宝箱等级 = nullptr;     ///< left arrow
    engine::Button* 增加宝箱等级 = nullptr;     ///< right arrow
};

/// Builds the chest panel "宝箱界面" as a child of `父`, centred `位置y` units above `父`'s centre,
/// 1040 × `高度` units (at least 1500 for everything to fit). Each chest cell also shows the odds of its
/// random-affix count.
宝箱面板 构建(engine::GameObject& 父, float 位置y, float 高度);

/// Wires the panel's labels and group into slot card `卡片`.
void 连接(const 宝箱面板& 面板, zhuangbei& 卡片);

/// Adds the equipment bonus totals as a child "jiachenglei" of `常驻` (an object that stays active, so
/// the totals follow the items whatever page is shown).
jiachenglei& 构建装备加成(engine::GameObject& 常驻);

}  // namespace 装备宝箱
