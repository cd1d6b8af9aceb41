#include "game/scenes/提示框.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/scenes/控件.h"
#include "game/state/功能性提示.h"

// Layout in reference units, offsets from the dialog's centre (900 × 900, y up):
//   y  360        title
//   y  150        message
//   y  -80        beast meat, soul crystals and diamonds side by side
//   y -320        confirm-reincarnation (left, hidden unless asked for) and close (right)
namespace 提示框 {

部件 构建(engine::GameObject& canvas) {
    namespace 字号 = 主题::字号;
    auto& panel = 控件::色块(canvas, "功能性提示", {5000, 0, 0}, {900, 900}, 主题::色::对话框).gameObject();
    控件::浮层(panel, 主题::层::对话框);
    auto& d = panel.AddComponent<功能性提示>();
    控件::接(d, &功能性提示::canvas, &canvas.transform());
    控件::标签们(panel, d, {
        {"标题", {0, 360, 0}, {800, 80}, {.字号 = 字号::大}, &功能性提示::文本标题},
        {"文本", {0, 150, 0}, {800, 260}, {.字号 = 字号::小}, &功能性提示::文本组件},
        {"兽肉", {-280, -80, 0}, {260, 60}, {.字号 = 字号::注}, &功能性提示::兽肉文本},
        {"魂晶", {0, -80, 0}, {260, 60}, {.字号 = 字号::注}, &功能性提示::魂晶文本},
        {"钻石", {280, -80, 0}, {260, 60}, {.字号 = 字号::注}, &功能性提示::钻石文本},
    });
    auto& confirm = 控件::按钮(panel, "确定轮回", {-180, -320, 0}, {300, 100}, "确定轮回", {.底色 = 主题::色::橙按钮});
    confirm.gameObject().SetActive(false);
    控件::接(d, &功能性提示::确定轮回, &confirm.gameObject());
    控件::按钮们(panel, d, {{"关闭", {180, -320, 0}, {300, 100}, "关闭", {.底色 = 主题::色::关闭}, &功能性提示::退出}});
    return {&d, &confirm};
}

}  // namespace 提示框
