// One hero card of the main screen. Card k (its object is named "k") shows hero 角色[k] of the roster, or
// nothing while the roster has no entry k, and times that hero's attacks itself: there is no central
// scheduler, every card adds 0.02 s per fixed step to its own timer and attacks the boss through
// zhandou::Bosskouxue once the timer reaches the hero's effective attack interval, then tries the hero's
// skills. Card 0 always shows the main hero, who can be neither sold nor withdrawn.
// Its screen is built by game/scenes/英雄列表.cpp (`英雄列表::构建`).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/state/上次值.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

struct 角色;

class juese0 : public engine::Component {
public:
    engine::Text* 名称 = nullptr;             ///< hero name
    engine::Text* 等级 = nullptr;             ///< level
    engine::Text* 攻击力 = nullptr;           ///< attack
    engine::Text* 攻击速度 = nullptr;         ///< effective attack interval
    engine::Text* 成长值 = nullptr;           ///< growth value
    engine::Text* 上阵 = nullptr;             ///< deployment state
    engine::GameObject* 升级 = nullptr;       ///< the hero upgrade panel opened by a tap on the card
    engine::GameObject* 出售按钮 = nullptr;   ///< the sell button's object, shown only while there is a hero
    engine::RectTransform* canvas = nullptr;  ///< its x is where panels are shown
    engine::Button* 出售 = nullptr;           ///< sells the hero
    std::function<void(int)> 出售英雄;        ///< opens the sell dialog for a hero (bound by the hero page's builder)
    engine::Button* 上下阵按钮 = nullptr;     ///< deploys or withdraws the hero
    double 速度 = 0;        ///< attack timer: seconds gathered towards the next attack (not saved)
    int 当前角色 = 0;       ///< index in 基础::角色 of the hero this card shows (the object's name)

    void Start() override;
    void FixedUpdate() override;

    /// The card was tapped: opens the upgrade panel (for this card's hero if it has one).
    void dianji();
    /// Opens the sell dialog for this card's hero.
    void chushou();
    /// Deploys a withdrawn hero or withdraws a deployed one; nothing on a card without a hero.
    void 上下阵();

    /// Seconds between two attacks of `英雄` with the current attack-speed bonus.
    static double 有效攻击间隔(const ::角色& 英雄);
    /// The final damage of one attack of `英雄`, bonuses, team reduction and boss vulnerability included.
    static double 攻击伤害(const ::角色& 英雄);

private:
    bool 有角色() const;
    void 清空();
    void 刷新(const ::角色& 英雄);
    void 攻击();

    struct 标签值 {
        上次值<bool> 上阵;
        上次值<std::string> 名字;
        上次值<int> 等级;
        上次值<double> 攻击力, 成长值, 攻击速度;
    } 标签值_;
    bool 已清空_ = false;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&juese0::名称, &juese0::等级, &juese0::攻击力, &juese0::攻击速度, &juese0::成长值, &juese0::上阵,
                              &juese0::升级, &juese0::出售按钮, &juese0::canvas, &juese0::出售, &juese0::上下阵按钮,
                              &juese0::出售英雄> 控件字段{};
};
