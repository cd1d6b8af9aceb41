// Builder of the spirit page's content: the refining panel, the totals panel and the spirit-array
// panel with its six toggles, with the 属性加成 and 混沌之气 components wired.
#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class 属性加成;
class 混沌之气;

namespace 灵气界面 {

struct 组件 {
    属性加成* 加成 = nullptr;
    混沌之气* 聚灵阵 = nullptr;
};

/// Builds the page into `页面内容` (the page's always-active content object, 1080 × 2160 units, centred
/// on the page). The refining and totals panels are shown at `canvas`'s position and parked beside it until
/// opened.
组件 构建(engine::GameObject& 页面内容, engine::RectTransform& canvas);

}  // namespace 灵气界面
