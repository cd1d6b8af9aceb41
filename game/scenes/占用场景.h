// Builder of the scene a window shows when its data folder is in use by another copy of the game
// (`文件夹占用`): the message in a dialog and the exit button, nothing of the game behind it.
#pragma once

namespace engine {
class Scene;
}

namespace 占用场景 {

void 构建(engine::Scene& scene);

}  // namespace 占用场景
