// The slot-card half of zhuangbei: the every-frame refresh of a card of the item list and of the page's
// shared labels, equipping and viewing. The chest half lives in zhuangbei.cpp.
#include "game/equipment/zhuangbei.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/equipment/zhuangbeiduibi.h"
#include "game/equipment/zhuangbeishuxingxianshi.h"
#include "game/equipment/zhuangbeixianshi.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"
#include "game/state/装备.h"

namespace {

void 写(engine::Text* 标签, const std::string& 文本) {
    if (标签) 标签->setText(文本);
}

void 显隐(engine::CanvasGroup* 组, bool 显示) {
    if (!组) return;
    组->alpha = 显示 ? 1.0f : 0.0f;
    组->blocksRaycasts = 显示;
}

std::size_t 物品总数(const 基础& d) {
    return d.武器.size() + d.衣服.size() + d.裤子.size() + d.鞋子.size() + d.手套.size();
}

/// Sprite of the equip button on the equipped item, and on any other item.
constexpr const char* 已装备按钮图 = "UI/UI_Bar";
constexpr const char* 装备按钮图 = "UI/UI_Button_Orange";

/// The slot card's colour for quality `品质`; any other quality keeps `当前`.
engine::Color 品质颜色(const zhuangbei& 卡, int 品质, engine::Color 当前) {
    switch (品质) {
        case 0: return 卡.白色;
        case 1: return 卡.绿色;
        case 2: return 卡.蓝色;
        case 3: return 卡.紫色;
        default: return 当前;
    }
}

}  // namespace

/// The shared labels come first, so they are right whichever tab is shown. A card whose name is no
/// number gets the index -1 and always shows an empty slot.
void zhuangbei::Update() {
    const 基础& 数据 = 全局数据::数据;
    下标 = 数值格式::解析整数(gameObject().name).value_or(-1);
    写(魂晶显示文本, std::to_string(数据.魂晶));
    写(宝箱等级文本, "宝箱等级:" + std::to_string(数据.宝箱等级) + "(" + std::to_string(数据.通关最大关卡数) + ")");
    写(背包上限, std::to_string(物品总数(数据)) + "/20");

    if (宝箱是否选中 && 宝箱是否选中->isOn()) {
        if (装备获取界面 && !装备获取界面->activeSelf()) 装备获取界面->SetActive(true);
        显隐(宝箱阴影, true);
        显隐(装备阴影, false);
        写(木质宝箱价格, std::to_string(10 * 数据.宝箱等级));
        写(青铜宝箱价格, std::to_string(15 * 数据.宝箱等级));
        写(黄金宝箱价格, std::to_string(20 * 数据.宝箱等级));
        写(钻石宝箱价格, std::to_string(25 * 数据.宝箱等级));
        return;
    }
    显隐(宝箱阴影, false);
    显隐(装备阴影, true);
    if (装备获取界面 && 装备获取界面->activeSelf()) 装备获取界面->SetActive(false);

    const std::pair<engine::Toggle*, const char*> 种类[] = {
        {武器是否选中, "武器"}, {衣服是否选中, "衣服"}, {裤子是否选中, "裤子"}, {鞋子是否选中, "鞋子"}, {手套是否选中, "手套"}};
    const char* 选中 = nullptr;
    for (auto [开关, 名称] : 种类)
        if (开关 && 开关->isOn()) {
            选中 = 名称;
            break;
        }
    if (!选中) return;
    装备的类型 = 选中;

    const std::vector<::装备>* 列表 = zhuangbeixianshi::装备列表(装备的类型);
    engine::Image* 按钮图 = 装备按钮 ? 装备按钮->GetComponent<engine::Image>() : nullptr;
    engine::Button* 按钮 = 装备按钮 ? 装备按钮->GetComponent<engine::Button>() : nullptr;
    engine::GameObject* 文字对象 = 装备按钮 ? 装备按钮->find("装备文字") : nullptr;
    engine::Text* 文字 = 文字对象 ? 文字对象->GetComponent<engine::Text>() : nullptr;

    if (!列表 || 下标 < 0 || static_cast<std::size_t>(下标) >= 列表->size()) {
        if (装备按钮 && 装备按钮->activeSelf()) 装备按钮->SetActive(false);
        if (装备图片) 装备图片->sprite = nullptr;
        if (装备图片框) 装备图片框->setColor(白色);
        写(装备名称, "");
        写(装备等级, "");
        return;
    }
    const ::装备& 物品 = (*列表)[static_cast<std::size_t>(下标)];
    if (装备按钮 && !装备按钮->activeSelf()) 装备按钮->SetActive(true);
    装备颜色 = 品质颜色(*this, 物品.装备品质, 装备颜色);
    if (装备图片) {
        // Loads are cached by path, so asking every frame costs a lookup.
        if (!装备图片->sprite || 装备图片->sprite->path != 物品.装备图标) 装备图片->sprite = engine::Resources::Load(物品.装备图标);
    }
    if (装备图片框) 装备图片框->setColor(装备颜色);
    if (装备名称) 装备名称->setColor(装备颜色);
    if (装备等级) 装备等级->setColor(装备颜色);
    写(装备名称, 物品.装备名称);
    写(装备等级, "LV:" + std::to_string(物品.装备等级));
    const bool 已装备 = 物品.是否装备;
    if (按钮图) 按钮图->sprite = engine::Resources::Load(已装备 ? 已装备按钮图 : 装备按钮图);
    if (按钮) 按钮->interactable = !已装备;
    if (文字) {
        文字->setText(已装备 ? "已装备" : "装备");
        文字->setColor(已装备 ? 白色 : 黑色);
    }
}

/// An index outside the list changes nothing: the flags are cleared only when there is an item to
/// flag, so a stray call cannot leave the kind without its equipped item.
void zhuangbei::携带装备(int 槽位) {
    std::vector<::装备>* 列表 = zhuangbeixianshi::装备列表(装备的类型);
    if (!列表 || 槽位 < 0 || static_cast<std::size_t>(槽位) >= 列表->size()) return;
    for (::装备& e : *列表) e.是否装备 = false;
    (*列表)[static_cast<std::size_t>(槽位)].是否装备 = true;
    基础& 数据 = 全局数据::数据;
    if (数据.已装备.size() < 5) 数据.已装备.resize(5, -1);
    数据.已装备[static_cast<std::size_t>(zhuangbeixianshi::类型下标(装备的类型))] = 槽位;
}

void zhuangbei::查看装备属性(int 槽位) {
    const int 类型 = zhuangbeixianshi::类型下标(装备的类型);
    const std::vector<::装备>* 列表 = zhuangbeixianshi::装备列表(装备的类型);
    if (!列表 || 槽位 < 0 || static_cast<std::size_t>(槽位) >= 列表->size()) return;
    if (auto* 详情 = zhuangbeishuxingxianshi::Instance()) 详情->装备显示(槽位, 装备的类型);
    if (auto* 对比 = zhuangbeiduibi::Instance()) 对比->装备对比显示(槽位, 类型);
}

void zhuangbei::滑动条归一() {
    if (滑动条) 滑动条->setValue(1);
}
