#include "game/scenes/SampleScene.h"

namespace SampleScene {

void 构建(engine::Scene& scene) { scene.createObject("Canvas"); }

}  // namespace SampleScene
