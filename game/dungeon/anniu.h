// One node of the dungeon map: its place {layer, index in layer}, its event tag and the linked nodes of
// the next layer. A click opens the node's event page and moves the choice one layer up: every node of
// its own layer is locked and the linked ones above are unlocked.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class anniu : public engine::Component {
public:
    std::array<int, 2> 标识{0, 0};  ///< {layer index, index within the layer}
    std::string 触发事件;            ///< "休息事件", "随机事件", "喽啰事件", "商店事件" or "boss事件"
    std::vector<engine::GameObject*> 下个点亮;  ///< linked nodes of the next layer
    bool 已走过 = false;  ///< the player chose this node

    /// Opens the node's event unless one is open.
    void 点击();

    /// Makes node `节点` clickable or not; its background shows whether it can be chosen now, was
    /// chosen, or is out of reach.
    static void 设为可点(engine::GameObject* 节点, bool 是否);
};
