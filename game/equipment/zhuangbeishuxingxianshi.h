// The item detail card: opened by a tap on a slot card of the item list, it shows the item's picture
// and frame in the quality colour, its name, level, affix lines and sale value, and carries the sell
// button. It remembers which item it shows (kind name and index) until it is opened again; selling
// uses that and hides the card at once, since the index means nothing once the list has changed. Its
// frame update does nothing.
// Its screen is built by game/scenes/装备界面.cpp (`装备界面::构建`).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

struct 装备;

class zhuangbeishuxingxianshi : public engine::Component {
public:
    engine::Image* 装备框 = nullptr;           ///< frame, drawn in the quality colour
    engine::Image* 装备图片 = nullptr;         ///< item picture, tinted with the quality colour
    engine::Text* 装备名称 = nullptr;          ///< name
    engine::Text* 装备等级 = nullptr;          ///< "LV：" and the level
    engine::Text* 装备属性 = nullptr;          ///< affix lines
    engine::Text* 装备价值 = nullptr;          ///< "装备价值：" and the sale value
    engine::RectTransform* 中心位置 = nullptr;  ///< where the card is shown
    std::string 装备的类型;                    ///< kind name of the item shown
    int 装备的下标 = 0;                        ///< index of the item shown in its list

    /// Shown when the player tries to sell the item that is equipped.
    static constexpr const char* 已装备不能出售 = "已装备的装备不能出售，请先更换装备。";

    static zhuangbeishuxingxianshi* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    /// Remembers item `下标` of the list named `装备类型`, shows the card and fills it.
    void 装备显示(int 下标, const std::string& 装备类型);
    /// Sells the item shown, unless it is the equipped one; hides the card after a sale.
    void 出售装备();
    /// Whether 出售装备 would sell now: the card shows an item of its list and it is not the equipped one.
    bool 能出售() const;
    /// Hides the card: 5000 units to the left.
    void 隐藏();

    /// Soul crystals an item sells for: level × (quality + 1).
    static int 出售价格(const ::装备& 物品);

private:
    static inline zhuangbeishuxingxianshi* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&zhuangbeishuxingxianshi::装备框, &zhuangbeishuxingxianshi::装备图片,
                              &zhuangbeishuxingxianshi::装备名称, &zhuangbeishuxingxianshi::装备等级,
                              &zhuangbeishuxingxianshi::装备属性, &zhuangbeishuxingxianshi::装备价值,
                              &zhuangbeishuxingxianshi::中心位置> 控件字段{};
};
