// Selling heroes back for beast meat. The sell button of a hero card opens the dialog with the refund
// (出售); while it is open the hero overview takes no input. Confirming removes the hero from the roster
// (the heroes behind it move up one place) and the first damage-tally entry with its name, and pays the
// refund; cancelling changes nothing. Any hero may be sold, the main hero and deployed heroes included.
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
// Its screen is built by game/scenes/英雄界面.cpp (`英雄界面::构建`).
#pragma once

#include "engine/core/Component.h"
#include "game/state/上次值.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class chushouyongbing : public engine::Component {
public:
    engine::GameObject* 出售界面 = nullptr;        ///< the sell confirmation dialog
    engine::CanvasGroup* 角色总览 = nullptr;       ///< the hero overview, without input while the dialog is open
    engine::Button* 确定出售 = nullptr;            ///< bound to quedingchushou on wake-up
    engine::Button* 取消出售 = nullptr;            ///< bound to quxiaochushou on wake-up
    engine::Text* 技能秘典 = nullptr;              ///< the refund line, "+" + refund
    engine::Text* 技能秘典数量显示 = nullptr;      ///< on the dialog; nothing writes it
    engine::Text* 英雄名称 = nullptr;              ///< optional: the hero being sold, its name and growth
    engine::Text* 兽肉 = nullptr;                  ///< the player's beast meat
    engine::Text* 潜力丹 = nullptr;                ///< the player's potential pills
    engine::Text* 疾风丹 = nullptr;                ///< the player's wind pills
    int 角色 = -1;                                 ///< roster position of the hero being sold, -1 with none

    static chushouyongbing* Instance() { return instance; }

    /// Registers the instance and binds the dialog's buttons.
    void Awake() override;
    void OnDestroy() override;
    /// Rewrites the three stock labels.
    void Update() override;

    /// Opens the dialog for the hero at `角色下标`; a position outside the roster opens nothing.
    void 出售(int 角色下标);
    /// Sells the pending hero, or refuses with "出售失败，出错代码" + position when none is pending.
    void quedingchushou();
    /// Closes the dialog without selling.
    void quxiaochushou();

    /// Beast meat paid for a hero of growth `成长值`: 1 below growth 1, else nearest(growth / 10) with
    /// halves to even.
    static int 退款(double 成长值);

private:
    /// Gives the overview its input back, clears the pending sale and closes the dialog.
    void 关闭();

    上次值<int, int, int> 材料所示_;  ///< the stocks the three labels show

    static inline chushouyongbing* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&chushouyongbing::出售界面, &chushouyongbing::角色总览, &chushouyongbing::确定出售,
                              &chushouyongbing::取消出售, &chushouyongbing::技能秘典, &chushouyongbing::技能秘典数量显示,
                              &chushouyongbing::英雄名称, &chushouyongbing::兽肉, &chushouyongbing::潜力丹,
                              &chushouyongbing::疾风丹> 控件字段{};
};
