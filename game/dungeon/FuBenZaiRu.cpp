/*
 * Lists the roster as hero cards and starts a dungeon run for a chosen hero. 载入页面 rebuilds the
 * cards whenever it opens the page, and 创建预制体 gives each card its roster index. 载入副本 takes such an
 * index, spends one of the hero's entries, prepares the map and the run through Yuan and FuBen,
 * and closes the page.
 */
#include "game/dungeon/FuBenZaiRu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Scrollbar.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/XieRuShuJu.h"
#include "game/dungeon/Yuan.h"
#include "game/state/全局数据.h"

void FuBenZaiRu::Awake() { instance = this; }

void FuBenZaiRu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FuBenZaiRu::载入页面() {
    if (滑动条) 滑动条->setValue(1);
    for (engine::GameObject* 卡 : 预制体数组) 卡->Destroy();
    预制体数组.clear();
    gameObject().SetActive(true);
    if (Canvas) transform().setPosition(Canvas->position());
    创建预制体();
}

void FuBenZaiRu::创建预制体() {
    if (!载入英雄预制体 || !坐标标识) return;
    const engine::Vector3 起点 = 坐标标识->position();
    const auto n = 全局数据::数据.角色.size();
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject& 卡 = gameObject().scene().instantiate(载入英雄预制体, &坐标标识->gameObject(),
                                                                  "英雄卡" + std::to_string(i));
        // Card 0 sits on the marker and, at scale 1, card 2 sits two spacings below it.
        卡.transform().setPosition({起点.x, 起点.y - (卡片间距 / FuBen::高度缩放()) * static_cast<float>(i), 0});
        // The index stands for this hero only while the roster order is unchanged.
        if (auto* 卡片 = 卡.GetComponent<XieRuShuJu>()) 卡片->角色下标 = static_cast<int>(i);
        预制体数组.push_back(&卡);
    }
}

void FuBenZaiRu::关闭页面() {
    const engine::Vector3 c = Canvas ? Canvas->position() : transform().position();
    transform().setPosition({c.x + 10000, c.y, 0});
    gameObject().SetActive(false);
}

void FuBenZaiRu::载入副本(int 角色下标) {
    if (梦境副本) 梦境副本->gameObject().SetActive(true);
    auto& 名单 = 全局数据::数据.角色;
    // An index outside the roster returns before any entry is spent.
    if (角色下标 < 0 || static_cast<std::size_t>(角色下标) >= 名单.size()) return;
    ::角色& 英雄 = 名单[static_cast<std::size_t>(角色下标)];
    // With one entry left the run starts and the count drops to 0; the next attempt stops here.
    if (英雄.副本进入次数 <= 0) return;
    英雄.副本进入次数 -= 1;
    FuBen* 副本 = FuBen::Instance();
    if (送宝物) {
        送宝物->gameObject().SetActive(true);
        const engine::Vector3 c = 副本 && 副本->Canvas ? 副本->Canvas->position() : engine::Vector3{};
        送宝物->setPosition({c.x, c.y + 400 / FuBen::高度缩放(), 0});
    }
    if (Yuan* 地图 = Yuan::Instance()) 地图->初始化();
    if (副本) {
        副本->梦境副本初始化();
        副本->角色数据初始化(角色下标);
    }
    关闭页面();
}

void FuBenZaiRu::返回主界面() {
    // The page is only reachable from the main screen, so no run is open behind it.
    关闭页面();
    if (梦境副本) 梦境副本->gameObject().SetActive(false);
}
