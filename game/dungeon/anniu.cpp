#include "game/dungeon/anniu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/ShanDian.h"
#include "game/dungeon/SuiJi.h"
#include "game/dungeon/XiuXI.h"
#include "game/dungeon/Yuan.h"
#include "game/dungeon/ZhanDou.h"
#include "game/state/主题.h"

void anniu::设为可点(engine::GameObject* 节点, bool 是否) {
    if (!节点) return;
    if (auto* b = 节点->GetComponent<engine::Button>()) b->interactable = 是否;
    const anniu* a = 节点->GetComponent<anniu>();
    const bool 走过 = a && a->已走过;
    namespace 色 = 主题::色;
    if (auto* 底 = 节点->GetComponent<engine::Image>()) 底->setColor(是否 ? 色::节点可选 : 走过 ? 色::节点走过 : 色::节点锁定);
    if (!节点->children().empty())
        if (auto* 图 = 节点->children().front()->GetComponent<engine::Image>())
            图->setColor(是否 || 走过 ? 色::节点图标 : 色::节点图标暗);
    if (engine::GameObject* 名称 = 节点->find("名称"))
        if (auto* t = 名称->GetComponent<engine::Text>()) t->setColor(是否 ? 色::节点文字可选 : 色::节点文字);
}

void anniu::点击() {
    FuBen* 副本 = FuBen::Instance();
    if (!副本 || 副本->事件触发中) return;
    副本->事件触发中 = true;
    已走过 = true;
    副本->小关卡数 += 1;
    副本->总关卡数 += 1;

    // Open the page first so that its component is awake, then start the event.
    auto 打开 = [&](engine::GameObject* 页面) {
        if (!页面) return;
        页面->SetActive(true);
        if (副本->Canvas) 页面->transform().setPosition(副本->Canvas->position());
    };
    if (触发事件 == "休息事件") {
        打开(副本->休息事件);
        if (XiuXI* 休息 = XiuXI::Instance()) 休息->按钮禁用(true);
    } else if (触发事件 == "随机事件") {
        打开(副本->随机事件);
        if (SuiJi* 随机 = SuiJi::Instance()) 随机->随机事件初始化();
    } else if (触发事件 == "喽啰事件" || 触发事件 == "boss事件") {
        打开(副本->战斗事件);
        if (ZhanDou* 战斗 = ZhanDou::Instance()) 战斗->角色属性初始化(触发事件 == "喽啰事件" ? ZhanDou::敌人种类::喽啰 : ZhanDou::敌人种类::BOSS);
    } else if (触发事件 == "商店事件") {
        打开(副本->商店事件);
        if (ShanDian* 商店 = ShanDian::Instance()) {
            商店->商店商品载入();
            商店->商店神秘大礼包载入();
            商店->技能文本刷新();
        }
    }

    if (Yuan* 地图 = Yuan::Instance()) {
        const auto 层 = static_cast<std::size_t>(标识[0]);
        if (层 < 地图->事件.size())
            for (engine::GameObject* 节点 : 地图->事件[层].事件) 设为可点(节点, false);
    }
    for (engine::GameObject* 节点 : 下个点亮) 设为可点(节点, true);
}
