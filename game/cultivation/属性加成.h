// The spirit-bonus screen. It owns the global bonus totals in 全局属性加成: every 0.3 s, from the moment
// it starts for as long as it lives, it recomputes them from the equipment totals and the spirit levels
// (灵魂加成数组) and rewrites the totals panel; on the same beat it rewrites the refining panel. The
// refining panel sells five permanent upgrades for essence (精魄): four bonus levels, and the unlock of
// one more hero upgrade tier (the chaos-qi tiers of the hero upgrade panel).
//
// Refused purchases change nothing and write their message into the panel's own result line; the only
// prompt-line message is the one of the locked panel. When the component goes, the totals return to 0,
// so a new start sees zero totals until its first computation, as the first start did.
// Its screen is built by game/scenes/灵气界面.cpp (`灵气界面::构建`).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class 属性加成 : public engine::Component {
public:
    engine::RectTransform* canvas = nullptr;  ///< where the panels stand while shown

    // Refining panel labels.
    engine::Text* 伤害加成文本 = nullptr;      ///< damage bonus level
    engine::Text* 金币加成文本 = nullptr;      ///< gold gain level
    engine::Text* 灵气获得加成文本 = nullptr;  ///< spirit gain level
    engine::Text* 金币消耗减少文本 = nullptr;  ///< gold cost reduction level
    engine::Text* 解锁升级英雄文本 = nullptr;  ///< next tier unlock and its price
    engine::Text* 精魄数量文本 = nullptr;      ///< essence held
    engine::Text* 升级提示文本 = nullptr;      ///< result of the last purchase

    // Totals panel labels.
    engine::Text* buff攻击力文本 = nullptr;
    engine::Text* buff伤害加成文本 = nullptr;
    engine::Text* buff攻击伤害加成文本 = nullptr;
    engine::Text* buff点击伤害加成文本 = nullptr;
    engine::Text* buff攻击速度加成文本 = nullptr;
    engine::Text* buff金币获得加成文本 = nullptr;
    engine::Text* buff灵气获得加成文本 = nullptr;
    engine::Text* buff金币消耗减少文本 = nullptr;

    engine::GameObject* 加成面板 = nullptr;  ///< totals panel
    engine::GameObject* 炼妖面板 = nullptr;  ///< refining panel

    /// Highest level of the gold cost reduction (1 % each).
    static constexpr int 金币消耗减少上限 = 90;
    /// Number of hero upgrade tiers that can be unlocked.
    static constexpr int 升级层数上限 = 6;
    /// The prompt-line message of the locked refining panel.
    static constexpr const char* 未解锁提示 = "炼妖暂未解锁,通过15关解锁炼妖.";

    /// The number of unlocked hero upgrade tiers (灵魂加成数组[4] of the live record; 0 when the record
    /// lacks the entry). The hero upgrade panel may go up to this tier.
    static int 已解锁升级层数();
    /// Whether each refining purchase would go through now (its button is dimmed while it would not): a
    /// bonus level (`封顶` for the gold cost reduction, capped at 90), an upgrade tier.
    static bool 能买加成(bool 封顶);
    static bool 能解锁升级英雄();
    /// Essence price of the unlock that follows `已解锁层数` unlocked tiers: 10 × n + 10.
    static int 解锁价格(int 已解锁层数);
    /// The refining panel's unlock line for `已解锁层数` unlocked tiers ("已满级" at 6 and above).
    static std::string 解锁文本(int 已解锁层数);

    void Start() override;
    void OnDestroy() override;

    /// Recomputes the eight totals and writes the totals labels.
    void 属性计算();
    /// Rewrites the refining panel's labels.
    void 文本刷新();

    /// Opens the refining panel, or says on the prompt line that it is still locked.
    void 显示按钮();
    /// Clears the result line and parks the refining panel 6000 units right of the canvas.
    void 关闭按钮();
    /// Opens the totals panel.
    void 加成面板载入();
    /// Parks the totals panel 10000 units right of the canvas.
    void 加成面板退出();

    void 伤害加成升级();      ///< damage bonus +5 % for 1 essence
    void 金币加成升级();      ///< gold gain +5 % for 1 essence
    void 灵气获得加成升级();  ///< spirit gain +5 % for 1 essence
    void 金币消耗减少升级();  ///< gold cost reduction +1 % for 1 essence, up to 90 levels
    void 解锁升级英雄();      ///< one more hero upgrade tier for 10 × n + 10 essence

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&属性加成::canvas, &属性加成::伤害加成文本, &属性加成::金币加成文本, &属性加成::灵气获得加成文本, &属性加成::金币消耗减少文本,
                              &属性加成::解锁升级英雄文本, &属性加成::精魄数量文本, &属性加成::升级提示文本, &属性加成::buff攻击力文本, &属性加成::buff伤害加成文本,
                              &属性加成::buff攻击伤害加成文本, &属性加成::buff点击伤害加成文本, &属性加成::buff攻击速度加成文本, &属性加成::buff金币获得加成文本,
                              &属性加成::buff灵气获得加成文本, &属性加成::buff金币消耗减少文本, &属性加成::加成面板, &属性加成::炼妖面板> 控件字段{};
};
