#include "game/scenes/场景注册.h"

#include "game/scenes/SampleScene.h"
#include "game/scenes/占用场景.h"
#include "game/scenes/载入场景.h"

namespace 场景注册 {

void 注册全部(engine::SceneManager& scenes) {
    scenes.registerScene(主场景, SampleScene::构建);
    scenes.registerScene(载入场景, ::载入场景::构建);
    scenes.registerScene(占用场景, ::占用场景::构建);
}

}  // namespace 场景注册
