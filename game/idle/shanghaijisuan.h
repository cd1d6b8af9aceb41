// The damage statistics panel: every hero that has hit the boss since the game started with its
// accumulated damage, highest first. It sorts zhandou's tally on every fixed step, whether the panel is shown
// or not, and prints again the lines whose entry changed.
// Its screen is built by game/scenes/英雄列表.cpp (英雄列表::构建伤害统计).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/上次值.h"
#include "game/state/伤害计算.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

class shanghaijisuan : public engine::Component {
public:
    float 时间 = 0;                              ///< cycles from 0 to 1 in steps of 0.02; nothing reads it
    engine::Text* 伤害文本 = nullptr;            ///< the list
    engine::GameObject* 伤害显示 = nullptr;      ///< the panel object
    engine::RectTransform* 中心位置 = nullptr;   ///< where the panel is shown
    engine::Toggle* 开关 = nullptr;              ///< a switch on the panel that no operation uses

    void Start() override;
    void FixedUpdate() override;

    /// Sorts zhandou's tally, highest first, and prints it (an empty tally leaves the label as it is).
    void 刷新伤害();
    /// Shows the panel at 中心位置.
    void 显示面板();
    /// Hides the panel 3000 units left of 中心位置.
    void 隐藏面板();

    /// Sorts `列表` in place by the exchange sort: each position i against every later j, swapping only
    /// when j's damage is strictly greater.
    static void 排序(std::vector<::伤害计算>& 列表);
    /// The panel text of a sorted tally: one line "名字造成了:伤害伤害" per entry, each ending in "\n".
    static std::string 列表文本(const std::vector<::伤害计算>& 列表);
    /// One line of that text.
    static std::string 列表行(const ::伤害计算& 条目);

private:
    struct 行 {
        上次值<std::string, double> 值;  ///< the entry the line was formatted from
        std::string 文本;
    };
    std::vector<行> 行_;  ///< the printed lines, by position in the sorted tally

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&shanghaijisuan::伤害文本, &shanghaijisuan::伤害显示, &shanghaijisuan::中心位置,
                              &shanghaijisuan::开关> 控件字段{};
};
