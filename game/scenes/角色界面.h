// Builder of the character page's content: the boss with its picture, hurt animation, hit-point bar and
// labels, the tap target, the reincarnation, dream-dungeon and gift buttons, and the boss fight component
// with its fields wired.
#pragma once

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class savs;
class zhandou;

namespace 角色界面 {

/// Builds the page into `页面内容` (the page's content object, centred on the page, 1080 × 2160 units).
/// A child "BOSS" with an image that is already there is taken as the boss picture; otherwise one is
/// made and handed to `存档` (may be null) as the picture the save store fills on loading. `剑击声音`
/// (may be null) is the swish of an accepted tap. If the scene already holds the notice dialog, its
/// confirm button is bound to the reincarnation.
zhandou& 构建(engine::GameObject& 页面内容, savs* 存档, engine::AudioSource* 剑击声音);

}  // namespace 角色界面
