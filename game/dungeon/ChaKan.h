// The dungeon viewer: lists the run fighter's skills (with their levels) or its treasures, one row
// each, as they stand when it opens; rows are not refreshed while it is open. Its title names what it
// lists ("技能" or "宝物"); an empty list says "暂无技能" or "暂无宝物".
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class RectTransform;
class Scrollbar;
class Text;
}  // namespace engine

class ChaKan : public engine::Component {
public:
    engine::Template 技能预制体;                ///< one row with a ChaKanAssts component
    engine::GameObject* 父物体 = nullptr;       ///< parent of the rows
    engine::RectTransform* 起始位置 = nullptr;  ///< anchor of the first row
    bool 是否载入 = false;                      ///< read by no rule
    std::vector<engine::GameObject*> 显示的预制体;
    engine::Scrollbar* 滑动条 = nullptr;
    engine::Text* 标题文本 = nullptr;    ///< "技能" or "宝物", as it lists
    engine::Text* 空列表文本 = nullptr;  ///< shown over an empty list: "暂无技能" or "暂无宝物"

    static ChaKan* Instance() { return instance; }
    void Awake() override;
    void OnDestroy() override;

    /// Rows for the per-second, defence, attack and passive skills, each kind in the order gained.
    void 读取角色技能();
    /// One row per owned treasure, in the order gained.
    void 读取角色宝物();
    /// Clears the rows and hides the viewer.
    void 退出();

    static constexpr float 行距 = 160;  ///< reference units between rows

private:
    void 清空();
    void 加行(const std::string& 名称, const std::string& 描述, const std::string& 等级);
    /// Writes the title, and the empty-list line when no row was added.
    void 标明(const char* 名称);
    static inline ChaKan* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&ChaKan::父物体, &ChaKan::起始位置, &ChaKan::滑动条, &ChaKan::技能预制体, &ChaKan::标题文本,
                              &ChaKan::空列表文本> 控件字段{};
};
