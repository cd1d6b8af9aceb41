#include "game/scenes/新手引导.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ScrollRect.h"
#include "game/heroes/shengji.h"
#include "game/state/主题.h"
#include "game/scenes/升级面板.h"
#include "game/scenes/控件.h"
#include "game/startup/引导材质.h"
#include "game/startup/矩形引导.h"

// The overlay covers the whole canvas (1080 × 2340); the hint follows the hole (above it when the hole
// is in the lower half, else below), the close button sits in the middle of the lower half.
namespace 新手引导 {

namespace {

/// Step 4 asks the player to drag the skills into view: its hole is the lower part of the upgrade
/// panel's scroll view, where a drag upwards starts (an empty rectangle on the view, above its content).
engine::RectTransform* 上滑区域(const 升级面板::面板& 升级) {
    engine::GameObject& 视图 = 升级.滚动->gameObject();
    const engine::Vector2 视 = 视图.transform().size;
    const float 高 = 视.y * 0.4f;
    return &控件::矩形(视图, "上滑区域", {0, -视.y / 2 + 高 / 2, 0}, {视.x, 高}).transform();
}

}  // namespace

矩形引导& 构建(engine::GameObject& canvas, engine::GameObject& 容器, const 目标& 目标) {
    namespace 色 = 主题::色;
    auto& 界面图 = 控件::色块(容器, "新手引导界面", {2000, 0, 0}, canvas.transform().size, 色::引导遮罩);
    界面图.material = std::make_shared<引导材质>();
    engine::GameObject& 界面 = 界面图.gameObject();
    界面.AddComponent<engine::Layer>().order = 主题::层::引导;

    auto& 引导 = 界面.AddComponent<矩形引导>();
    控件::接(引导, &引导的类::canvas, &canvas.transform());
    控件::接(引导, &矩形引导::新手引导界面, &界面);
    // The hint on a dark plate like the prompt line's, so it reads over whatever lies under the darkness.
    auto& 提示 = 控件::标签(界面, "提示内容", {0, 0, 0}, {1000, 200}, {}, {.字号 = 主题::字号::中});
    提示.plate = 色::提示底;
    提示.platePadding = 18;
    控件::接(引导, &引导的类::提示内容, &提示);
    auto& 关闭 = 控件::按钮(界面, "关闭按钮", {0, -600, 0}, {360, 120}, "完成引导", {.底色 = 色::确定});
    关闭.onClick.AddListener([&引导] { 引导.点击关闭(); });
    关闭.gameObject().SetActive(false);
    控件::接(引导, &矩形引导::关闭按钮, &关闭.gameObject());
    控件::接(引导, &矩形引导::让路, 目标.让路);

    if (目标.第一张卡片) 控件::接(引导, &引导的类::button, 目标.第一张卡片);
    if (const 升级面板::面板* 升级 = 目标.升级) {
        控件::接(引导, &引导的类::button1, &升级->攻击力升级->transform());
        控件::接(引导, &引导的类::button2, &升级->攻击速度升级->transform());
        控件::接(引导, &引导的类::button3, &升级->锻炼->transform());
        控件::接(引导, &引导的类::button4, 上滑区域(*升级));
        控件::接(引导, &引导的类::button5, &升级->更换技能二->transform());
        控件::接(引导, &引导的类::button6, &升级->确定更换->transform());
        控件::接(引导, &矩形引导::滑动条, 升级->滑动条);
        控件::接(引导, &矩形引导::升级面板, 升级->对象);
        控件::接(引导, &矩形引导::更换对话框, 升级->组件->更换技能);
        控件::接(引导, &矩形引导::关闭升级面板, &升级->关闭->transform());
    }
    if (目标.BOSS) 控件::接(引导, &引导的类::button7, 目标.BOSS);
    return 引导;
}

}  // namespace 新手引导
