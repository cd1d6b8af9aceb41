// One row of the dungeon viewer: a skill or treasure with its description and level. The viewer fills
// the three strings; the row copies them into its labels when it starts.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Text;
}

class ChaKanAssts : public engine::Component {
public:
    engine::Text* 技能名称文本 = nullptr;
    engine::Text* 技能描述文本 = nullptr;
    engine::Text* 技能等级文本 = nullptr;
    std::string 技能名称;
    std::string 技能描述;
    std::string 技能等级;  ///< "LV" + level for skills, empty for treasures

    void Start() override;

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&ChaKanAssts::技能名称文本, &ChaKanAssts::技能描述文本, &ChaKanAssts::技能等级文本> 控件字段{};
};
