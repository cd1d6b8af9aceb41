#include "game/dungeon/ChaKan.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/dungeon/ChaKanAssts.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/梦境宝物.h"
#include "game/state/数值格式.h"

void ChaKan::Awake() { instance = this; }

void ChaKan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ChaKan::清空() {
    if (滑动条) 滑动条->setValue(1);
    for (engine::GameObject* 行 : 显示的预制体) 行->Destroy();
    显示的预制体.clear();
}

void ChaKan::加行(const std::string& 名称, const std::string& 描述, const std::string& 等级) {
    if (!技能预制体 || !父物体) return;
    const int r = static_cast<int>(显示的预制体.size());
    engine::GameObject& 行 = gameObject().scene().instantiate(技能预制体, 父物体, "行" + 数值格式::通用(r));
    显示的预制体.push_back(&行);
    // The texts must be set before the row's Start, which copies them into the labels a single
    // time.
    if (ChaKanAssts* 行内容 = 行.GetComponent<ChaKanAssts>()) {
        行内容->技能名称 = 名称;
        行内容->技能描述 = 描述;
        行内容->技能等级 = 等级;
    }
    // r was taken before this row was recorded, so row 0 sits on the anchor and, at scale 1, row 2
    // sits 320 below it.
    const engine::Vector3 起点 = 起始位置 ? 起始位置->position() : 父物体->transform().position();
    行.transform().setPosition({起点.x, 起点.y - (行距 / FuBen::高度缩放()) * static_cast<float>(r), 0});
}

void ChaKan::标明(const char* 名称) {
    if (标题文本) 标题文本->setText(名称);
    if (!空列表文本) return;
    空列表文本->setText(std::string("暂无") + 名称);
    空列表文本->gameObject().SetActive(显示的预制体.empty());
}

void ChaKan::读取角色技能() {
    清空();
    const FuBen* 副本 = FuBen::Instance();
    if (!副本) return 标明("技能");
    for (int 类型 = 1; 类型 <= 4; ++类型) {
        const auto& 目录 = *梦境技能目录(类型);
        for (const auto& [编号, 等级] : *副本->角色.技能表(类型)) {
            const auto& 技能 = 目录.at(static_cast<std::size_t>(编号));
            加行(技能.技能名称, 技能.技能描述, "LV" + 数值格式::通用(等级));
        }
    }
    标明("技能");
}

void ChaKan::读取角色宝物() {
    清空();
    const FuBen* 副本 = FuBen::Instance();
    if (!副本) return 标明("宝物");
    for (int 位置 : *副本->角色.宝物) {
        const auto& 宝物 = 梦境宝物::宝物.at(static_cast<std::size_t>(位置));
        加行(宝物.宝物名称, 宝物.宝物描述, "");
    }
    标明("宝物");
}

void ChaKan::退出() {
    清空();
    // Each call moves x on by another 10000, so showing the viewer again needs an absolute
    // position, as FuBen::打开查看 sets.
    auto p = transform().position();
    transform().setPosition({p.x + 10000, p.y, 0});
    gameObject().SetActive(false);
}
