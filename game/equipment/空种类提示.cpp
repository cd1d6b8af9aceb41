#include "game/equipment/空种类提示.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/equipment/zhuangbei.h"
#include "game/state/装备.h"

std::string 空种类提示::说明(const std::string& 种类, std::size_t 件数) {
    return 件数 == 0 && !种类.empty() ? "暂无" + 种类 + "，开启宝箱获得装备" : "";
}

void 空种类提示::Update() {
    if (!卡片 || !文本) return;
    const auto* 物品 = zhuangbei::装备列表(卡片->装备的类型);
    const std::size_t 件数 = 物品 ? 物品->size() : 0;
    文本->setText(说明(卡片->装备的类型, 件数));
    if (数量) 数量->setText(std::to_string(件数) + "/" + std::to_string(zhuangbei::装备上限));
    if (列表) {
        列表->alpha = 件数 > 0 ? 1.0f : 0.0f;
        列表->blocksRaycasts = 件数 > 0;
    }
}
