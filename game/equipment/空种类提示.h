// Says that the kind shown in the item list holds no items (and where items come from), on the list
// while it is empty; nothing once it holds one. Refreshed every frame, as the slot cards are.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Text;
}

class zhuangbei;

class 空种类提示 : public engine::Component {
public:
    const zhuangbei* 卡片 = nullptr;  ///< any slot card: the list's kind is the one it shows
    engine::Text* 文本 = nullptr;

    void Update() override;

    /// "暂无武器，开启宝箱获得装备" for an empty kind; empty otherwise.
    static std::string 说明(const std::string& 种类, std::size_t 件数);

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&空种类提示::文本, &空种类提示::卡片> 控件字段{};
};
