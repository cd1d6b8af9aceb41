// The hero upgrade panel. It works on the hero at 选中的角色::数组下标 (set by a hero card when it opens
// the panel, -1 once the panel is closed) and offers:
//  - level-ups that raise the attack, paid in the currency of the hero's upgrade tier (当前升级): gold at
//    tier 0, one of the six grades of chaos qi at tiers 1 to 6; one at a time or as many as affordable;
//  - attack-speed upgrades, paid with the hero's speed experience or with one wind pill; the interval
//    never goes below 0.2 s;
//  - tier changes, up to the number of tiers unlocked by demon refining (属性加成::已解锁升级层数);
//  - redraws of skill slots two and three for diamonds (slot one is the talent and never changes);
//  - growth training for beast meat or for one potential pill.
// Every frame while a hero is selected the prices and labels are recomputed from the save record; the
// buttons recompute them too before they act, so a press always pays the price of the hero's state at
// that moment, and refresh them after, so the labels and the buttons' enabled state follow at once.
// Its screen is built by game/scenes/升级面板.cpp (`升级面板::构建`).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

struct 基础;
struct 角色;

class shengji : public engine::Component {
public:
    // Labels of the upgrade part.
    engine::Text* 角色名称 = nullptr;            ///< hero name
    engine::Text* 角色等级 = nullptr;            ///< "等级:" + level
    engine::Text* 攻击力 = nullptr;              ///< "攻击力:" + attack
    engine::Text* 攻击速度 = nullptr;            ///< "攻击速度:" + interval (three decimals)
    engine::Text* 攻击力等级 = nullptr;          ///< "攻击力等级:" + attack level
    engine::Text* 攻击速度等级 = nullptr;        ///< "攻击速度等级:" + speed level
    engine::Text* 成长值 = nullptr;              ///< "成长值:" + growth (two decimals)
    engine::Text* 增加的攻击力 = nullptr;        ///< attack gained by the next level-up
    engine::Text* 增加的攻击速度 = nullptr;      ///< interval reduction per speed upgrade
    engine::Text* 升级攻击力所需金币 = nullptr;  ///< price of the next level-up, no decimals
    engine::Text* 升级攻击速度所需金币 = nullptr;  ///< speed experience "have/need"
    // The panel's buttons: each takes input only while its action would go through (see 如实).
    engine::Button* 降档按钮 = nullptr;          ///< tier down ("<")
    engine::Button* 升档按钮 = nullptr;          ///< tier up (">")
    engine::Button* 升级攻击力按钮 = nullptr;    ///< one level-up
    engine::Button* 一键升级按钮 = nullptr;      ///< every affordable level-up
    engine::Button* 升级速度按钮 = nullptr;      ///< speed upgrade with experience
    engine::Button* 疾风丹按钮 = nullptr;        ///< speed upgrade with a wind pill
    engine::Button* 锻炼按钮 = nullptr;          ///< growth training for beast meat
    engine::Button* 潜力丹按钮 = nullptr;        ///< growth training for a potential pill
    std::vector<engine::Image*> 升级图标;        ///< element 0 shows the tier currency's icon
    engine::Text* 升级消耗文本 = nullptr;        ///< name of the tier's currency
    engine::GameObject* 升级 = nullptr;          ///< the panel itself
    engine::RectTransform* canvas = nullptr;     ///< its x is where the panel is shown

    // Labels and dialog of the skill and growth part.
    engine::Text* 技能一名称 = nullptr;          ///< slot one's skill name or "无"
    engine::Text* 技能一描述 = nullptr;          ///< slot one's description or the empty-slot hint
    engine::Text* 技能二名称 = nullptr;
    engine::Text* 技能二描述 = nullptr;
    engine::Text* 技能三名称 = nullptr;
    engine::Text* 技能三描述 = nullptr;
    engine::GameObject* 更换技能 = nullptr;      ///< the skill change confirmation dialog
    engine::Text* 更换消耗的钻石 = nullptr;      ///< the dialog's price line, "-" + price
    engine::Button* 确定更换技能 = nullptr;      ///< the dialog's confirm, bound to queding on start
    engine::Button* 取消更换技能 = nullptr;      ///< the dialog's cancel, bound to quxiao on start
    engine::Text* 需要的兽肉文本 = nullptr;      ///< beast-meat price of a growth increase
    engine::Text* 库存文本 = nullptr;            ///< the player's stocks of what the panel spends (optional)

    // Computed values: those of the last refresh.
    double 升级所需金币 = 0;        ///< price of the next level-up in the tier's currency
    int 攻速升级所需经验 = 0;       ///< speed experience needed for the next speed upgrade
    double 升级增加的攻击力 = 0;    ///< attack gained by the next level-up
    double 升级增加的攻击速度 = 0;  ///< interval taken off by the next speed upgrade (0.2 s floor applied)
    int 更换的技能编号 = 0;         ///< slot being redrawn: 2 or 3 while the dialog is open, else 0
    int 价格 = 0;                   ///< diamond price of the pending draw
    std::int64_t 需要的兽肉 = 0;             ///< beast-meat price of a growth increase

    /// Shortest attack interval a speed upgrade may reach, seconds.
    static constexpr double 最短攻击间隔 = 0.2;
    /// Resource path of the gold icon (tier 0) and of the chaos-qi icon (tiers 1 to 6).
    static constexpr const char* 金币图标 = "UI/UI_Graphic_Resource_Coins";
    static constexpr const char* 混沌之气图标 = "UI/Quest_115";

    /// Sets the icon and currency label for the selected hero's tier and binds the dialog's buttons.
    void Start() override;
    /// Binds the dialog's confirm and cancel to queding and quxiao, once: a scene builder may bind them
    /// before the panel first starts; the start then leaves them as they are.
    void 连接对话框按钮();
    /// The refresh while a hero is selected: prices, labels, the speed buttons' state, the tier icon.
    void Update() override;

    void 攻击力升级按钮();     ///< one level-up, tutorial 1 → 2
    void 一键升级攻击力();     ///< as many level-ups as the currency pays for, attack term frozen
    void 攻击速度升级按钮();   ///< one speed upgrade with experience, tutorial 2 → 3
    void 疾风丹升级按钮();     ///< one speed upgrade with a wind pill
    void 左边();               ///< tier down
    void 右边();               ///< tier up, within the unlocked tiers
    void dianji();             ///< closes the panel
    void 提升一级();           ///< one level-up without payment

    void 更换技能一();         ///< refuses: the talent skill never changes
    void 更换技能二();         ///< opens the dialog for slot two, tutorial 5 → 6
    void 更换技能三();         ///< opens the dialog for slot three
    void queding();            ///< confirms the draw, tutorial 6 → 7
    void quxiao();             ///< cancels the draw
    void 提高成长值();         ///< growth increase for beast meat, tutorial 3 → 4
    void 潜力丹提高成长值();   ///< growth increase for one potential pill

    /// Currency name of tier `档` (0 to 6): "金币", "凡品混沌之气" … "混沌之气".
    static std::string 货币名称(int 档);
    /// Icon tint of tier `档`; tier 0 draws the coin in its own colours (white).
    static engine::Color 图标颜色(int 档);
    /// The stock of tier `档`'s currency in `数据`.
    static double& 货币(基础& 数据, int 档);
    /// nearest(1.06^n) + 100·n + 100: the price of level-up n in any tier before the attack term.
    static double 基础价格(int n);
    /// The tier-0 price with attack term `攻击项`: I − I × reduction, I = base + term.
    static double 金币价格(int n, double 攻击项, double 减少);

private:
    /// Each button of the panel takes input exactly while its action would go through for the hero shown.
    void 如实(const ::角色& 英雄);
    /// The selected hero, or null when none is (or the index is outside the roster).
    ::角色* 选中() const;
    /// Recomputes the prices of `英雄` into the computed fields.
    void 计算价格(const ::角色& 英雄);
    /// Recomputes the prices and rewrites every label for the selected hero (nothing without one).
    void 刷新();
    /// Sets the icon and currency label for tier `档`.
    void 设置图标(int 档);
    /// Growth increase after payment: draw, growth, attack, message.
    void 增加成长值(::角色& 英雄);
    /// Opens the skill dialog for slot `槽` with change count `次数`.
    void 打开更换(int 槽, int 次数);
    /// Closes the skill dialog.
    void 关闭更换();

    int 图标档 = -1;          ///< the tier the icon shows now (-1: not set yet)
    bool 已连接按钮 = false;  ///< the dialog's buttons are bound

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&shengji::角色名称, &shengji::角色等级, &shengji::攻击力, &shengji::攻击速度, &shengji::攻击力等级,
                              &shengji::攻击速度等级, &shengji::成长值, &shengji::增加的攻击力, &shengji::增加的攻击速度,
                              &shengji::升级攻击力所需金币, &shengji::升级攻击速度所需金币, &shengji::降档按钮, &shengji::升档按钮,
                              &shengji::升级攻击力按钮, &shengji::一键升级按钮, &shengji::升级速度按钮, &shengji::疾风丹按钮,
                              &shengji::锻炼按钮, &shengji::潜力丹按钮,
                              &shengji::升级图标, &shengji::升级消耗文本, &shengji::升级, &shengji::canvas, &shengji::技能一名称,
                              &shengji::技能一描述, &shengji::技能二名称, &shengji::技能二描述, &shengji::技能三名称, &shengji::技能三描述,
                              &shengji::更换技能, &shengji::更换消耗的钻石, &shengji::确定更换技能, &shengji::取消更换技能,
                              &shengji::需要的兽肉文本, &shengji::库存文本> 控件字段{};
};
