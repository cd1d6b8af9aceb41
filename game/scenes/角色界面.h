// Builder of the character page's content: the boss with its picture, hurt animation, hit-point bar and
// labels, the tap target, the reincarnation, dream-dungeon and gift buttons, the hero cards with the
// upgrade panel, the damage statistics and the floating numbers, and the boss fight component with its
// fields wired.
#pragma once

#include "game/scenes/英雄列表.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

class savs;
class zhandou;

namespace 角色界面 {

/// What the page takes from the rest of the scene; each may be null.
struct 输入 {
    savs* 存档 = nullptr;                   ///< given the boss picture, which it fills on loading
    engine::AudioSource* 剑击声音 = nullptr;  ///< the swish of an accepted tap
    engine::Button* 确定轮回 = nullptr;       ///< the notice dialog's confirm button, bound to the reincarnation
};

/// What the page made, for the builders that refer to it.
struct 部件 {
    zhandou* 战斗 = nullptr;
    engine::RectTransform* BOSS点击区域 = nullptr;  ///< the invisible tap target over the boss
    英雄列表::卡片列表 英雄;  ///< the hero cards (whose list the hero sell dialog holds back)
};

/// Builds the page into `页面内容` (the page's content object, centred on the page, 1080 × 2160 units).
部件 构建(engine::GameObject& 页面内容, const 输入& 输入 = {});

}  // namespace 角色界面
