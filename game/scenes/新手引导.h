// Builder of the tutorial overlay: the darkness with its hole (an image with the tutorial material and
// the rectangular highlight 矩形引导 that runs the nine steps), the hint text and the close button, on
// the tutorial layer above every page, panel and dialog. Which control each step points at is decided
// here from what the other builders hand over. Object paths in docs/controls.md.
#pragma once

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class 矩形引导;
namespace 升级面板 {
struct 面板;
}

namespace 新手引导 {

/// What the steps point at, and what the overlay makes way for.
struct 目标 {
    engine::RectTransform* 第一张卡片 = nullptr;  ///< the main hero's card (step 0; it opens the upgrade panel)
    const 升级面板::面板* 升级 = nullptr;         ///< the upgrade panel's buttons, scroll bar and dialog (steps 1 to 6)
    engine::RectTransform* BOSS = nullptr;        ///< the boss's tap target (step 7)
    std::vector<engine::GameObject*> 让路;        ///< notices over every page the overlay steps aside for
};

/// Builds the overlay `新手引导界面` inside `容器` (the save store's tutorial object, a child of
/// `canvas`), parked 2000 units right of the canvas until a step brings it in.
矩形引导& 构建(engine::GameObject& canvas, engine::GameObject& 容器, const 目标& 目标);

}  // namespace 新手引导
