// Builder of the hero page's content (the recruitment page with its confirmation dialog) and of the
// hero sell dialog, which lies over every page because the hero cards that open it are on the
// character page.
#pragma once

#include <span>

namespace engine {
class GameObject;
}  // namespace engine

class chushouyongbing;
class juese0;
class yongbing;

namespace 英雄界面 {

struct 组件 {
    yongbing* 招募 = nullptr;
    chushouyongbing* 出售 = nullptr;
};

/// Builds the recruitment page into `页面内容` (the hero page's content object, 1080 × 2160 units,
/// centred on the page) and the sell dialog "出售英雄" under `canvas`. `英雄总览` is the character page's
/// hero list, whose input the dialog holds back while open (given a canvas group if it has none); without
/// it the dialog holds back nothing. The sell button of each of `卡片` (the hero cards) opens the dialog.
组件 构建(engine::GameObject& 页面内容, engine::GameObject& canvas, engine::GameObject* 英雄总览,
          std::span<juese0* const> 卡片 = {});

}  // namespace 英雄界面
