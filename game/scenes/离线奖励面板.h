// Builder of the offline reward panel "离线奖励" and of the time component "获取时间" that fills and
// shows it. The panel waits 10000 units left of the canvas, inactive, until the time request ends; it
// names its seven values (the heroes' damage, then the six grades of chaos qi) and closes with its
// button. Like the notice dialog it lies above every page, dims the screen and takes the taps it misses.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class 获取时间;

namespace 离线奖励面板 {

/// Builds the panel under `canvas` and the time component on the scene root object "获取时间".
获取时间& 构建(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace 离线奖励面板
