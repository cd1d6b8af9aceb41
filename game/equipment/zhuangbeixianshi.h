// The new-item card: pops up on the equipment page after a chest is opened, showing the new item's
// picture, its name and every affix line in the item's quality colour. It is shown by moving it onto
// `中心位置` and hidden by a tap anywhere, which moves it 4000 units to the left; it keeps what it shows
// until the next item fills it. Its frame update does nothing.
// Its screen is built by game/scenes/装备界面.cpp (`装备界面::构建`).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "game/state/主题.h"
#include "game/state/控件字段.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

struct 装备;
struct 装备属性;

class zhuangbeixianshi : public engine::Component {
public:
    engine::Color 白色 = 主题::色::品质[0];  ///< quality 0 (and any unknown quality)
    engine::Color 绿色 = 主题::色::品质[1];  ///< quality 1
    engine::Color 蓝色 = 主题::色::品质[2];  ///< quality 2
    engine::Color 紫色 = 主题::色::品质[3];  ///< quality 3
    engine::Text* 装备名称 = nullptr;         ///< item name
    engine::Text* 装备属性 = nullptr;         ///< affix lines
    engine::Image* 装备图标 = nullptr;        ///< item picture
    engine::RectTransform* 中心位置 = nullptr;  ///< where the card is shown

    static zhuangbeixianshi* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    /// Fills the card with item `下标` of the list named `装备类型` and shows it.
    void 装备获得显示(int 下标, const std::string& 装备类型);
    /// Hides the card (the tap-anywhere target): 4000 units to the left.
    void 点击任意出();
    /// The colour of quality `装备`: 1 green, 2 blue, 3 purple, anything else white.
    engine::Color 返回装备品质(int 装备) const;
    /// The label printed before an affix value of code `装备属性类型` ("攻击力：+" ...).
    static std::string 返回装备属性类型(int 装备属性类型);

    /// The affix lines of an item, one per affix in list order (shared with the detail card).
    static std::string 属性文本(const std::vector<::装备属性>& 属性);

private:
    static inline zhuangbeixianshi* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&zhuangbeixianshi::装备名称, &zhuangbeixianshi::装备属性, &zhuangbeixianshi::装备图标,
                              &zhuangbeixianshi::中心位置> 控件字段{};
};
