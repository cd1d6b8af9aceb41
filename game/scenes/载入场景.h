// Builder of the loading scene: the title, the version, the enter and community buttons, the
// "need update" line and the announcement panel, with the controller 载入游戏 wired to them. The object
// paths are listed in docs/controls.md.
#pragma once

#include "engine/core/Scene.h"

namespace 载入场景 {

void 构建(engine::Scene& scene);

}  // namespace 载入场景
