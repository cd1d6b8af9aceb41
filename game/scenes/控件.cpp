#include "game/scenes/控件.h"

namespace 控件 {

engine::GameObject& 矩形(engine::GameObject& parent, const std::string& name, engine::Vector3 at, engine::Vector2 size) {
    auto& o = parent.createChild(name);
    o.transform().localPosition = at;
    o.transform().size = size;
    return o;
}

engine::Image& 色块(engine::GameObject& parent, const std::string& name, engine::Vector3 at, engine::Vector2 size,
                    engine::Color color) {
    auto& image = 矩形(parent, name, at, size).AddComponent<engine::Image>();
    image.setColor(color);
    return image;
}

}  // namespace 控件
