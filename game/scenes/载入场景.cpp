#include "game/scenes/载入场景.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/主题.h"
#include "game/scenes/场景注册.h"
#include "game/scenes/控件.h"
#include "game/startup/载入游戏.h"
#include "game/state/产品.h"

// Layout in reference units, offsets from the canvas centre (1080 × 2340, y up):
//   y  560        title, subtitle below it
//   y  -420       enter button, the "need update" line under it
//   y  -680       community button
//   y  -1080      version line
//   the announcement panel: a dialog over the whole canvas (its backdrop takes every tap) with its box
//   at the centre: title, text, close button.
namespace 载入场景 {

void 构建(engine::Scene& scene) {
    namespace 色 = 主题::色;
    namespace 字号 = 主题::字号;
    scene.createObject("EventSystem").AddComponent<engine::EventSystem>();
    auto& 载入 = scene.createObject("载入游戏").AddComponent<载入游戏>();
    载入.主场景 = 场景注册::主场景;

    auto& canvas = scene.createObject("Canvas");
    canvas.transform().localPosition = {产品::参考宽度 / 2.0f, 产品::参考高度 / 2.0f, 0};
    canvas.transform().size = {产品::参考宽度, 产品::参考高度};
    canvas.AddComponent<engine::CanvasScaler>().minimumTextPixels = 主题::字号::最小像素;
    控件::色块(canvas, "背景", {}, canvas.transform().size, 色::载入页).raycastTarget = false;

    控件::标签(canvas, "标题", {0, 560, 0}, {900, 220}, "挂机", {.字号 = 字号::封面, .颜色 = 色::标题金});
    控件::标签(canvas, "副标题", {0, 380, 0}, {900, 80}, "放置角色扮演", {.字号 = 字号::中, .颜色 = 色::次要文字});

    auto& 进入 = 控件::按钮(canvas, "进入游戏按钮", {0, -420, 0}, {560, 140}, "进入游戏",
                            {.底色 = 色::进入按钮, .字号 = 字号::大});
    进入.onClick.AddListener([&载入] { 载入.载入游戏主页面(); });
    控件::接(载入, &载入游戏::进入按钮, &进入);
    auto& 需要更新 = 控件::标签(canvas, "需要更新", {0, -540, 0}, {1000, 70}, "当前版本过旧，请更新后再进入游戏",
                                {.字号 = 字号::小, .颜色 = 色::警示});
    需要更新.gameObject().SetActive(false);
    控件::接(载入, &载入游戏::需要更新提示, &需要更新.gameObject());
    控件::按钮们(canvas, 载入, {{"加群按钮", {0, -680, 0}, {560, 120}, "加入玩家群", {.字号 = 字号::中}, &载入游戏::载入加群}});
    控件::标签(canvas, "版本", {0, -1080, 0}, {900, 60}, "版本 " + engine::Application::version(),
               {.字号 = 字号::注, .颜色 = 色::次要文字});

    // The announcement panel, last so that it lies over everything.
    控件::对话框 面板 = 控件::对话框框(canvas, "游戏公告面板", {}, {900, 1100}, "框");
    控件::标签(*面板.框, "标题", {0, 470, 0}, {800, 90}, "游戏公告", {.字号 = 字号::标题, .颜色 = 色::标题金});
    控件::标签们(*面板.框, 载入,
                 {{"游戏公告文本", {0, 20, 0}, {800, 760}, {.对齐 = engine::TextAnchor::UpperLeft}, &载入游戏::游戏公告文本}});
    控件::按钮们(*面板.框, 载入, {{"关闭按钮", {0, -460, 0}, {300, 110}, "关闭", {.底色 = 色::红按钮}, &载入游戏::退出更新公告}});
    面板.底->SetActive(false);
    控件::接(载入, &载入游戏::游戏公告面板, 面板.底);
}

}  // namespace 载入场景
