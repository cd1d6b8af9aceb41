#include "game/equipment/zhuangbei.h"
#include "game/equipment/zhuangbeishuxingxianshi.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/equipment/zhuangbeixianshi.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "game/state/装备.h"

void zhuangbeishuxingxianshi::Awake() { instance = this; }

void zhuangbeishuxingxianshi::OnDestroy() {
    if (instance == this) instance = nullptr;
}

/// The card moves to the centre even for a kind name other than the five, whose content then stays
/// as it was. Colours come from the new-item card's palette (white when there is no such card).
void zhuangbeishuxingxianshi::装备显示(int 下标, const std::string& 装备类型) {
    装备的类型 = 装备类型;
    装备的下标 = 下标;
    if (中心位置) {
        const engine::Vector3 c = 中心位置->position();
        transform().setPosition({c.x, c.y, 0});
    }
    std::vector<::装备>* 列表 = zhuangbei::装备列表(装备类型);
    if (!列表 || 下标 < 0 || static_cast<std::size_t>(下标) >= 列表->size()) return;
    const ::装备& 物品 = (*列表)[static_cast<std::size_t>(下标)];

    engine::Color 色 = 主题::色::品质[0];
    if (zhuangbeixianshi* 新装备卡 = zhuangbeixianshi::Instance()) 色 = 新装备卡->返回装备品质(物品.装备品质);
    if (装备框) 装备框->setColor(色);
    if (装备图片) {
        装备图片->setColor(色);
        装备图片->sprite = engine::Resources::Load(物品.装备图标);
    }
    for (engine::Text* t : {装备名称, 装备等级, 装备属性})
        if (t) t->setColor(色);
    if (装备名称) 装备名称->setText(物品.装备名称);
    if (装备等级) 装备等级->setText("LV：" + std::to_string(物品.装备等级));
    if (装备价值) 装备价值->setText("装备价值：" + std::to_string(出售价格(物品)));
    if (装备属性) 装备属性->setText(zhuangbeixianshi::属性文本(物品.装备属性));
}

/// The equipped item is never sold: neither the one at 已装备[kind] nor one that carries the equipped
/// flag (an edited save may disagree with 已装备 until the next refresh). The refusal tells the player
/// why. Selling an earlier item moves the equipped one a place towards the front, so 已装备 follows it.
/// An index outside the list (the card never opened, or opened on a list that has shrunk since) sells
/// nothing.
void zhuangbeishuxingxianshi::出售装备() {
    engine::Debug::Log(std::to_string(装备的下标));
    const int 类型 = zhuangbei::类型下标(装备的类型);
    std::vector<::装备>* 列表 = zhuangbei::装备列表(装备的类型);
    if (!列表 || 装备的下标 < 0 || static_cast<std::size_t>(装备的下标) >= 列表->size()) return;
    基础& 数据 = 全局数据::数据;
    if (数据.已装备.size() < 5) 数据.已装备.resize(5, -1);
    int& 已装备 = 数据.已装备[static_cast<std::size_t>(类型)];
    const ::装备& 物品 = (*列表)[static_cast<std::size_t>(装备的下标)];
    if (装备的下标 == 已装备 || 物品.是否装备) {
        TXTwenben::提示(已装备不能出售, 3);
        return;
    }
    if (装备的下标 < 已装备) 已装备 -= 1;
    const std::int64_t 魂晶 = static_cast<std::int64_t>(数据.魂晶) + 出售价格(物品);
    数据.魂晶 = 魂晶 > INT_MAX ? INT_MAX : static_cast<int>(魂晶);
    列表->erase(列表->begin() + 装备的下标);
    隐藏();
}

bool zhuangbeishuxingxianshi::能出售() const {
    const std::vector<::装备>* 列表 = zhuangbei::装备列表(装备的类型);
    if (!列表 || 装备的下标 < 0 || static_cast<std::size_t>(装备的下标) >= 列表->size()) return false;
    const std::vector<int>& 已装备 = 全局数据::数据.已装备;
    const auto 类型 = static_cast<std::size_t>(zhuangbei::类型下标(装备的类型));
    return !(类型 < 已装备.size() && 已装备[类型] == 装备的下标) && !(*列表)[static_cast<std::size_t>(装备的下标)].是否装备;
}

void zhuangbeishuxingxianshi::隐藏() {
    engine::Vector3 p = transform().position();
    transform().setPosition({p.x - 5000, p.y, 0});
}

/// Computed in 64 bits and capped at the int range, so an absurd level from an edited save cannot wrap
/// into a negative price.
int zhuangbeishuxingxianshi::出售价格(const ::装备& 物品) {
    const std::int64_t 价格 = static_cast<std::int64_t>(物品.装备等级) * (static_cast<std::int64_t>(物品.装备品质) + 1);
    if (价格 > INT_MAX) return INT_MAX;
    if (价格 < INT_MIN) return INT_MIN;
    return static_cast<int>(价格);
}
