#include "game/equipment/zhuangbeixianshi.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/equipment/zhuangbei.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"
#include "game/state/装备.h"

void zhuangbeixianshi::Awake() { instance = this; }

void zhuangbeixianshi::OnDestroy() {
    // Clears the slot only if this card still holds it, so a later card stays reachable.
    if (instance == this) instance = nullptr;
}

/// A kind name other than the five leaves the card's content as it was; the card moves to the centre
/// either way.
void zhuangbeixianshi::装备获得显示(int 下标, const std::string& 装备类型) {
    std::vector<::装备>* 列表 = zhuangbei::装备列表(装备类型);
    if (列表 && 下标 >= 0 && static_cast<std::size_t>(下标) < 列表->size()) {
        const ::装备& 物品 = (*列表)[static_cast<std::size_t>(下标)];
        const engine::Color 色 = 返回装备品质(物品.装备品质);
        if (装备名称) {
            装备名称->setText(物品.装备名称);
            装备名称->setColor(色);
        }
        if (装备属性) 装备属性->setColor(色);
        if (装备图标) 装备图标->sprite = engine::Resources::Load(物品.装备图标);
        if (装备属性) 装备属性->setText(属性文本(物品.装备属性));
    }
    if (中心位置) {
        const engine::Vector3 c = 中心位置->position();
        // The position is absolute, so it brings the card back however far earlier hides have
        // pushed it.
        transform().setPosition({c.x, c.y, 0});
    }
}

// The shift is relative to the current place: from x 500 one call gives -3500 and a second gives
// -7500.
void zhuangbeixianshi::点击任意出() {
    engine::Vector3 p = transform().position();
    transform().setPosition({p.x - 4000, p.y, 0});
}

engine::Color zhuangbeixianshi::返回装备品质(int 装备) const {
    switch (装备) {
        case 1: return 绿色;
        case 2: return 蓝色;
        case 3: return 紫色;
        default: return 白色;
    }
}

std::string zhuangbeixianshi::返回装备属性类型(int 装备属性类型) {
    switch (装备属性类型) {
        case 0: return "攻击力：+";
        case 1: return "伤害加深：+";
        case 2: return "攻击伤害加成：+";
        case 3: return "攻击速度：+";
        case 4: return "点击伤害加成：+";
        case 5: return "金币加成：+";
        default: return "攻击力";
    }
}

/// Attack points print as they are; every other code holds a fraction and prints as a percentage.
std::string zhuangbeixianshi::属性文本(const std::vector<::装备属性>& 属性) {
    std::string 文本;
    for (const ::装备属性& a : 属性) {
        文本 += 返回装备属性类型(a.词汇类型);
        if (a.词汇类型 == 0)
            文本 += 数值格式::显示(a.属性数值) + "\n";
        else
            文本 += 数值格式::通用(a.属性数值 * 100) + "%\n";
    }
    return 文本;
}

