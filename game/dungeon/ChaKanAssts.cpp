/*
 * Writes the labels once, so strings changed after the start stay unseen.
 */
#include "game/dungeon/ChaKanAssts.h"

#include "engine/ui/Text.h"

void ChaKanAssts::Start() {
    if (技能名称文本) 技能名称文本->setText(技能名称);
    if (技能描述文本) 技能描述文本->setText(技能描述);
    if (技能等级文本) 技能等级文本->setText(技能等级);
}
