// The comparison card, shown with the detail card: it compares the tapped item with the equipped item
// of the same kind, stat by stat (the sums of affix codes 0 to 5), one row each with a text and an
// arrow icon in green (more), red (less) or white (equal). Its frame update does nothing.
// Its screen is built by game/scenes/装备界面.cpp (`装备界面::构建`).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "game/state/主题.h"
#include "game/state/控件字段.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct 伤害加成;
struct 装备;

class zhuangbeiduibi : public engine::Component {
public:
    engine::Color 绿色 = 主题::色::属性变好;  ///< increase
    engine::Color 红色 = 主题::色::属性变差;  ///< decrease
    engine::Color 白色 = 主题::色::属性不变;  ///< no change
    std::string 上升图标 = "UI/UI_Icon_ArrowUp";          ///< sprite of an increase
    std::string 下降图标 = "UI/UI_Icon_ArrowDown";        ///< sprite of a decrease
    std::string 无变化图标 = "UI/UI_Icon_ArrowLeftRight";  ///< sprite of no change
    engine::Text* 攻击力文本 = nullptr;        ///< row of code 0
    engine::Text* 伤害加深文本 = nullptr;      ///< row of code 1
    engine::Text* 攻击伤害加成文本 = nullptr;  ///< row of code 2
    engine::Text* 攻击速度文本 = nullptr;      ///< row of code 3
    engine::Text* 点击伤害加成文本 = nullptr;  ///< row of code 4
    engine::Text* 金币加成文本 = nullptr;      ///< row of code 5
    engine::Image* 攻击力图像 = nullptr;        ///< icon of row 0
    engine::Image* 伤害加深图像 = nullptr;      ///< icon of row 1
    engine::Image* 攻击伤害加成图像 = nullptr;  ///< icon of row 2
    engine::Image* 攻击速度图像 = nullptr;      ///< icon of row 3
    engine::Image* 点击伤害加成图像 = nullptr;  ///< icon of row 4
    engine::Image* 金币加成图像 = nullptr;      ///< icon of row 5

    static zhuangbeiduibi* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    /// Fills the rows comparing item `装备下标` of kind `装备类型` (0 to 4) with the equipped one.
    void 装备对比显示(int 装备下标, int 装备类型);

    /// Adds each affix value of `物品` to the field of its code; codes outside 0 to 5 are skipped.
    static void 累加(伤害加成& 合计, const ::装备& 物品);

private:
    enum class 变化 { 下降, 上升, 不变 };
    void 写行(engine::Text* 文本, engine::Image* 图像, 变化 方向, const std::string& 内容);

    static inline zhuangbeiduibi* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&zhuangbeiduibi::攻击力文本, &zhuangbeiduibi::伤害加深文本, &zhuangbeiduibi::攻击伤害加成文本,
                              &zhuangbeiduibi::攻击速度文本, &zhuangbeiduibi::点击伤害加成文本, &zhuangbeiduibi::金币加成文本,
                              &zhuangbeiduibi::攻击力图像, &zhuangbeiduibi::伤害加深图像, &zhuangbeiduibi::攻击伤害加成图像,
                              &zhuangbeiduibi::攻击速度图像, &zhuangbeiduibi::点击伤害加成图像, &zhuangbeiduibi::金币加成图像> 控件字段{};
};
