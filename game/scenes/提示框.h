// Builder of the notice dialog `功能性提示` (title, message, three amounts, the confirm-reincarnation
// button and the close button), parked 5000 units right of the canvas centre until a notice moves it in.
#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class 功能性提示;

namespace 提示框 {

struct 部件 {
    功能性提示* 对话框 = nullptr;
    engine::Button* 确定轮回 = nullptr;  ///< shown only by reincarnation notices; its handler is the fight's to add
};

/// Builds the dialog "功能性提示" under `canvas` (whose position is the screen centre).
部件 构建(engine::GameObject& canvas);

}  // namespace 提示框
