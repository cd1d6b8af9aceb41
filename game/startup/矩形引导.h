// The rectangular highlight, which also runs the tutorial. Every frame, by the save's step 新手教程:
//   0  hint "欢迎进入游戏…", hole over `button` (the first hero card); the overlay moves into view
//   1  "点击升级攻击力按钮…", `button1`; the hero page's scroll bar 滑动条 is pushed back to 1
//   2  "点击升级攻击速度按钮…", `button2`        3  "点击锻炼按钮…", `button3`
//   4  "上滑可以看到技能…", `button4`; once the bar is below 0.55 the step becomes 5 in the same frame
//   5  "点击更换技能按钮…", `button5`           6  the same text, `button6`
//   7  "点击BOSS…", `button7`                  8  "恭喜你完成…", hole unchanged, 关闭按钮 shown
//   9 and above: nothing.
// The other advances are made by the controls themselves (hero card, upgrade buttons, skill change,
// boss); `点击关闭` makes the last one. A hole over a target is placed every frame, so it follows the
// control when it moves or scrolls, and taps pass only inside the target's rectangle.
//
// Reaching the target: the targets of steps 1 to 6 lie in the hero's upgrade panel and that of step 6
// in its skill change dialog, and the boss of step 7 lies under the open panel. While the step's target
// cannot be reached (its panel or dialog closed, after a restart for example, or the panel still over
// the boss) the hole sits over the control that leads there: the first hero card, the second skill
// slot, or the panel's close button. The hint stays that of the step.
//
// Notices over every page (a boss's rewards, the offline reward) lie below the overlay; while one of
// `让路` is on screen the overlay steps out of view, so the player can read and close it, and comes
// back after. At steps 0 to 8 the overlay is otherwise kept in view (a step resumed from the save brings
// it in as step 0 does); at step 9 or more the overlay `新手引导界面` is hidden on Start.
#pragma once

#include <vector>

#include "game/startup/引导的类.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class Scrollbar;
}  // namespace engine

class 矩形引导 : public 引导的类 {
public:
    engine::Scrollbar* 滑动条 = nullptr;          ///< the hero upgrade panel's scroll bar (1 at the top)
    float widht = 0;                              ///< half width of the hole, canvas units
    float heightl = 0;                            ///< half height of the hole
    engine::GameObject* 关闭按钮 = nullptr;       ///< shown at step 8
    engine::GameObject* 新手引导界面 = nullptr;   ///< the overlay, hidden when the tutorial closes
    engine::GameObject* 升级面板 = nullptr;       ///< the panel that holds the targets of steps 1 to 6
    engine::GameObject* 更换对话框 = nullptr;     ///< the dialog that holds the target of step 6
    engine::RectTransform* 关闭升级面板 = nullptr;  ///< the panel's close button (the way to the boss)
    std::vector<engine::GameObject*> 让路;        ///< dialogs the overlay steps aside for while they are on screen

    void Start() override;
    void Update() override;
    void Guide(engine::RectTransform* canvass, engine::RectTransform* target) override;

    /// The close button: moves the overlay out of view, sets the step to 9, hides the overlay.
    void 点击关闭();

    /// The hint text of a step 0 to 8 (empty for any other).
    static const char* 提示文本(int 步);
    /// The target of a step 0 to 7 as the table gives it (null for any other).
    engine::RectTransform* 步骤目标(int 步) const;
    /// Where the hole goes at that step now: the step's target, or the control that leads to it.
    engine::RectTransform* 当前目标(int 步) const;

private:
    bool 有对话框() const;
    void 移到(float 偏移x);
    void 摆放提示();

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&矩形引导::滑动条, &矩形引导::关闭按钮, &矩形引导::新手引导界面, &矩形引导::升级面板, &矩形引导::更换对话框, &矩形引导::关闭升级面板,
                              &矩形引导::让路> 控件字段{};
};
