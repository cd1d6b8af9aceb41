#include "game/scenes/占用场景.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/控件.h"
#include "game/startup/文件夹占用.h"
#include "game/state/主题.h"
#include "game/state/产品.h"

// Layout in reference units: the dialog box (900 × 700) at the canvas centre; title y 230, message y 40,
// exit button y -230.
namespace 占用场景 {

void 构建(engine::Scene& scene) {
    namespace 色 = 主题::色;
    namespace 字号 = 主题::字号;
    scene.createObject("EventSystem").AddComponent<engine::EventSystem>();
    auto& 占用 = scene.createObject("文件夹占用").AddComponent<文件夹占用>();

    auto& canvas = scene.createObject("Canvas");
    canvas.transform().localPosition = {产品::参考宽度 / 2.0f, 产品::参考高度 / 2.0f, 0};
    canvas.transform().size = {产品::参考宽度, 产品::参考高度};
    canvas.AddComponent<engine::CanvasScaler>();
    控件::色块(canvas, "背景", {}, canvas.transform().size, 色::载入页).raycastTarget = false;

    控件::对话框 框 = 控件::对话框框(canvas, "提示框", {}, {900, 700}, "框");
    控件::标签(*框.框, "标题", {0, 230, 0}, {800, 90}, "无法开始游戏", {.字号 = 字号::标题, .颜色 = 色::标题金});
    控件::标签们(*框.框, 占用, {{"文本", {0, 40, 0}, {800, 260}, {}, &文件夹占用::文本}});
    控件::按钮们(*框.框, 占用, {{"退出按钮", {0, -230, 0}, {300, 110}, "退出", {.底色 = 色::红按钮}, &文件夹占用::退出}});
}

}  // namespace 占用场景
