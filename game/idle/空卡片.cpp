/*
 * Polls the roster size each fixed step and restyles the card only when its emptiness flips.
 */
#include "game/idle/空卡片.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/state/全局数据.h"

void 空卡片::FixedUpdate() {
    const int 空 = 位置 < 0 || static_cast<std::size_t>(位置) >= 全局数据::数据.角色.size() ? 1 : 0;
    if (空 == 状态) return;
    状态 = 空;
    if (底) 底->setColor(空 ? 空色 : 有人色);
    if (按钮) 按钮->SetActive(!空);
    if (空位) 空位->SetActive(空);
}
