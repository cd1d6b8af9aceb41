#include "game/scenes/存档面板.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SaveSlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/scenes/控件.h"
#include "game/shell/存档导入.h"
#include "game/shell/恢复备份.h"
#include "game/state/savs.h"
#include "game/state/存档备份.h"

// Layout in reference units, offsets from each panel's centre (y up):
//   settings panel, y -300: 恢复备份, 导出存档, 导入存档 side by side
//   restore panel (900 × 1800): title y 820, the list of backups (820 × 1380) at y 70, close y -800; its
//     confirmation (800 × 560) in the middle
//   import dialog (900 × 1500): title y 660, the text field (820 × 220) y 460, the message and the clear
//     button y 290, the two
//     games side by side (400 × 420) y 20, confirm and close y -620
namespace 存档面板 {

namespace {

namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

constexpr float 行高 = 130;
constexpr float 行距 = 140;

void 建恢复面板(engine::GameObject& canvas, savs& store, 恢复备份& r) {
    auto& panel = 控件::色块(canvas, "恢复备份", {}, {900, 1800}, 色::面板).gameObject();
    控件::浮层(panel, 主题::层::对话框);
    控件::接(r, &恢复备份::存档, &store);
    控件::接(r, &恢复备份::面板, &panel);
    控件::标签(panel, "标题", {0, 820, 0}, {800, 100}, "恢复备份", {.字号 = 字号::特大});
    constexpr std::size_t 行数 = 存档备份::保留份数 + 存档备份::保留天数;
    auto 视图 = 控件::竖滚动(panel, "列表", {0, 70, 0}, {820, 1380}, 行数 * 行距);
    std::vector<engine::Button*> 行;
    std::vector<engine::Text*> 行文字;
    const float 宽 = 视图.内容->transform().size.x;
    for (std::size_t i = 0; i < 行数; ++i) {
        const float y = 视图.内容->transform().size.y / 2 - 行距 / 2 - static_cast<float>(i) * 行距;
        auto& b = 控件::按钮(*视图.内容, std::to_string(i), {0, y, 0}, {宽 - 20, 行高}, "", {.字号 = 字号::注});
        b.onClick.AddListener([&r, i] { r.选择(i); });
        行.push_back(&b);
        行文字.push_back(b.gameObject().find("文字")->GetComponent<engine::Text>());
    }
    控件::接(r, &恢复备份::行, 行);
    控件::接(r, &恢复备份::行文字, 行文字);
    控件::接(r, &恢复备份::空提示, &控件::标签(panel, "空提示", {0, 600, 0}, {800, 90}, "还没有备份 (每玩 10 分钟备份一次)",
                                             {.颜色 = 色::次要文字}));
    控件::按钮们(panel, r, {{"关闭按钮", {0, -800, 0}, {300, 100}, "关闭", {.底色 = 色::红按钮}, &恢复备份::关闭}});

    auto 确认 = 控件::对话框框(panel, "确认框", {}, {800, 560});
    控件::接(r, &恢复备份::确认框, 确认.底);
    控件::接(r, &恢复备份::确认文本, &控件::标签(*确认.框, "文本", {0, 90, 0}, {740, 300}));
    控件::按钮们(*确认.框, r, {{"确定", {-180, -190, 0}, {300, 100}, "恢复", {.底色 = 色::确定}, &恢复备份::确认},
                              {"取消", {180, -190, 0}, {300, 100}, "取消", {.底色 = 色::关闭}, &恢复备份::取消}});
    确认.底->SetActive(false);
    panel.SetActive(false);
}

void 建导入框(engine::GameObject& canvas, savs& store, 存档导入& d) {
    auto& panel = 控件::色块(canvas, "导入存档", {}, {900, 1500}, 色::面板).gameObject();
    控件::浮层(panel, 主题::层::对话框);
    控件::接(d, &存档导入::存档, &store);
    控件::接(d, &存档导入::对话框, &panel);
    控件::标签(panel, "标题", {0, 660, 0}, {800, 100}, "导入存档", {.字号 = 字号::特大});
    auto& 框 = 控件::色块(panel, "输入框", {0, 460, 0}, {820, 220}, 色::视图底).gameObject();
    auto& field = 框.AddComponent<engine::InputField>();
    field.placeholder = "在此粘贴 (Ctrl+V) 导出的存档文字";
    // An export text is a save's bytes in base64: room for the largest save the game reads.
    field.characterLimit = engine::SaveSlot::kMaxBytes / 3 * 4 + 64;
    field.textComponent = &控件::标签(框, "文字", {}, {780, 200}, "", {.字号 = 字号::注, .颜色 = 色::次要文字});
    控件::接(d, &存档导入::输入框, &field);
    field.onValueChanged.AddListener([&d](const std::string& 文字) { d.文字变了(文字); });
    控件::标签们(panel, d, {
        {"提示", {-90, 290, 0}, {640, 100}, {.字号 = 字号::小}, &存档导入::提示},
        {"当前存档", {-210, 20, 0}, {400, 420}, {.字号 = 字号::小}, &存档导入::当前存档},
        {"导入的存档", {210, 20, 0}, {400, 420}, {.字号 = 字号::小, .颜色 = 色::金色}, &存档导入::导入存档},
    });
    auto& 确认 = 控件::按钮(panel, "确认导入", {-180, -620, 0}, {300, 100}, "确认导入", {.底色 = 色::确定});
    确认.onClick.AddListener([&d] { d.确认(); });
    控件::接(d, &存档导入::确认导入, &确认);
    控件::按钮们(panel, d, {{"清空", {330, 290, 0}, {160, 80}, "清空", {.底色 = 色::关闭, .字号 = 字号::小}, &存档导入::清空},
                            {"关闭", {180, -620, 0}, {300, 100}, "关闭", {.底色 = 色::红按钮}, &存档导入::关闭}});
    d.文字变了("");
    panel.SetActive(false);
}

}  // namespace

void 构建(engine::GameObject& canvas, engine::GameObject& settings, savs& store) {
    auto& holder = canvas.createChild("存档");
    auto& r = holder.AddComponent<恢复备份>();
    auto& d = holder.AddComponent<存档导入>();
    建恢复面板(canvas, store, r);
    建导入框(canvas, store, d);
    const struct {
        const char* 名;
        float x;
        std::function<void()> 做;
    } 按钮[] = {{"恢复备份按钮", -290, [&r] { r.打开(); }},
                {"导出存档按钮", 0, [&d] { d.导出(); }},
                {"导入存档按钮", 290, [&d] { d.打开(); }}};
    for (const auto& b : 按钮) {
        std::string 字 = b.名;
        字.resize(字.size() - std::string("按钮").size());
        控件::按钮(settings, b.名, {b.x, -300, 0}, {270, 90}, 字, {.字号 = 字号::小}).onClick.AddListener(b.做);
    }
}

}  // namespace 存档面板
