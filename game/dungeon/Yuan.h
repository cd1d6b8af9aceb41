// The dungeon map generator: sixteen layers of event nodes bottom to top (one start node, 1 to 4 nodes
// on each of layers 1 to 14, one boss node), the links between neighbouring layers drawn as lines, the
// event tag and picture of every node, and the start node unlocked. Every random draw goes through
// engine::Random, in a fixed order (layer sizes bottom to top, then the tags node by node).
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class RectTransform;
class Scrollbar;
}  // namespace engine

class Yuan : public engine::Component {
public:
    /// One layer of nodes, left to right.
    struct 事件类 {
        std::vector<engine::GameObject*> 事件;
    };

    engine::RectTransform* 总体坐标标识 = nullptr;  ///< origin (the start node) and parent of the lines
    engine::Template 事件预制体;                   ///< a node: a locked button with anniu, picture in child 0
    engine::RectTransform* 预制体父组件 = nullptr;  ///< parent of the nodes
    engine::Scrollbar* 滑动条 = nullptr;           ///< the map view's scroll bar; to the bottom on each line
    float lineWidth = 0;
    engine::Template linePrefab;                   ///< a line: a rectangle stretched along its width
    std::vector<事件类> 事件;                      ///< the layers, bottom (0) to top
    std::vector<engine::GameObject*> 线预制体;     ///< the lines of the current map
    int 当前关卡 = 0;                              ///< 1 after 初始化, read by no rule
    int 当前小关卡 = 0;                            ///< 0 after 初始化, read by no rule

    static Yuan* Instance() { return instance; }
    void Awake() override;
    void OnDestroy() override;

    /// Destroys the old map and builds a new one.
    void 初始化();
    void 创建事件预制体();
    void 预制体赋值();
    void 连线计算();
    void 初始化事件();
    void 初始化图片();
    void 开始连线(engine::Vector2 a, engine::Vector2 b);
    /// Does nothing.
    void 事件触发() {}
    /// Destroys every node and line and clears both lists (the run was lost).
    void 销毁地图();

    static constexpr int 层数 = 16;
    /// The links i → j between a layer of n nodes and the layer of m nodes above it (n, m from 1 to 4).
    static const std::vector<std::array<int, 2>>& 连线表(int n, int m);
    /// The picture path of an event tag.
    static std::string 图片路径(const std::string& 触发事件);
    /// The kind of an event tag in words, for a node's caption: 休息, 奇遇, 战斗, 商店, 首领.
    static std::string 节点名称(const std::string& 触发事件);

private:
    static inline Yuan* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&Yuan::总体坐标标识, &Yuan::预制体父组件, &Yuan::滑动条, &Yuan::事件预制体, &Yuan::linePrefab> 控件字段{};
};
