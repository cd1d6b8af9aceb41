#include "game/dungeon/ZhandouJiNeng.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/ZhanDou.h"
#include "game/dungeon/副本角色.h"
#include "game/state/数值格式.h"

namespace {

/// The catalogue entry of kind `类型` at `下标`, nullptr for a kind outside 1 to 4 or an index outside it.
const 梦境副本技能类型* 条目(int 类型, int 下标) {
    const auto* 目录 = 梦境技能目录(类型);
    if (!目录 || 下标 < 0 || static_cast<std::size_t>(下标) >= 目录->size()) return nullptr;
    return &(*目录)[static_cast<std::size_t>(下标)];
}

}  // namespace

void ZhandouJiNeng::载入技能预制体() {
    const auto* 技能 = 条目(技能类型, 技能下标);
    if (!技能) return;
    if (技能名文本) 技能名文本->setText(技能->技能名称);
    if (技能说明文本) 技能说明文本->setText(技能->技能描述);
}

/// Takes the card while choices remain: the run fighter gains the skill (or a level of it), the shared
/// choice count drops, and the card stays taken. A card of an unknown kind still uses up a choice.
void ZhandouJiNeng::选择技能() {
    ZhanDou* 战斗 = ZhanDou::Instance();
    if (是否选择 || !战斗 || 战斗->技能的选择次数 <= 0) return;
    FuBen* 副本 = FuBen::Instance();
    if (const auto* 技能 = 条目(技能类型, 技能下标); 技能 && 副本)
        if (副本技能表* 表 = 副本->角色.技能表(技能类型)) 表->提升(技能->技能编号);
    战斗->技能的选择次数 -= 1;
    if (战斗->技能选择次数) 战斗->技能选择次数->setText("可选择次数" + 数值格式::通用(战斗->技能的选择次数));
    是否选择 = true;
    if (选择按钮) 选择按钮->interactable = false;
}
