#include "game/scenes/提示框.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scenes/控件.h"
#include "game/scenes/美术资源.h"
#include "game/state/功能性提示.h"

// Layout in reference units, offsets from the dialog's centre (900 × 1260, y up):
//   y  550        title, apart from the message
//   y  235        message (up to nine lines)
//   y -110..-260  the three amounts side by side: icon, amount, name
//   y -500        confirm-reincarnation (left, hidden unless asked for) and close (right; centred alone)
namespace 提示框 {

namespace {

struct 奖励 {
    const char* 名;       ///< the amount's label and the caption under it
    const char* 图标;
    控件::字段<功能性提示, engine::Text*> 字段;
    float x;
};

}  // namespace

部件 构建(engine::GameObject& canvas) {
    namespace 字号 = 主题::字号;
    namespace 色 = 主题::色;
    auto& panel = 控件::色块(canvas, "功能性提示", {5000, 0, 0}, {900, 1260}, 色::对话框).gameObject();
    控件::浮层(panel, 主题::层::对话框);
    auto& d = panel.AddComponent<功能性提示>();
    控件::接(d, &功能性提示::canvas, &canvas.transform());
    控件::标签们(panel, d, {
        {"标题", {0, 550, 0}, {800, 90}, {.字号 = 字号::标题, .颜色 = 色::标题金}, &功能性提示::文本标题},
        {"文本", {0, 235, 0}, {800, 480}, {.字号 = 字号::小}, &功能性提示::文本组件},
    });
    const 奖励 奖励们[] = {
        {"兽肉", 美术资源::路径::兽肉, &功能性提示::兽肉文本, -280},
        {"魂晶", 美术资源::路径::魂晶, &功能性提示::魂晶文本, 0},
        {"钻石", 美术资源::路径::钻石, &功能性提示::钻石文本, 280},
    };
    for (const 奖励& r : 奖励们) {
        控件::图标(panel, std::string(r.名) + "图标", {r.x, -110, 0}, {100, 100}, r.图标);
        r.字段.放(d, &控件::标签(panel, r.名, {r.x, -200, 0}, {260, 70}, {}, {.字号 = 字号::中, .颜色 = 色::金色}));
        控件::标签(panel, std::string(r.名) + "名称", {r.x, -260, 0}, {260, 50}, r.名, {.字号 = 字号::注, .颜色 = 色::次要文字});
    }
    auto& confirm = 控件::按钮(panel, "确定轮回", {-180, -500, 0}, {300, 100}, "确定轮回", {.底色 = 色::橙按钮});
    confirm.gameObject().SetActive(false);
    控件::接(d, &功能性提示::确定轮回, &confirm.gameObject());
    控件::按钮们(panel, d, {{"关闭", {180, -500, 0}, {300, 100}, "关闭", {.底色 = 色::关闭}, &功能性提示::退出}});
    控件::接(d, &功能性提示::关闭按钮, panel.find("关闭"));
    return {&d, &confirm};
}

}  // namespace 提示框
