// Builder of the dungeon's battle page: the enemy above (picture, name, level, HP and timer bars, stats,
// poison) and the hero below, the floating numbers over each, and the victory page (reward texts, the
// boss's treasure, the skill cards in a scroll list, the choices left, continue) and the defeat page.
#pragma once

namespace engine {
class GameObject;
}

class ZhanDou;

namespace 副本战斗界面 {

/// Builds the page as the child "战斗事件" of `根` (the dungeon root), hidden. Returns its component.
ZhanDou& 构建(engine::GameObject& 根);

}  // namespace 副本战斗界面
