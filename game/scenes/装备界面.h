// Builder of the equipment page: the chest tab and the item-list tab, the soul-crystal and bag labels,
// the five kind toggles over a scroll list of the twenty slot cards "0" to "19", and the three item
// cards (new item, detail with the sell button, comparison inside the detail card). Object paths are
// listed in docs/controls.md.
#pragma once

#include <array>

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

class zhuangbei;
class zhuangbeiduibi;
class zhuangbeishuxingxianshi;
class zhuangbeixianshi;

namespace 装备界面 {

/// The number of slot cards: one per item the bag holds.
inline constexpr int 卡片数 = 20;

struct 部件 {
    std::array<zhuangbei*, 卡片数> 卡片{};        ///< card k shows item k of the kind chosen
    zhuangbeixianshi* 新装备 = nullptr;          ///< new-item card
    zhuangbeishuxingxianshi* 详情 = nullptr;     ///< detail card
    zhuangbeiduibi* 对比 = nullptr;              ///< comparison card (inside the detail card)
    engine::Toggle* 宝箱页签 = nullptr;          ///< chest tab (on at start)
    engine::Toggle* 装备页签 = nullptr;          ///< item-list tab
    std::array<engine::Toggle*, 5> 种类{};       ///< kind toggles, weapon first (on at start)
};

/// The three item cards, parked to the left of their centre until they are opened.
struct 卡片们 {
    zhuangbeixianshi* 新装备 = nullptr;
    zhuangbeishuxingxianshi* 详情 = nullptr;
    zhuangbeiduibi* 对比 = nullptr;
};
/// Builds the cards: their centre point "中心位置" at the centre of `内容`, the detail card (holding the
/// comparison) into `内容`, the new-item card into `弹出层` when given, else into `内容`.
卡片们 构建卡片(engine::GameObject& 内容, engine::GameObject* 弹出层 = nullptr);

/// Builds the page into `内容` (the page's content object, 1080 × 2160 reference units centred on the
/// page, its title at the top). The cards are parked to the left until they are opened. The new-item
/// card goes into `弹出层` when given (an object that stays on above every page, so a chest opened from
/// another page shows its item at once), else into `内容`.
部件 构建(engine::GameObject& 内容, engine::GameObject* 弹出层 = nullptr);

}  // namespace 装备界面
