#include "game/equipment/zhuangbei.h"
#include "game/equipment/zhuangbeiduibi.h"

#include <cstddef>
#include <vector>

#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/伤害加成.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"
#include "game/state/装备.h"

namespace {

// The pointer aims into the live save list, so it holds only until that list gains or loses an
// item; use it at once and don't store it.
const ::装备* 物品(int 类型, int 下标) {
    std::vector<::装备>* l = zhuangbei::装备列表(类型);
    if (!l || 下标 < 0 || static_cast<std::size_t>(下标) >= l->size()) return nullptr;
    return &(*l)[static_cast<std::size_t>(下标)];
}

std::string 数(double x) { return 数值格式::显示(x); }

}  // namespace

void zhuangbeiduibi::Awake() { instance = this; }

void zhuangbeiduibi::OnDestroy() {
    // A newer card may already have taken the slot, and destroying the older one must not clear
    // it.
    if (instance == this) instance = nullptr;
}

// Adds instead of assigning, so repeated codes pile up: two code 0 affixes of 40 and 25 give 65.
// The caller must pass a fresh total.
void zhuangbeiduibi::累加(伤害加成& 合计, const ::装备& 物品) {
    for (const ::装备属性& a : 物品.装备属性) {
        switch (a.词汇类型) {
            case 0: 合计.攻击力 += a.属性数值; break;
            case 1: 合计.伤害加深 += a.属性数值; break;
            case 2: 合计.攻击伤害加成 += a.属性数值; break;
            case 3: 合计.攻击速度 += a.属性数值; break;
            case 4: 合计.点击伤害加成 += a.属性数值; break;
            case 5: 合计.金币加成 += a.属性数值; break;
            default: break;
        }
    }
}

/// E sums the equipped item of the kind (nothing when none is), S the selected one. The attack-speed
/// row's sign runs against its colour and icon: less speed than the equipped item reads "+" in red.
/// The texts, the "%" of the equal damage-deepening row included, are the game's own.
void zhuangbeiduibi::装备对比显示(int 装备下标, int 装备类型) {
    伤害加成 E, S;
    const 基础& 数据 = 全局数据::数据;
    // The size test must precede the indexing, as the record can hold fewer than five entries; a
    // negative entry means nothing is equipped.
    if (装备类型 >= 0 && static_cast<std::size_t>(装备类型) < 数据.已装备.size() &&
        数据.已装备[static_cast<std::size_t>(装备类型)] >= 0)
        if (const ::装备* 已装备 = 物品(装备类型, 数据.已装备[static_cast<std::size_t>(装备类型)])) 累加(E, *已装备);
    if (const ::装备* 选中 = 物品(装备类型, 装备下标)) 累加(S, *选中);

    auto 方向 = [](double s, double e) { return s < e ? 变化::下降 : (s > e ? 变化::上升 : 变化::不变); };
    // One of the four percentage rows: "名:-d%" / "名:+d%" / the equal text.
    auto 百分行 = [&](engine::Text* t, engine::Image* i, const char* 名, double s, double e, const char* 相等) {
        const 变化 d = 方向(s, e);
        // The smaller value is subtracted from the larger, so the sign comes from the label alone:
        // s 0.25 against e 0.5 gives "-25%".
        std::string 内容 = d == 变化::下降   ? std::string(名) + ":-" + 数((e - s) * 100) + "%"
                           : d == 变化::上升 ? std::string(名) + ":+" + 数((s - e) * 100) + "%"
                                             : std::string(相等);
        写行(t, i, d, 内容);
    };

    {
        const 变化 d = 方向(S.攻击力, E.攻击力);
        写行(攻击力文本, 攻击力图像, d,
             d == 变化::下降 ? "攻击力:-" + 数(E.攻击力 - S.攻击力)
             : d == 变化::上升 ? "攻击力:+" + 数(S.攻击力 - E.攻击力)
                               : std::string("攻击力:0"));
    }
    百分行(伤害加深文本, 伤害加深图像, "伤害加深", S.伤害加深, E.伤害加深, "伤害加深:0%");
    百分行(攻击伤害加成文本, 攻击伤害加成图像, "攻击伤害加成", S.攻击伤害加成, E.攻击伤害加成, "攻击伤害加成:0");
    {
        const 变化 d = 方向(S.攻击速度, E.攻击速度);
        写行(攻击速度文本, 攻击速度图像, d,
             d == 变化::下降 ? "攻击速度:+" + 数(E.攻击速度 - S.攻击速度)
             : d == 变化::上升 ? "攻击速度:-" + 数(S.攻击速度 - E.攻击速度)
                               : std::string("攻击速度:0"));
    }
    百分行(点击伤害加成文本, 点击伤害加成图像, "点击伤害加成", S.点击伤害加成, E.点击伤害加成, "点击伤害加成:0");
    百分行(金币加成文本, 金币加成图像, "金币加成", S.金币加成, E.金币加成, "金币加成:0");
}

void zhuangbeiduibi::写行(engine::Text* 文本, engine::Image* 图像, 变化 方向, const std::string& 内容) {
    // Colour and icon follow 方向, not the sign inside the text.
    const engine::Color& 色 = 方向 == 变化::下降 ? 红色 : (方向 == 变化::上升 ? 绿色 : 白色);
    const std::string& 图标 = 方向 == 变化::下降 ? 下降图标 : (方向 == 变化::上升 ? 上升图标 : 无变化图标);
    if (文本) {
        文本->setText(内容);
        文本->setColor(色);
    }
    if (图像) {
        图像->setColor(色);
        图像->sprite = engine::Resources::Load(图标);
    }
}
