// The equipment page's component: chest opening with the equipment vocabulary (item kinds, chest grades,
// affix values), then the slot cards of the item list.
#include "game/equipment/zhuangbei.h"

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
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
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "game/state/写文字.h"
#include "game/state/数值格式.h"
#include "game/state/装备.h"

namespace {

constexpr std::array<zhuangbei::装备种类, 5> 种类{{
    {"武器", "一把剑", "wuqi/Sword_", 61, 0},
    {"衣服", "一件衣服", "yifu/Chest_", 61, 1},
    {"裤子", "一件裤子", "kuzi/Pants_", 42, 2},
    {"鞋子", "一双鞋子", "xiezi/Boots_", 56, 3},
    {"手套", "一双手套", "shoutao/Gloves_", 28, 4},
}};

constexpr std::array<zhuangbei::宝箱品级, 4> 品级{{
    {10, {90, 95, 99}},  // wooden: 3 affixes only on a draw of 100
    {15, {60, 85, 95}},  // bronze
    {20, {30, 60, 85}},  // gold
    {25, {10, 30, 70}},  // diamond
}};

constexpr int 攻击速度词汇 = 3;

void 记录攻速(double 数值) { engine::Debug::Log("攻速：" + 数值格式::通用(数值)); }

/// One integer draw over [低, 高) for bounds that may not fit 32 bits. Within the 32-bit range it is the
/// engine's own integer draw; beyond it a single draw r of 0 ≤ r < 2^30 picks low + ⌊span · r / 2^30⌋,
/// computed exactly in 64 bits (the span split at 2^30 so no product can overflow), so the number and
/// order of draws never depend on the level.
std::int64_t 宽整数(std::int64_t 低, std::int64_t 高) {
    if (高 <= INT_MAX && 低 >= INT_MIN) return engine::Random::Range(static_cast<int>(低), static_cast<int>(高));
    constexpr std::int64_t 份 = std::int64_t{1} << 30;
    const std::int64_t r = engine::Random::Range(0, static_cast<int>(份));
    if (高 <= 低) return 低;
    const std::uint64_t 跨度 = static_cast<std::uint64_t>(高) - static_cast<std::uint64_t>(低);
    const std::uint64_t 高位 = 跨度 >> 30, 低位 = 跨度 & (份 - 1);
    const std::uint64_t 偏移 = 高位 * static_cast<std::uint64_t>(r) + ((低位 * static_cast<std::uint64_t>(r)) >> 30);
    return 低 + static_cast<std::int64_t>(偏移);
}

}  // namespace

void zhuangbei::Awake() {
    instance = this;
    下标 = 数值格式::解析整数(gameObject().name).value_or(-1);
}

void zhuangbei::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const std::array<zhuangbei::装备种类, 5>& zhuangbei::种类表() { return 种类; }

const std::array<zhuangbei::宝箱品级, 4>& zhuangbei::品级表() { return 品级; }

std::int64_t zhuangbei::宝箱价格(int 宝箱类型, int 宝箱等级) {
    if (宝箱类型 < 0 || 宝箱类型 > 3) return 无效宝箱价格;
    return static_cast<std::int64_t>(品级[static_cast<std::size_t>(宝箱类型)].单价) * 宝箱等级;
}

/// L² always fits 64 bits (|L| ≤ 2^31); the products 10·L² and 100·L² are held at the largest 64-bit
/// value for the levels (above about 3·10^8) where they would not fit.
std::pair<std::int64_t, std::int64_t> zhuangbei::攻击力范围(int 装备等级) {
    const std::int64_t l = 装备等级;
    const std::int64_t 平方 = l * l;
    const std::int64_t 低 = 平方 <= INT64_MAX / 10 ? 10 * 平方 : INT64_MAX;
    const std::int64_t 高 = 平方 <= INT64_MAX / 100 ? 100 * 平方 : INT64_MAX;
    return {低, 高};
}

/// Draws one value (or none, for a code outside 0 to 5, which is worth 0). The reals are drawn in single
/// precision and widened before the two-decimal rounding.
double zhuangbei::词汇数值(int 词汇类型, int 装备等级) {
    switch (词汇类型) {
        case 0: {
            const auto [低, 高] = 攻击力范围(装备等级);
            return static_cast<double>(宽整数(低, 高));
        }
        case 攻击速度词汇: {
            const int r = engine::Random::Range(1, 装备等级);  // 1 when the level is 1 or less
            const float 速度 = static_cast<float>(r) / 100.0f;
            return TXTwenben::限制小数点(static_cast<double>(速度));
        }
        case 1:
        case 2:
        case 4:
        case 5: {
            const float 下限 = static_cast<float>(装备等级) / 100.0f;
            const float 值 = engine::Random::Range(下限, 下限 * 10.0f);
            return TXTwenben::限制小数点(static_cast<double>(值));
        }
        default: return 0;
    }
}

int zhuangbei::装备总数() {
    const 基础& d = 全局数据::数据;
    return static_cast<int>(d.武器.size() + d.衣服.size() + d.裤子.size() + d.鞋子.size() + d.手套.size());
}

std::vector<::装备>* zhuangbei::装备列表(int 类型) {
    基础& d = 全局数据::数据;
    switch (类型) {
        case 0: return &d.武器;
        case 1: return &d.衣服;
        case 2: return &d.裤子;
        case 3: return &d.鞋子;
        case 4: return &d.手套;
        default: return nullptr;
    }
}

int zhuangbei::类型下标(const std::string& 类型名称) {
    for (std::size_t k = 0; k < 种类.size(); ++k)
        if (类型名称 == 种类[k].类型名称) return static_cast<int>(k);
    return -1;
}

void zhuangbei::选择得宝箱(int 宝箱类型) { 开启宝箱(宝箱类型, "魂晶"); }

/// The bag limit is checked before the price, so a full bag refuses even a chest paid in diamonds or a
/// free one. A free chest ("免费") is neither checked against nor charged soul crystals.
/// A refusal changes nothing. The price is 64-bit, so an absurd chest level cannot wrap it into a
/// payable one.
void zhuangbei::开启宝箱(int 宝箱类型, const std::string& 货币类型) {
    基础& d = 全局数据::数据;
    const bool 钻石 = 货币类型 == 钻石标签;
    const bool 免费 = 货币类型 == 免费标签;
    const std::int64_t 价格 = (钻石 && 宝箱类型 == 3) || 免费 ? 0 : 宝箱价格(宝箱类型, d.宝箱等级);
    if (装备总数() >= 装备上限) {
        TXTwenben::提示(装备已满提示, 3);
        return;
    }
    if (d.魂晶 < 价格) {
        TXTwenben::提示(魂晶不足提示, 3);
        return;
    }

    const int 类型 = engine::Random::Range(0, 5);
    const 装备种类& 种 = 种类[static_cast<std::size_t>(类型)];
    ::装备 物品;
    物品.装备等级 = 钻石 ? d.通关最大关卡数 : d.宝箱等级;
    物品.是否装备 = false;
    const int 词汇数量 = 返回词汇数量(宝箱类型);

    ::装备属性 基础词汇;
    基础词汇.词汇类型 = 种.基础词汇;
    基础词汇.属性数值 = 词汇数值(种.基础词汇, 物品.装备等级);
    if (基础词汇.词汇类型 == 攻击速度词汇) 记录攻速(基础词汇.属性数值);
    物品.装备属性.push_back(基础词汇);

    物品.装备名称 = 种.装备名称;
    物品.装备图标 = std::string(种.图标前缀) + std::to_string(engine::Random::Range(1, 种.图标个数 + 1));
    物品.装备品质 = 返回装备品质(词汇数量);
    for (int i = 0; i < 词汇数量; ++i) 物品.装备属性.push_back(返回装备属性(物品.装备等级));

    d.魂晶 = static_cast<int>(d.魂晶 - 价格);
    std::vector<::装备>& 列表 = *装备列表(类型);
    列表.push_back(std::move(物品));
    if (zhuangbeixianshi* 卡 = zhuangbeixianshi::Instance())
        卡->装备获得显示(static_cast<int>(列表.size()) - 1, 种.类型名称);
}

/// One draw of 1 to 100 whatever the type; a type outside 0 to 3 always gives 0.
int zhuangbei::返回词汇数量(int 宝箱类型) {
    const int a = engine::Random::Range(1, 101);
    if (宝箱类型 < 0 || 宝箱类型 > 3) return 0;
    const auto& 上限 = 品级[static_cast<std::size_t>(宝箱类型)].上限;
    if (a <= 上限[0]) return 0;
    if (a <= 上限[1]) return 1;
    if (a <= 上限[2]) return 2;
    return 3;
}

::装备属性 zhuangbei::返回装备属性(int 等级) {
    ::装备属性 词汇;
    词汇.词汇类型 = engine::Random::Range(0, 6);
    词汇.属性数值 = 词汇数值(词汇.词汇类型, 等级);
    if (词汇.词汇类型 == 攻击速度词汇) 记录攻速(词汇.属性数值);
    return 词汇;
}

int zhuangbei::返回装备品质(int 装备词汇数量) { return 装备词汇数量 >= 0 && 装备词汇数量 <= 3 ? 装备词汇数量 : 0; }

void zhuangbei::增加宝箱等级() {
    基础& d = 全局数据::数据;
    if (d.宝箱等级 < d.通关最大关卡数) d.宝箱等级 += 1;
}

void zhuangbei::减少宝箱等级() {
    基础& d = 全局数据::数据;
    if (d.宝箱等级 > 1) d.宝箱等级 -= 1;
}

// The slot cards of the item list: each refreshes itself and the page's shared labels every frame.
namespace {

void 显隐(engine::CanvasGroup* 组, bool 显示) {
    if (!组) return;
    组->alpha = 显示 ? 1.0f : 0.0f;
    组->blocksRaycasts = 显示;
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
    写(背包上限, std::to_string(zhuangbei::装备总数()) + "/20");

    if (宝箱是否选中 && 宝箱是否选中->isOn()) {
        if (装备获取界面 && !装备获取界面->activeSelf()) 装备获取界面->SetActive(true);
        显隐(宝箱阴影, true);
        显隐(装备阴影, false);
        写(木质宝箱价格, std::to_string(宝箱价格(0, 数据.宝箱等级)));
        写(青铜宝箱价格, std::to_string(宝箱价格(1, 数据.宝箱等级)));
        写(黄金宝箱价格, std::to_string(宝箱价格(2, 数据.宝箱等级)));
        写(钻石宝箱价格, std::to_string(宝箱价格(3, 数据.宝箱等级)));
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

    const std::vector<::装备>* 列表 = zhuangbei::装备列表(装备的类型);
    engine::Image* 按钮图 = 装备按钮 ? 装备按钮->GetComponent<engine::Image>() : nullptr;
    engine::Button* 按钮 = 装备按钮 ? 装备按钮->GetComponent<engine::Button>() : nullptr;
    engine::GameObject* 文字对象 = 装备按钮 ? 装备按钮->find("装备文字") : nullptr;
    engine::Text* 文字 = 文字对象 ? 文字对象->GetComponent<engine::Text>() : nullptr;

    if (!列表 || 下标 < 0 || static_cast<std::size_t>(下标) >= 列表->size()) {
        if (装备按钮 && 装备按钮->activeSelf()) 装备按钮->SetActive(false);
        if (装备图片) {
            装备图片->sprite = nullptr;
            装备图片->enabled = false;  // an empty slot is its calm frame alone
        }
        if (装备图片框) 装备图片框->setColor(主题::色::空槽框);
        写(装备名称, "");
        写(装备等级, "");
        return;
    }
    const ::装备& 物品 = (*列表)[static_cast<std::size_t>(下标)];
    if (装备按钮 && !装备按钮->activeSelf()) 装备按钮->SetActive(true);
    装备颜色 = 品质颜色(*this, 物品.装备品质, 装备颜色);
    if (装备图片) {
        装备图片->enabled = true;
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
    std::vector<::装备>* 列表 = zhuangbei::装备列表(装备的类型);
    if (!列表 || 槽位 < 0 || static_cast<std::size_t>(槽位) >= 列表->size()) return;
    for (::装备& e : *列表) e.是否装备 = false;
    (*列表)[static_cast<std::size_t>(槽位)].是否装备 = true;
    基础& 数据 = 全局数据::数据;
    if (数据.已装备.size() < 5) 数据.已装备.resize(5, -1);
    数据.已装备[static_cast<std::size_t>(zhuangbei::类型下标(装备的类型))] = 槽位;
}

void zhuangbei::查看装备属性(int 槽位) {
    const int 类型 = zhuangbei::类型下标(装备的类型);
    const std::vector<::装备>* 列表 = zhuangbei::装备列表(装备的类型);
    if (!列表 || 槽位 < 0 || static_cast<std::size_t>(槽位) >= 列表->size()) return;
    if (auto* 详情 = zhuangbeishuxingxianshi::Instance()) 详情->装备显示(槽位, 装备的类型);
    if (auto* 对比 = zhuangbeiduibi::Instance()) 对比->装备对比显示(槽位, 类型);
}

void zhuangbei::滑动条归一() {
    if (滑动条) 滑动条->setValue(1);
}
