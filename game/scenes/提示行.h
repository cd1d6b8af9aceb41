// Builder of the prompt line `TXTwenben`: one label above every page and dialog, on an opaque dark plate as
// large as its text, at the top of the canvas over the page titles, where no page has a control.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class TXTwenben;

namespace 提示行 {

/// Builds the line "提示" under `canvas` (whose position is the screen centre), hidden until a prompt.
TXTwenben& 构建(engine::GameObject& canvas);

}  // namespace 提示行
