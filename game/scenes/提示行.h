// Builder of the prompt line `TXTwenben`: one label above every page and dialog, on a dark plate as large
// as its text, in the band just above the tab bar (where the pages hold only the tails of their lists).
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class TXTwenben;

namespace 提示行 {

/// Builds the line "提示" under `canvas` (whose position is the screen centre), hidden until a prompt.
TXTwenben& 构建(engine::GameObject& canvas);

}  // namespace 提示行
