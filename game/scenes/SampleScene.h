// Builder of the main scene. The save store is created first so that it wakes first.
#pragma once

#include "engine/core/Scene.h"

namespace SampleScene {

void 构建(engine::Scene& scene);

}  // namespace SampleScene
