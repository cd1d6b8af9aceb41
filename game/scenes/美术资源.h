// Where the game's pictures come from: PNG files under assets/ when the window backend has them, and
// otherwise deterministic placeholder art for the game's own picture paths.
#pragma once

namespace 美术资源 {

/// Registers the placeholder art for the boss, item-icon and UI paths (after any file providers).
void 注册占位美术();

}  // namespace 美术资源
