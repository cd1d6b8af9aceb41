#include "game/heroes/chushouyongbing.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/idle/zhandou.h"
#include "game/state/写文字.h"
#include "game/state/封顶.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"

namespace {

bool 在名册中(int 下标) {
    return 下标 >= 0 && static_cast<std::size_t>(下标) < 全局数据::数据.角色.size();
}

void 设置输入(engine::CanvasGroup* 组, bool 可用) {
    if (!组) return;
    组->interactable = 可用;
    组->blocksRaycasts = 可用;
}

}  // namespace

void chushouyongbing::Awake() {
    instance = this;
    if (确定出售) 确定出售->onClick.AddListener([this] { quedingchushou(); });
    if (取消出售) 取消出售->onClick.AddListener([this] { quxiaochushou(); });
}

void chushouyongbing::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void chushouyongbing::Update() {
    const 基础& 数据 = 全局数据::数据;
    if (!材料所示_.变了(数据.兽肉, 数据.潜力丹, 数据.疾风丹)) return;
    写(兽肉, 数值格式::显示(数据.兽肉));
    写(潜力丹, 数值格式::显示(数据.潜力丹));
    写(疾风丹, 数值格式::显示(数据.疾风丹));
}

/// A position outside the roster would name no hero to price; it is refused with the same message a
/// confirmation without a pending sale gives, and opens nothing.
void chushouyongbing::出售(int 角色下标) {
    if (!在名册中(角色下标)) {
        TXTwenben::提示("出售失败，出错代码" + 数值格式::通用(角色下标), 3);
        return;
    }
    设置输入(角色总览, false);
    if (出售界面) 出售界面->SetActive(true);
    const ::角色& 英雄 = 全局数据::数据.角色[static_cast<std::size_t>(角色下标)];
    写(技能秘典, "+" + 数值格式::显示(退款(英雄.成长值)));
    写(英雄名称, 英雄.名字 + "（成长值 " + 数值格式::格式化(英雄.成长值, "#0.00") + "）");
    角色 = 角色下标;
}

/// Without a pending sale the dialog stays as it is. A pending position that no longer names a hero
/// (the roster shrank while the dialog was open) is refused the same way but closes the dialog, so it
/// can never sell whichever hero later takes that place.
void chushouyongbing::quedingchushou() {
    if (角色 < 0) {
        TXTwenben::提示("出售失败，出错代码" + 数值格式::通用(角色), 3);
        return;
    }
    基础& 数据 = 全局数据::数据;
    if (!在名册中(角色)) {
        TXTwenben::提示("出售失败，出错代码" + 数值格式::通用(角色), 3);
        关闭();
        return;
    }
    const auto 位置 = static_cast<std::size_t>(角色);
    const ::角色& 英雄 = 数据.角色[位置];
    if (zhandou* 战斗 = zhandou::Instance()) {
        auto& 统计 = 战斗->伤害计算;
        auto 项 = std::find_if(统计.begin(), 统计.end(), [&](const ::伤害计算& e) { return e.名字 == 英雄.名字; });
        if (项 != 统计.end()) 统计.erase(项);
    }
    封顶::加(数据.兽肉, 退款(英雄.成长值));
    数据.角色.erase(数据.角色.begin() + static_cast<std::ptrdiff_t>(位置));
    TXTwenben::提示("出售成功", 1);
    关闭();
}

void chushouyongbing::quxiaochushou() { 关闭(); }

int chushouyongbing::退款(double 成长值) {
    if (成长值 < 1) return 1;
    return 封顶::整数(数值格式::取整(成长值 / 10));
}

void chushouyongbing::关闭() {
    设置输入(角色总览, true);
    角色 = -1;
    if (出售界面) 出售界面->SetActive(false);
}
