#include "game/scenes/提示行.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Text.h"
#include "game/scenes/控件.h"
#include "game/state/TXTwenben.h"

namespace 提示行 {

namespace {

/// The line stands over the page titles at the top of the canvas, between the upgrade panel's close
/// button (330 units left of the centre line) and the settings button (370 units right of it), where no
/// page or panel has a control; 620 units hold the longest prompts on one line. (The video, which takes
/// every tap while it plays, puts its skip button there.)
constexpr float 行Y = 1085;
constexpr float 行宽 = 620;

}  // namespace

TXTwenben& 构建(engine::GameObject& canvas) {
    auto& prompt = canvas.createChild("提示");
    auto& layer = prompt.AddComponent<engine::Layer>();
    layer.order = 主题::层::提示;
    auto& line = prompt.AddComponent<TXTwenben>();
    控件::标签们(prompt, line, {{"文本", {0, 行Y, 0}, {行宽, 90}, {.字号 = 主题::字号::注}, &TXTwenben::文本}});
    line.文本->plate = 主题::色::提示底;
    line.文本->platePadding = 18;
    line.文本->gameObject().SetActive(false);
    return line;
}

}  // namespace 提示行
