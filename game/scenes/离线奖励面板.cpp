/*
 * Lays out a dialog of captioned value rows and wires two components to it. 离线奖励 sits on the panel
 * and receives the labels it writes, while 获取时间 receives the panel itself. The panel is switched
 * off once its contents are in place, and the caller gets the time component back.
 */
#include "game/scenes/离线奖励面板.h"

#include <array>

#include "engine/core/Scene.h"
#include "game/scenes/控件.h"
#include "game/time/获取时间.h"
#include "game/time/离线奖励.h"

namespace 离线奖励面板 {

namespace {

/// What each of the seven values is, in the order the time component passes them.
constexpr std::array<const char*, 7> 数值名 = {"伤害", "凡品混沌之气", "灵品混沌之气", "圣品混沌之气",
                                              "仙品混沌之气", "神品混沌之气", "混沌之气"};
// Matched to 数值名 by index, so both arrays must keep the same order.
constexpr std::array<const char*, 7> 标题 = {"对BOSS造成伤害：", "凡品混沌之气：", "灵品混沌之气：", "圣品混沌之气：",
                                             "仙品混沌之气：", "神品混沌之气：", "混沌之气："};

constexpr float 宽 = 900;
constexpr float 高 = 1180;

}  // namespace

获取时间& 构建(engine::Scene& scene, engine::GameObject& canvas) {
    auto& panel = 控件::色块(canvas, "离线奖励", {-10000, 0, 0}, {宽, 高}, 主题::色::对话框).gameObject();
    控件::浮层(panel, 主题::层::对话框);
    auto& 显示 = panel.AddComponent<离线奖励>();
    控件::接(显示, &离线奖励::canvas, &canvas.transform());
    控件::标签(panel, "标题", {0, 高 / 2 - 80, 0}, {宽 - 100, 90}, "离线奖励",
               {.字号 = 主题::字号::标题, .颜色 = 主题::色::标题金});
    控件::标签们(panel, 显示, {
        {"离线时间文本", {0, 330, 0}, {宽 - 100, 160}, {.字号 = 主题::字号::中}, &离线奖励::离线时间文本},
    });
    std::array<engine::Text*, 7> 数值{};
    for (std::size_t i = 0; i < 数值名.size(); ++i) {
        // The seventh row lands at 170 - 6 * 95 = -400, just clear of the close button centred at
        // -500.
        const float y = 170 - static_cast<float>(i) * 95;
        数值[i] = &控件::数值行(panel, 数值名[i], {40, y, 0}, {400, 80}, 标题[i]);
    }
    控件::接(显示, &离线奖励::离线数据文本, 数值);
    控件::按钮们(panel, 显示, {
        {"关闭按钮", {0, -高 / 2 + 90, 0}, {300, 100}, "关闭", {.底色 = 主题::色::关闭}, &离线奖励::关闭按钮},
    });
    panel.SetActive(false);

    // A separate object keeps this component active while the panel is switched off.
    auto& 时间 = scene.createObject("获取时间").AddComponent<获取时间>();
    控件::接(时间, &获取时间::离线奖励面板, &panel);
    return 时间;
}

}  // namespace 离线奖励面板
