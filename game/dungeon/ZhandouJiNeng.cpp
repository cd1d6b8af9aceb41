#include "game/dungeon/ZhandouJiNeng.h"

#include "engine/ui/Text.h"
#include "game/dungeon/副本角色.h"

void ZhandouJiNeng::载入技能预制体() {
    const auto* 目录 = 梦境技能目录(技能类型);
    if (!目录 || 技能下标 < 0 || static_cast<std::size_t>(技能下标) >= 目录->size()) return;
    const auto& 技能 = (*目录)[static_cast<std::size_t>(技能下标)];
    if (技能名文本) 技能名文本->setText(技能.技能名称);
    if (技能说明文本) 技能说明文本->setText(技能.技能描述);
}

void ZhandouJiNeng::选择技能() {}
