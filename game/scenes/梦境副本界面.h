// Builder of the dream-dungeon screen: one root over the whole canvas (it takes every tap while open, so
// the main screen cannot be used mid-run while its idle fight goes on behind) holding the entry page with
// its hero cards, the map page with the run's status panel and the scrolling map, the starting-treasure
// choice, the rest, random-event and shop pages, the battle page with its result pages, and the viewer.
// The root starts hidden; the main screen's dungeon button shows it.
#pragma once

namespace engine {
class GameObject;
}

class zhandou;

namespace 梦境副本界面 {

/// Builds the screen as the last child of `canvas` (so it covers the pages and the tab bar) and hands its
/// root to `战斗` (the main screen's boss fight, whose dungeon button opens it). Returns the root.
engine::GameObject& 构建(engine::GameObject& canvas, zhandou& 战斗);

}  // namespace 梦境副本界面
