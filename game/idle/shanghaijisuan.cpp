#include "game/idle/shanghaijisuan.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/idle/zhandou.h"
#include "game/state/数值格式.h"

void shanghaijisuan::Start() { 时间 = 0; }

void shanghaijisuan::FixedUpdate() {
    if (时间 >= 1)
        时间 = 0;
    else
        时间 += 0.02f;
    刷新伤害();
}

void shanghaijisuan::刷新伤害() {
    zhandou* 战斗 = zhandou::Instance();
    if (!战斗) return;
    排序(战斗->伤害计算);
    if (战斗->伤害计算.empty() || !伤害文本) return;
    // One line per entry, formatted again only when its name or damage changed; an unchanged tally
    // costs one comparison per entry.
    const auto& 列表 = 战斗->伤害计算;
    bool 变了 = 行_.size() != 列表.size();
    行_.resize(列表.size());
    for (std::size_t i = 0; i < 列表.size(); ++i) {
        if (行_[i].值.变了(列表[i].名字, 列表[i].伤害)) {
            行_[i].文本 = 列表行(列表[i]);
            变了 = true;
        }
    }
    if (!变了) return;
    std::string 文本;
    for (const auto& 一行 : 行_) 文本 += 一行.文本;
    伤害文本->setText(文本);
}

void shanghaijisuan::显示面板() {
    if (!伤害显示) return;
    伤害显示->SetActive(true);
    if (中心位置) {
        auto p = 伤害显示->transform().position();
        const auto c = 中心位置->position();
        p.x = c.x;
        p.y = c.y;
        伤害显示->transform().setPosition(p);
    }
}

void shanghaijisuan::隐藏面板() {
    if (!伤害显示) return;
    伤害显示->SetActive(false);
    if (中心位置) {
        auto p = 伤害显示->transform().position();
        const auto c = 中心位置->position();
        p.x = c.x - 3000;
        p.y = c.y;
        伤害显示->transform().setPosition(p);
    }
}

/// Not a stable sort: an entry passed over by a greater one can move behind an equal one. Equal entries
/// are never swapped with each other directly.
void shanghaijisuan::排序(std::vector<::伤害计算>& 列表) {
    for (std::size_t i = 0; i < 列表.size(); ++i)
        for (std::size_t j = i + 1; j < 列表.size(); ++j)
            if (列表[j].伤害 > 列表[i].伤害) std::swap(列表[i], 列表[j]);
}

std::string shanghaijisuan::列表文本(const std::vector<::伤害计算>& 列表) {
    std::string 文本;
    for (const auto& 条目 : 列表) 文本 += 列表行(条目);
    return 文本;
}

std::string shanghaijisuan::列表行(const ::伤害计算& 条目) {
    return 条目.名字 + "造成了:" + 数值格式::显示(条目.伤害) + "伤害\n";
}
