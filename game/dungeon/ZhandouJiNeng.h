// One skill card of the battle's victory page: a kind code and an index into that kind's catalogue,
// set by the page; the card shows the skill's name and description when it starts. Taking the card
// (选择技能, its button) is where the chosen skill joins the run fighter.
#pragma once

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ZhandouJiNeng : public engine::Component {
public:
    int 技能类型 = 0;  ///< kind code 1 to 4
    int 技能下标 = 0;  ///< index in that kind's catalogue
    engine::Text* 技能名文本 = nullptr;
    engine::Text* 技能说明文本 = nullptr;
    engine::Button* 选择按钮 = nullptr;
    bool 是否选择 = false;

    void Start() override { 载入技能预制体(); }
    /// Fills the two labels from the catalogue (kind codes 1 to 4; other codes leave them).
    void 载入技能预制体();
    /// Call point of the card's button: takes the card.
    void 选择技能();

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&ZhandouJiNeng::技能名文本, &ZhandouJiNeng::技能说明文本, &ZhandouJiNeng::选择按钮> 控件字段{};
};
