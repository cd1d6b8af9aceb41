#include "game/scenes/礼包界面.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/scenes/控件.h"
#include "game/shell/libao.h"

namespace 礼包界面 {

namespace {
namespace 色 = 主题::色;
namespace 字号 = 主题::字号;
}  // namespace

libao& 构建(engine::GameObject& canvas, engine::GameObject& 视频) {
    auto 对话 = 控件::对话框框(canvas, "礼包界面", {0, 0, 0}, {900, 1000});
    // The panel opens where the boss fight stands, a little above the canvas centre (the prompt line then
    // shows between its two buttons); the backdrop reaches
    // past both ends of the screen so that it still covers the tab bar there.
    对话.底->transform().size.y += 400;
    auto& 包 = 对话.底->AddComponent<libao>();
    控件::接(包, &libao::canvas, &视频);
    auto& 框 = *对话.框;
    控件::标签(框, "标题", {0, 410, 0}, {800, 90}, "新手礼包", {.字号 = 字号::标题, .颜色 = 色::标题金});
    控件::标签(框, "说明", {0, 280, 0}, {820, 80}, "第一次免费领取，看一段广告视频可再领一次", {.字号 = 字号::小, .颜色 = 色::次要文字});
    控件::标签(框, "内容", {0, 120, 0}, {820, 160}, "钻石×10\n兽肉×100  魂晶×200", {.字号 = 字号::大, .颜色 = 色::金色});
    auto& 领取 = 控件::按钮(框, "新手礼包", {0, -80, 0}, {520, 130}, "领取礼包", {.底色 = 色::确定, .字号 = 字号::中, .文字名 = "Text"});
    领取.onClick.AddListener([&包] { 包.礼包领取(1); });
    控件::接(包, &libao::新手礼包, &领取.gameObject());
    控件::按钮(框, "退出", {0, -420, 0}, {300, 110}, "关闭", {.底色 = 色::关闭}).onClick.AddListener([&包] { 包.退出(); });
    对话.底->SetActive(false);
    return 包;
}

}  // namespace 礼包界面
