/*
 * Polls the save's unlock flag and redraws lock, badge and caption after a change or first visit.
 */
#include "game/shell/功能锁.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/state/全局数据.h"

void 功能锁::Start() {
    // Seeded here so a feature already open at start gets no badge.
    开放了_ = 开放 && 全局数据::数据.*开放;
    刷新();
}

void 功能锁::FixedUpdate() {
    if (!开放) return;
    const bool 开 = 全局数据::数据.*开放;
    if (开 != 开放了_) {
        新_ = 开;  // opened during play: new until visited; locked again (a new save): no badge
        开放了_ = 开;
        已刷新_ = false;
    }
    // Runs before the refresh, so a feature opening under its selected tab never flashes the
    // badge.
    if (新_ && 页签 && 页签->isOn()) 访问();
    if (!已刷新_) 刷新();
}

void 功能锁::访问() {
    if (!开放了_ || !新_) return;
    新_ = false;
    刷新();
}

void 功能锁::刷新() {
    if (锁图标) 锁图标->SetActive(!开放了_);
    if (新标记) 新标记->SetActive(新_);
    if (文字) 文字->setColor(开放了_ ? 开放色 : 锁定色);
    已刷新_ = true;
}
