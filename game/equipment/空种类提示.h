// The item list's state lines for the kind shown: its count "n/20" above the list, and while the kind holds
// no items the line that says so (and where items come from), standing alone where the list was (the list
// of empty slots is hidden meanwhile). Refreshed every frame, as the slot cards are.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class CanvasGroup;
class Text;
}

class zhuangbei;

class 空种类提示 : public engine::Component {
public:
    const zhuangbei* 卡片 = nullptr;  ///< any slot card: the list's kind is the one it shows
    engine::Text* 文本 = nullptr;                ///< the empty kind's line
    engine::Text* 数量 = nullptr;                ///< "n/20": the kind's items of the bag's 20
    engine::CanvasGroup* 列表 = nullptr;         ///< the slot list's group: hidden (its cards still run) while the kind is empty

    void Update() override;

    /// "暂无武器，开启宝箱获得装备" for an empty kind; empty otherwise.
    static std::string 说明(const std::string& 种类, std::size_t 件数);

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&空种类提示::文本, &空种类提示::数量, &空种类提示::列表, &空种类提示::卡片> 控件字段{};
};
