// Builder of the main scene. The save store is created first so that it wakes first; the object paths
// of the controls are listed in docs/controls.md.
#pragma once

#include "engine/core/Scene.h"

namespace SampleScene {

void 构建(engine::Scene& scene);

}  // namespace SampleScene
