// One hero card of the dungeon entry page: the hero's name, growth, speed growth, its three idle skills,
// initial speed and dungeon entries left, filled once when the card starts. Its choose button starts a
// run with the hero; with no entries left the button is shown disabled.
#pragma once

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class XieRuShuJu : public engine::Component {
public:
    engine::Text* 英雄名 = nullptr;
    engine::Text* 成长值 = nullptr;
    engine::Text* 攻速成长 = nullptr;
    engine::Text* 技能一 = nullptr;  ///< the hero's idle skills by name ("无" for an empty slot)
    engine::Text* 技能二 = nullptr;
    engine::Text* 技能三 = nullptr;
    engine::Text* 初始攻速 = nullptr;
    engine::Text* 副本进入次数 = nullptr;
    engine::Button* 选择按钮 = nullptr;
    int 角色下标 = 0;  ///< the hero's index in 基础.角色, set by the page

    void Start() override;
    /// The choose button: starts a run with this card's hero.
    void 传入角色();

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&XieRuShuJu::英雄名, &XieRuShuJu::成长值, &XieRuShuJu::攻速成长, &XieRuShuJu::技能一,
                              &XieRuShuJu::技能二, &XieRuShuJu::技能三, &XieRuShuJu::初始攻速, &XieRuShuJu::副本进入次数,
                              &XieRuShuJu::选择按钮> 控件字段{};
};
