#include "game/scenes/视频画面.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layer.h"
#include <string>

#include "game/scenes/控件.h"
#include "game/scenes/美术资源.h"
#include "game/shell/激励视频.h"

namespace 视频画面 {

namespace {
namespace 色 = 主题::色;
namespace 字号 = 主题::字号;
}  // namespace

激励视频& 构建(engine::GameObject& canvas) {
    const engine::Vector2 满屏 = canvas.transform().size;
    auto& 服务物体 = 控件::矩形(canvas, "激励视频", {}, 满屏);
    auto& 服务 = 服务物体.AddComponent<激励视频>();
    // Over every dialog: the gift pack's video claim plays while the pack's modal panel is open. The
    // overlay itself is opaque and takes the taps; the layer alone takes none.
    服务物体.AddComponent<engine::Layer>().order = 主题::层::视频;

    auto& 画面 = 控件::色块(服务物体, "画面", {}, 满屏, 色::视频底).gameObject();
    控件::接(服务, &激励视频::画面, &画面);
    控件::标签(画面, "标题", {0, 700, 0}, {900, 100}, "广告视频", {.字号 = 字号::特大, .颜色 = 色::标题金});
    // The scene: the hero strikes a monster on a strip of ground, a coin rising from every strike.
    constexpr float y = 激励视频::场景高;
    控件::色块(画面, "地面", {0, y - 170, 0}, {1000, 40}, 色::视频地面).raycastTarget = false;
    auto& 英雄 = 控件::图标(画面, "动画", {激励视频::英雄起点, y, 0}, {300, 300}, 美术资源::路径::英雄);
    英雄.raycastTarget = false;
    控件::接(服务, &激励视频::动画, &英雄);
    auto& 怪物 = 控件::图标(画面, "怪物", {激励视频::怪物位置, y, 0}, {320, 320}, "guaiwu/creature_1");
    怪物.raycastTarget = false;
    控件::接(服务, &激励视频::怪物, &怪物);
    auto& 金币 = 控件::图标(画面, "金币", {激励视频::怪物位置, 激励视频::金币起点, 0}, {90, 90}, 美术资源::路径::金币);
    金币.raycastTarget = false;
    金币.gameObject().SetActive(false);
    控件::接(服务, &激励视频::金币, &金币);
    for (int 关 : {1, 8, 15, 22, 29, 36, 43, 49}) 服务.怪物图片.push_back("guaiwu/creature_" + std::to_string(关));
    控件::标签(画面, "说明", {0, -150, 0}, {900, 80}, "看完视频即可获得奖励", {.颜色 = 色::次要文字});
    控件::标签们(画面, 服务, {{"倒计时", {330, 1060, 0}, {340, 90}, {.字号 = 字号::大, .颜色 = 色::金色}, &激励视频::倒计时}});
    auto& 跳过 = 控件::按钮(画面, "跳过", {-390, 1060, 0}, {240, 100}, "跳过", {.底色 = 色::关闭});
    跳过.onClick.AddListener([&服务] { 服务.跳过(); });
    控件::接(服务, &激励视频::跳过按钮, &跳过.gameObject());
    auto& 关闭 = 控件::按钮(画面, "关闭", {-390, 1060, 0}, {240, 100}, "关闭 ×", {.底色 = 色::红按钮});
    关闭.onClick.AddListener([&服务] { 服务.关闭(); });
    控件::接(服务, &激励视频::关闭按钮, &关闭.gameObject());
    auto& 操作栏 = 控件::按钮(画面, "操作栏", {0, -900, 0}, {960, 180}, "了解详情  >", {.底色 = 色::确定, .字号 = 字号::大});
    操作栏.onClick.AddListener([&服务] { 服务.点击操作栏(); });

    // The service's notices: on an opaque plate in the band the shop page leaves free between its last row
    // (down to -680) and the tab bar, above the video's action bar (from -810).
    auto& 提示框 = 控件::色块(服务物体, "提示", {0, -745, 0}, {900, 100}, 色::提示底);
    提示框.raycastTarget = false;
    控件::接(服务, &激励视频::提示框, &提示框.gameObject());
    控件::标签们(提示框.gameObject(), 服务, {{"文字", {}, {880, 90}, {.字号 = 字号::小}, &激励视频::提示}});
    return 服务;
}

}  // namespace 视频画面
