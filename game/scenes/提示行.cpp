#include "game/scenes/提示行.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Text.h"
#include "game/scenes/控件.h"
#include "game/state/TXTwenben.h"

namespace 提示行 {

namespace {

constexpr float 行Y = -925;  // the tab bar's top edge is at -990

}  // namespace

TXTwenben& 构建(engine::GameObject& canvas) {
    auto& prompt = canvas.createChild("提示");
    auto& layer = prompt.AddComponent<engine::Layer>();
    layer.order = 主题::层::提示;
    auto& line = prompt.AddComponent<TXTwenben>();
    控件::标签们(prompt, line, {{"文本", {0, 行Y, 0}, {1000, 90}, {.字号 = 主题::字号::注}, &TXTwenben::文本}});
    line.文本->plate = 主题::色::提示底;
    line.文本->platePadding = 18;
    line.文本->gameObject().SetActive(false);
    return line;
}

}  // namespace 提示行
