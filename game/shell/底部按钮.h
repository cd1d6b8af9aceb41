// The bottom tab bar of the main screen: five tabs that switch between the character, spirit, hero,
// equipment and shop pages. The hero and equipment tabs stay locked until the boss fight opens them.
//
// A shown page is opaque and takes input; the others are transparent and take none. The character and
// spirit page contents stay switched on whatever page is shown, so their components keep running; the
// hero, equipment and shop contents are on only while their own page is shown. The scene builds every
// content switched on, so the components on them wake with the scene (the shop opens chests and recruits
// heroes through them before their pages were ever opened); the bar's Start then switches off the
// contents of the pages not shown.
// Its screen is built by game/scenes/页签栏.cpp (`页签栏::构建`).
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Toggle;
}  // namespace engine

class 底部按钮 : public engine::Component {
public:
    engine::CanvasGroup* 角色界面 = nullptr;  ///< character page
    engine::CanvasGroup* 灵气界面 = nullptr;  ///< spirit page
    engine::CanvasGroup* 英雄界面 = nullptr;  ///< hero page
    engine::CanvasGroup* 装备界面 = nullptr;  ///< equipment page
    engine::CanvasGroup* 商店界面 = nullptr;  ///< shop page
    engine::GameObject* 角色界面1 = nullptr;  ///< character page contents (always on)
    engine::GameObject* 灵气界面1 = nullptr;  ///< spirit page contents (always on)
    engine::GameObject* 英雄界面1 = nullptr;  ///< hero page contents (on only while shown)
    engine::GameObject* 装备界面1 = nullptr;  ///< equipment page contents (on only while shown)
    engine::GameObject* 商店界面1 = nullptr;  ///< shop page contents (on only while shown)
    engine::Toggle* 角色按钮 = nullptr;       ///< character tab
    engine::Toggle* 灵气按钮 = nullptr;       ///< spirit tab
    engine::Toggle* 英雄按钮 = nullptr;       ///< hero tab
    engine::Toggle* 装备按钮 = nullptr;       ///< equipment tab
    engine::Toggle* 商店按钮 = nullptr;       ///< shop tab
    int 上次选中 = 0;  ///< last page shown: 0 character, 1 spirit, 2 hero, 3 equipment, 4 shop

    /// Shows the page of 上次选中 and switches the other pages' contents off.
    void Start() override;

    void 显示角色();
    void 显示灵气();
    void 显示英雄();
    void 显示装备();
    void 显示商店();

    /// The five tabs in page order (entries may be null before the scene wires them).
    std::array<engine::Toggle*, 5> 按钮() const;
    /// Connects every tab so that turning it on shows its page (the scene calls this once).
    void 连接按钮();

private:
    void 显示页面(int 下标);
    void 退回上次();

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&底部按钮::角色界面, &底部按钮::灵气界面, &底部按钮::英雄界面, &底部按钮::装备界面, &底部按钮::商店界面, &底部按钮::角色界面1,
                              &底部按钮::灵气界面1, &底部按钮::英雄界面1, &底部按钮::装备界面1, &底部按钮::商店界面1, &底部按钮::角色按钮, &底部按钮::灵气按钮,
                              &底部按钮::英雄按钮, &底部按钮::装备按钮, &底部按钮::商店按钮> 控件字段{};
};
