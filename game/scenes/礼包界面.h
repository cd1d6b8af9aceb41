// Builder of the gift-pack panel: a modal dialog over the whole canvas with what the starter pack holds,
// the claim button "新手礼包" (its caption "Text" says which claim is next) and the close button. It is
// switched off until the main screen's gift button opens it. Object paths are in docs/controls.md.
#pragma once

namespace engine {
class GameObject;
}

class libao;

namespace 礼包界面 {

/// Builds the panel as the last child of `canvas`; `视频` is the object carrying the video glue.
libao& 构建(engine::GameObject& canvas, engine::GameObject& 视频);

}  // namespace 礼包界面
