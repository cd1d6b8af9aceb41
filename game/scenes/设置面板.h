// Builder of the settings panel `设置` (music and sound-effect switches and volumes, the low-cost switch,
// the number notation switch, the list of keys, the close button) and of the settings button in the pages' top strip that opens it.
// The panel is parked 6000 units right of the canvas until the button opens it.
#pragma once

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class savs;
class 设置;

namespace 设置面板 {

/// Builds the button "设置按钮" and the panel "设置" under `canvas`; the panel drives `music` and `effects`
/// and keeps its settings file beside the save of `存档`.
设置& 构建(engine::GameObject& canvas, engine::AudioSource& music, engine::AudioSource& effects, savs& 存档);

}  // namespace 设置面板
