// The offline reward panel: the time away (or the failure of the time request) and the seven values
// paid for it — the heroes' damage, then the six grades of chaos qi. Shown by moving it onto the
// canvas, closed by moving it 10000 units to the left and deactivating it.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class 离线奖励 : public engine::Component {
public:
    engine::Text* 离线时间文本 = nullptr;              ///< time away, or the failure text
    std::array<engine::Text*, 7> 离线数据文本{};       ///< damage, then the six qi grades
    engine::RectTransform* canvas = nullptr;           ///< its position is the screen centre

    /// Moves the panel onto the canvas with the time text and the seven values, in order.
    void 离线奖励显示(const std::string& 离线的时间, const std::array<std::string, 7>& 离线的金币);
    /// Moves the panel 10000 units left of the canvas and deactivates it.
    void 关闭按钮();

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&离线奖励::离线时间文本, &离线奖励::离线数据文本, &离线奖励::canvas> 控件字段{};
};
