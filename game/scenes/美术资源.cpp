#include "game/scenes/美术资源.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/media/PlaceholderArt.h"
#include "engine/media/ResourceProvider.h"
#include "engine/media/Resources.h"

namespace 美术资源 {

namespace {

/// Button and bar backgrounds: flat rounded panels (orange for the orange button, slate for the
/// others), so the captions on them stay readable without real art.
class 按钮底图 : public engine::ResourceProvider {
public:
    std::shared_ptr<engine::Sprite> load(std::string_view path) override {
        if (!path.starts_with("UI/UI_Button") && !path.starts_with("UI/UI_Bar")) return nullptr;
        bool orange = path.find("Orange") != std::string_view::npos;
        std::array<std::uint8_t, 3> fill = orange ? std::array<std::uint8_t, 3>{230, 140, 40}
                                                  : std::array<std::uint8_t, 3>{70, 90, 120};
        constexpr int w = 192, h = 64, r = 16;
        auto pixels = std::make_shared<engine::Sprite::Pixels>(static_cast<std::size_t>(w * h * 4));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Distance outside the rounded corner decides the edge's coverage.
                float dx = static_cast<float>(std::max({r - x, 0, x - (w - 1 - r)}));
                float dy = static_cast<float>(std::max({r - y, 0, y - (h - 1 - r)}));
                float outside = std::sqrt(dx * dx + dy * dy) - static_cast<float>(r);
                float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
                bool rim = y < 3 || y >= h - 3 || x < 3 || x >= w - 3 || outside > -3.0f;
                std::uint8_t* p = pixels->data() + (static_cast<std::size_t>(y) * w + x) * 4;
                for (int c = 0; c < 3; ++c) p[c] = rim ? static_cast<std::uint8_t>(fill[c] * 0.7f) : fill[c];
                p[3] = static_cast<std::uint8_t>(alpha * 255.0f);
            }
        return std::make_shared<engine::Sprite>(std::string(path), w, h, std::move(pixels));
    }
};

}  // namespace

void 注册占位美术() {
    engine::Resources::addProvider(std::make_shared<按钮底图>());
    auto art = std::make_shared<engine::PlaceholderArt>();
    for (const char* prefix : {"guaiwu/creature_", "wuqi/Sword_", "yifu/Chest_", "kuzi/Pants_", "xiezi/Boots_",
                               "shoutao/Gloves_", "UI/"})
        art->addPrefix(prefix);
    engine::Resources::addProvider(art);
}

}  // namespace 美术资源
