// Builder of the game's own rewarded-video service and its full-screen "video": a placeholder that
// sweeps across the screen, the countdown, the skip button (while it runs), the close button (once it
// has run out) and the action bar; over them the service's own toast. The overlay takes every tap while
// it is shown. Object paths are in docs/controls.md.
#pragma once

namespace engine {
class GameObject;
}

class 激励视频;

namespace 视频画面 {

/// Builds the service as the last child of `canvas`.
激励视频& 构建(engine::GameObject& canvas);

}  // namespace 视频画面
