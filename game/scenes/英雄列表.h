// Builders of the hero part of the character page: the scroll list of the twenty hero cards "0" to "19"
// with the upgrade panel they open, the damage statistics panel, and the spawner of floating numbers.
#pragma once

#include "engine/core/Math.h"

#include <array>

#include "game/scenes/升级面板.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class juese0;
class shanghaijisuan;
class shoushang;

namespace 英雄列表 {

/// The number of hero cards: one per roster place.
inline constexpr int 卡片数 = 20;

struct 卡片列表 {
    std::array<juese0*, 卡片数> 卡片{};        ///< card k shows hero k
    engine::GameObject* 列表 = nullptr;        ///< the scroll view
    ::升级面板::面板 升级;                      ///< the upgrade panel the cards open (inactive at first)
};

/// Builds, under `父`, a scroll list of the twenty cards centred at `位置` (reference units relative to
/// `父`) with `高度` units of visible height, plus the upgrade panel (升级面板::构建). `canvas`
/// is where panels are shown (null: `父`).
卡片列表 构建(engine::GameObject& 父, float 位置y, float 高度, engine::RectTransform* canvas);

/// Builds, under `父`, the damage statistics panel (hidden) with its open button at (`按钮x`, `按钮y`)
/// and close button; `中心位置` is where the panel is shown (null: `父`).
shanghaijisuan& 构建伤害统计(engine::GameObject& 父, float 按钮x, float 按钮y, engine::RectTransform* 中心位置);

/// Builds, under `父`, the spawner of floating numbers over `区域` (the boss's rectangle in `父`'s
/// units): the numbers spread over it and stay inside it while they rise.
shoushang& 构建伤害数字(engine::GameObject& 父, const engine::Rect& 区域);

}  // namespace 英雄列表
