// Chaos qi and the six spirit gathering arrays (聚灵阵). Each grade's array, at level L, adds
// b × 2L + 2L qi of its grade (b the spirit gain bonus) on its own timer: every 3, 4, 7, 8, 11 and 12 s
// for the grades 凡品, 灵品, 圣品, 仙品, 神品 and 混沌, starting at once when the component starts and
// running for as long as it lives. Levels are bought with gold and, from 灵品 on, with qi of the grade
// below. The panel shows the array selected by the first of the six toggles that is on; the emblems
// turn slowly.
// Its screen is built by game/scenes/灵气界面.cpp (`灵气界面::构建`).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/上次值.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

class 混沌之气 : public engine::Component {
public:
    /// Number of grades (and arrays).
    static constexpr int 品级数 = 6;
    /// Production periods of the grades, seconds, lowest grade first.
    static constexpr std::array<int, 品级数> 产出周期 = {3, 4, 7, 8, 11, 12};
    /// Turning speed of the emblems, degrees per second (clockwise).
    static constexpr float 旋转速度 = -10;
    /// The refusal shown for 1 s when a purchase falls short.
    static constexpr const char* 资源不足提示 = "资源不足，升级失败！";

    engine::Image* 混沌气 = nullptr;            ///< the large qi emblem
    std::vector<engine::Image*> 小混沌气;       ///< small emblems
    std::vector<engine::Image*> 大混沌气;       ///< large emblems; colours 0..4 tint the qi price icon of 灵品..混沌
    engine::Text* 文本显示 = nullptr;           ///< production and price description of the selected array
    engine::Text* 聚灵阵等级 = nullptr;         ///< "等级：" + level of the selected array
    engine::Button* 升级按钮 = nullptr;         ///< buys the next level; its child label "Text" is 按钮文本
    engine::Text* 按钮文本 = nullptr;           ///< "开启" at level 0, "升级" after (looked up on start)
    engine::Text* 升级需要的金币文本 = nullptr; ///< gold price
    engine::GameObject* 升级混沌之气图标 = nullptr;  ///< qi price icon (an image); hidden for 凡品
    engine::GameObject* 升级需要的混沌之气文本 = nullptr;  ///< carries the qi price label; hidden for 凡品
    engine::Text* 升级需要的混沌之气 = nullptr; ///< qi price (looked up on start)
    std::array<engine::Text*, 品级数> 混沌之气数量显示{};  ///< the six stocks, lowest grade first
    std::array<engine::Toggle*, 品级数> 混沌之气选中{};    ///< which array is selected, lowest grade first
    std::int64_t 升级需要金币 = 0;              ///< gold price of the selected array, from the last refresh
    std::int64_t 升级需要混沌之气 = 0;          ///< qi price of the selected array (0 for 凡品)

    /// Gold price of level `等级` + 1 of grade `品级` (0..5): ⌊1.07^L × base⌋.
    static std::int64_t 金币价格(int 品级, int 等级);
    /// Qi price (of the grade below) of level `等级` + 1 of grade `品级`: ⌊1.05^L × base⌋, 0 for 凡品.
    static std::int64_t 混沌之气价格(int 品级, int 等级);
    /// Qi that a level-`等级` array adds per tick with the current spirit gain bonus.
    static double 每次产出(int 等级);
    /// Level of the array of grade `品级` in the live record.
    static int& 等级(int 品级);
    /// Stock of grade `品级` in the live record.
    static double& 存量(int 品级);

    /// The grade of the first toggle that is on, -1 when none is.
    int 选中品级() const;

    void Start() override;
    /// Panel refresh, emblem turning and the six stock labels.
    void Update() override;

    void 凡品混沌之气增加();  ///< one production tick of 凡品
    void 灵品混沌之气增加();  ///< one production tick of 灵品
    void 圣品混沌之气增加();  ///< one production tick of 圣品
    void 仙品混沌之气增加();  ///< one production tick of 仙品
    void 神品混沌之气增加();  ///< one production tick of 神品
    void 混沌混沌之气增加();  ///< one production tick of 混沌

    /// Prices, description, level, icon and button label of the selected array, then the price labels.
    void 混沌之气文本显示();
    /// Buys the next level of the selected array at the prices of the last refresh.
    void 升级();

private:
    // What the panel and the stock labels were last written from: a frame rewrites them only after a change.
    上次值<int, int, double, std::int64_t, std::int64_t> 面板所示;
    上次值<double, double, double, double, double, double> 存量所示;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&混沌之气::混沌气, &混沌之气::小混沌气, &混沌之气::大混沌气, &混沌之气::文本显示, &混沌之气::聚灵阵等级, &混沌之气::升级按钮,
                              &混沌之气::升级需要的金币文本, &混沌之气::升级混沌之气图标, &混沌之气::升级需要的混沌之气文本, &混沌之气::混沌之气数量显示,
                              &混沌之气::混沌之气选中> 控件字段{};
};
