// Builder of the shop: the shop page (the five reward buttons with their shared cooldown, the six diamond
// purchases with their prices and today's counts, the diamond stock), the reward panel (a modal dialog
// over the whole canvas, parked to the right until a reward button opens it) and the video glue on the
// canvas. Object paths are listed in docs/controls.md.
#pragma once

namespace engine {
class GameObject;
}

class guanggao;
class 广告;

namespace 商店界面 {

struct 组件 {
    广告* 面板 = nullptr;
    guanggao* 视频 = nullptr;
};

/// Builds the page into `内容` (the shop page's content object) and the reward panel as the last child of
/// `canvas`, which also carries the video glue. `英雄页` and `装备页` are the contents of the hero and
/// equipment pages, switched on around the purchases that need their components.
组件 构建(engine::GameObject& 内容, engine::GameObject& canvas, engine::GameObject* 英雄页, engine::GameObject* 装备页,
          engine::GameObject* 角色页);

}  // namespace 商店界面
