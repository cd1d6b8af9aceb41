#include "game/cultivation/属性加成.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/equipment/jiachenglei.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "game/state/全局属性加成.h"
#include "game/state/写文字.h"
#include "game/state/数值格式.h"

namespace {

using 数值格式::通用;

using 数值格式::显示;

/// The equipment totals the spirit bonuses fold in (a copy of the aggregator's six fields).
struct 装备加成 {
    double 攻击力 = 0;
    double 伤害加深 = 0;
    double 攻击伤害加成 = 0;
    double 攻击速度 = 0;
    double 点击伤害加成 = 0;
    double 金币加成 = 0;
};

/// The totals of the live equipment aggregator; all 0 while the scene has none.
装备加成 读装备加成() {
    const jiachenglei* J = jiachenglei::Instance();
    if (!J) return {};
    return {J->攻击力, J->伤害加深, J->攻击伤害加成, J->攻击速度, J->点击伤害加成, J->金币加成};
}

/// Indices into 灵魂加成数组.
enum 等级下标 : std::size_t { 伤害 = 0, 金币 = 1, 灵气 = 2, 消耗 = 3, 解锁 = 4, 等级个数 = 5 };

/// Level `i` of the live record; an edited save may hold a shorter array, whose missing levels are 0.
int 等级(std::size_t i) {
    const auto& 数组 = 全局数据::数据.灵魂加成数组;
    return i < 数组.size() ? 数组[i] : 0;
}

/// Level `i` for writing; a short array is padded with zeros first.
int& 可写等级(std::size_t i) {
    auto& 数组 = 全局数据::数据.灵魂加成数组;
    if (数组.size() < 等级个数) 数组.resize(等级个数, 0);
    return 数组[i];
}

/// Shows `panel` at the canvas position, or parks it `偏移` units right of the canvas (same y).
void 放置(engine::GameObject* panel, const engine::RectTransform* canvas, float 偏移, bool 显示) {
    if (!panel) return;
    if (canvas) {
        const engine::Vector3 at = canvas->position();
        panel->transform().setPosition({at.x + 偏移, at.y, 0});
    }
    panel->SetActive(显示);
}

constexpr std::array<const char*, 属性加成::升级层数上限> 解锁文本表 = {
    "解锁凡品混沌之气升级英雄-消耗", "解锁灵品混沌之气升级英雄-消耗", "解锁圣品混沌之气升级英雄-消耗",
    "解锁仙品混沌之气升级英雄-消耗", "解锁神品混沌之气升级英雄-消耗", "解锁混沌之气升级英雄-消耗",
};

/// One of the three 1-essence bonus levels without a cap.
void 买一级(std::size_t i, engine::Text* 提示) {
    基础& 数据 = 全局数据::数据;
    if (数据.精魄 <= 0) {
        写(提示, "升级失败！精魄不足！");
        return;
    }
    数据.精魄 -= 1;
    可写等级(i) += 1;
    写(提示, "升级成功！");
}

}  // namespace

int 属性加成::已解锁升级层数() { return 等级(解锁); }

bool 属性加成::能买加成(bool 封顶) { return 全局数据::数据.精魄 > 0 && (!封顶 || 等级(消耗) < 金币消耗减少上限); }

bool 属性加成::能解锁升级英雄() {
    const int 已解锁 = 等级(解锁);
    return 已解锁 <= 升级层数上限 - 1 && 全局数据::数据.精魄 >= 解锁价格(已解锁);
}

/// An edited save may hold a negative count; its price is that of the first unlock, never a gain.
int 属性加成::解锁价格(int 已解锁层数) { return 10 * std::max(已解锁层数, 0) + 10; }

std::string 属性加成::解锁文本(int 已解锁层数) {
    if (已解锁层数 >= 升级层数上限) return "已满级";
    const int 行 = std::max(已解锁层数, 0);
    return std::string(解锁文本表[static_cast<std::size_t>(行)]) + 显示(解锁价格(已解锁层数)) + "精魄";
}

/// Both refreshes run at once and then every 0.3 s for the component's whole life.
void 属性加成::Start() {
    InvokeRepeating(&属性加成::属性计算, 0, 0.3, "属性计算");
    InvokeRepeating(&属性加成::文本刷新, 0, 0.3, "文本刷新");
}

/// The totals live only as long as the screen that computes them.
void 属性加成::OnDestroy() {
    全局属性加成::清零();
}

/// Totals from the equipment and the spirit levels. The attack-speed total stays a percent (the
/// equipment's own unit); all the others are fractions.
void 属性加成::属性计算() {
    const 装备加成 J = 读装备加成();
    全局属性加成::攻击力 = J.攻击力;
    全局属性加成::伤害加成 = J.伤害加深 + 0.05 * 等级(伤害);
    全局属性加成::攻击伤害加成 = J.攻击伤害加成;
    全局属性加成::点击伤害加成 = J.点击伤害加成;
    全局属性加成::攻击速度加成 = J.攻击速度;
    全局属性加成::金币获得加成 = 0.05 * 等级(金币) + J.金币加成;
    全局属性加成::灵气获得加成 = 0.05 * 等级(灵气);
    全局属性加成::金币消耗减少 = std::min(0.01 * 等级(消耗), 0.9);

    写(buff攻击力文本, "攻击力总加成:" + 显示(全局属性加成::攻击力));
    写(buff伤害加成文本, "伤害总加成:" + 通用(全局属性加成::伤害加成 * 100) + "%");
    写(buff攻击伤害加成文本, "攻击伤害总加成:" + 通用(全局属性加成::攻击伤害加成 * 100) + "%");
    写(buff点击伤害加成文本, "点击伤害总加成:" + 通用(全局属性加成::点击伤害加成 * 100) + "%");
    写(buff攻击速度加成文本, "攻击速度总加成:" + 通用(全局属性加成::攻击速度加成) + "%");
    写(buff金币获得加成文本, "金币获得总加成:" + 通用(全局属性加成::金币获得加成 * 100) + "%");
    写(buff灵气获得加成文本, "灵气获得总加成:" + 通用(全局属性加成::灵气获得加成 * 100) + "%");
    写(buff金币消耗减少文本, "金币消耗减少总加成:" + 通用(全局属性加成::金币消耗减少 * 100) + "%");
}

void 属性加成::文本刷新() {
    写(伤害加成文本, "伤害加成+" + 通用(等级(伤害) * 0.05 * 100) + "%");
    写(金币加成文本, "金币加成+" + 通用(等级(金币) * 0.05 * 100) + "%");
    写(灵气获得加成文本, "灵气获得加成+" + 通用(等级(灵气) * 0.05 * 100) + "%");
    写(金币消耗减少文本, "金币消耗减少+" + 通用(等级(消耗) * 0.01 * 100) + "%");
    写(精魄数量文本, "精魄:" + 显示(全局数据::数据.精魄));
    写(解锁升级英雄文本, 解锁文本(等级(解锁)));
}

void 属性加成::显示按钮() {
    if (!全局数据::数据.炼妖是否开放) {
        TXTwenben::提示(未解锁提示, 3);
        return;
    }
    放置(炼妖面板, canvas, 0, true);
}

void 属性加成::关闭按钮() {
    写(升级提示文本, "");
    放置(炼妖面板, canvas, 6000, false);
}

void 属性加成::加成面板载入() { 放置(加成面板, canvas, 0, true); }

void 属性加成::加成面板退出() { 放置(加成面板, canvas, 10000, false); }

void 属性加成::伤害加成升级() { 买一级(伤害, 升级提示文本); }

void 属性加成::金币加成升级() { 买一级(金币, 升级提示文本); }

void 属性加成::灵气获得加成升级() { 买一级(灵气, 升级提示文本); }

/// The essence check comes before the cap check.
void 属性加成::金币消耗减少升级() {
    基础& 数据 = 全局数据::数据;
    if (数据.精魄 <= 0) {
        写(升级提示文本, "升级失败！精魄不足！");
        return;
    }
    if (等级(消耗) >= 金币消耗减少上限) {
        写(升级提示文本, "升级失败！已升至上限！");
        return;
    }
    数据.精魄 -= 1;
    可写等级(消耗) += 1;
    写(升级提示文本, "升级成功！");
}

void 属性加成::解锁升级英雄() {
    基础& 数据 = 全局数据::数据;
    const int 已解锁 = 等级(解锁);
    if (已解锁 > 升级层数上限 - 1) {
        写(升级提示文本, "已升至满级。");
        return;
    }
    const int 价格 = 解锁价格(已解锁);
    if (数据.精魄 < 价格) {
        写(升级提示文本, "解锁失败！精魄不足！");
        return;
    }
    数据.精魄 -= 价格;
    可写等级(解锁) += 1;
    写(升级提示文本, "解锁成功！");
}
