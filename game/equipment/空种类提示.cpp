/*
 * Update counts the items of the card's kind, and 说明 turns that count into the label's text.
 */
#include "game/equipment/空种类提示.h"

#include "engine/ui/Text.h"
#include "game/equipment/zhuangbei.h"
#include "game/state/装备.h"

std::string 空种类提示::说明(const std::string& 种类, std::size_t 件数) {
    return 件数 == 0 && !种类.empty() ? "暂无" + 种类 + "，开启宝箱获得装备" : "";
}

void 空种类提示::Update() {
    if (!卡片 || !文本) return;
    const auto* 列表 = zhuangbei::装备列表(卡片->装备的类型);
    // A null list counts as 0 items.
    文本->setText(说明(卡片->装备的类型, 列表 ? 列表->size() : 0));
}
