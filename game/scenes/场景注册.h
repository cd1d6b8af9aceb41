// The game's scenes by name, registered with the engine's scene manager.
#pragma once

#include "engine/core/SceneManager.h"

namespace 场景注册 {

/// The main screen: the idle fight and every page of the bottom bar.
inline constexpr const char* 主场景 = "SampleScene";
/// The loading scene: the announcement and the enter button; it loads the main scene in the background.
inline constexpr const char* 载入场景 = "载入场景";

/// What a window shows instead of the game when another copy plays on its data folder.
inline constexpr const char* 占用场景 = "数据文件夹被占用";

void 注册全部(engine::SceneManager& scenes);

}  // namespace 场景注册
