// The dungeon entry page: one card per roster hero with its entries left; choosing a card spends one
// of the hero's daily entries and starts a run. The main screen's dungeon button opens it.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class RectTransform;
class Scrollbar;
}  // namespace engine

class FuBenZaiRu : public engine::Component {
public:
    engine::Template 载入英雄预制体;              ///< one hero card with a XieRuShuJu component
    engine::RectTransform* 坐标标识 = nullptr;    ///< parent and anchor of the cards
    engine::RectTransform* 预制体父组件 = nullptr;  ///< read by no rule
    std::vector<engine::GameObject*> 预制体数组;  ///< the cards on the page
    engine::RectTransform* Canvas = nullptr;      ///< where the page is shown
    engine::RectTransform* 送宝物 = nullptr;      ///< the starting-treasure panel
    engine::RectTransform* 梦境副本 = nullptr;    ///< root of the dungeon screen
    engine::Scrollbar* 滑动条 = nullptr;          ///< scroll bar of the card list

    static FuBenZaiRu* Instance() { return instance; }
    void Awake() override;
    void OnDestroy() override;

    /// Shows the page with fresh cards, the list at its top.
    void 载入页面();
    /// One card per hero of the roster, in roster order, 230 units apart.
    void 创建预制体();
    /// Hides the page.
    void 关闭页面();
    /// Starts a run with hero `角色下标`; with no entries left nothing happens.
    void 载入副本(int 角色下标);
    /// The page's close button: hides the page and the dungeon screen (back to the main screen).
    void 返回主界面();

    static constexpr float 卡片间距 = 230;

private:
    static inline FuBenZaiRu* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&FuBenZaiRu::坐标标识, &FuBenZaiRu::预制体父组件, &FuBenZaiRu::Canvas, &FuBenZaiRu::送宝物,
                              &FuBenZaiRu::梦境副本, &FuBenZaiRu::滑动条, &FuBenZaiRu::载入英雄预制体> 控件字段{};
};
