// Builder of the five pages of the main screen (each a canvas group with its background and the content
// object "<page>1" holding the page title "标题") and of the bottom tab bar `底部按钮` that switches them.
#pragma once

#include <array>
#include <cstddef>

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class 底部按钮;

namespace 页签栏 {

/// The pages in tab order.
enum 页 : std::size_t { 角色, 灵气, 英雄, 装备, 商店, 页数 };

struct 页面 {
    engine::CanvasGroup* 组 = nullptr;     ///< the page (shown or hidden as a whole)
    engine::GameObject* 内容 = nullptr;    ///< its content, 1080 × 2160 units centred on the page
};
using 页面们 = std::array<页面, 页数>;

/// Builds the five pages under `canvas`, covering everything above the tab bar; the character page is shown.
页面们 建页面(engine::GameObject& canvas);

/// Builds the tab bar "底部按钮" under `canvas` with its five tabs wired to `pages`; the character tab is on.
底部按钮& 构建(engine::GameObject& canvas, const 页面们& pages);

}  // namespace 页签栏
