#include "game/scenes/灵气界面.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/cultivation/属性加成.h"
#include "game/cultivation/混沌之气.h"
#include "game/scenes/控件.h"

// Layout in reference units, offsets from the page content's centre (y up, 1080 × 2160):
//   y  1000        page title (made by the page itself)
//   y   880        the buttons that open the refining panel and the totals panel
//   y   785..-1055 the spirit-array panel: the turning emblems, the description of the selected array,
//                  its level and prices, the buy button, and the six array toggles with their stocks
// The refining and totals panels cover the page centre while open and are parked beside the canvas
// (6000 and 10000 units right) while closed.
namespace 灵气界面 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* 混沌之气图标 = "UI/Quest_115";
constexpr const char* 金币图标 = "UI/UI_Graphic_Resource_Coins";

const Color 面板色{0.06f, 0.12f, 0.12f, 1};
const Color 按钮色{0.16f, 0.38f, 0.34f, 1};
const Color 关闭色{0.30f, 0.30f, 0.36f, 1};
const Color 文字色{0.95f, 0.92f, 0.80f, 1};

/// Tints of the six grades, lowest first, as the hero upgrade panel tints its tier icons.
const std::array<Color, 混沌之气::品级数> 品级色 = {
    Color{1, 1, 1, 1}, Color{0, 1, 0, 1}, Color{0, 1, 1, 1}, Color{1, 0, 1, 1}, Color{1, 1, 0, 1}, Color{1, 0, 0, 1},
};
constexpr std::array<const char*, 混沌之气::品级数> 阵名 = {"凡品聚灵阵", "灵品聚灵阵", "圣品聚灵阵",
                                                             "仙品聚灵阵", "神品聚灵阵", "混沌聚灵阵"};

using 控件::矩形;
using 控件::色块;

engine::Image& 图标(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const char* sprite, Color tint) {
    auto& image = 色块(parent, name, at, size, tint);
    image.sprite = engine::Resources::Load(sprite);
    image.raycastTarget = false;
    return image;
}

engine::Text& 标签(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, int fontSize,
                   const std::string& text = {}, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto& t = 矩形(parent, name, at, size).AddComponent<engine::Text>();
    t.setFontSize(fontSize);
    t.setAlignment(anchor);
    t.setColor(文字色);
    t.setText(text);
    t.raycastTarget = false;
    return t;
}

/// A button: a coloured rectangle with a centred caption, the label named `文字名`.
engine::Button& 按钮(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     Color color, const std::string& 文字名 = "文字") {
    auto& image = 色块(parent, name, at, size, color);
    标签(image.gameObject(), 文字名, {}, size, 40, caption);
    return image.gameObject().AddComponent<engine::Button>();
}

/// The outermost object below the scene root that holds `o` (the canvas in the main scene).
engine::RectTransform& 顶层(GameObject& o) {
    GameObject* top = &o;
    while (top->parent() && top->parent()->parent()) top = top->parent();
    return top->transform();
}

/// A closed panel: inactive, `偏移` units right of the canvas position.
void 停放(GameObject& panel, const engine::RectTransform& canvas, float 偏移) {
    const Vector3 at = canvas.position();
    panel.transform().setPosition({at.x + 偏移, at.y, 0});
    panel.SetActive(false);
}

/// The refining panel: essence, the four bonus levels and the tier unlock, each with its buy button,
/// the result line and the close button.
void 建炼妖面板(GameObject& 页面内容, 属性加成& 加成) {
    auto& panel = 色块(页面内容, "炼妖面板", {}, {960, 1500}, 面板色).gameObject();
    加成.炼妖面板 = &panel;
    标签(panel, "标题", {0, 660, 0}, {800, 100}, 56, "炼妖");
    加成.精魄数量文本 = &标签(panel, "精魄数量文本", {0, 540, 0}, {800, 80}, 44);

    struct 行 {
        const char* 标签名;
        engine::Text* 属性加成::*字段;
        const char* 按钮名;
        const char* 按钮字;
        void (属性加成::*处理)();
    };
    const std::array<行, 5> 行们 = {{
        {"伤害加成文本", &属性加成::伤害加成文本, "伤害加成升级", "升级", &属性加成::伤害加成升级},
        {"金币加成文本", &属性加成::金币加成文本, "金币加成升级", "升级", &属性加成::金币加成升级},
        {"灵气获得加成文本", &属性加成::灵气获得加成文本, "灵气获得加成升级", "升级", &属性加成::灵气获得加成升级},
        {"金币消耗减少文本", &属性加成::金币消耗减少文本, "金币消耗减少升级", "升级", &属性加成::金币消耗减少升级},
        {"解锁升级英雄文本", &属性加成::解锁升级英雄文本, "解锁升级英雄", "解锁", &属性加成::解锁升级英雄},
    }};
    float y = 400;
    for (const 行& r : 行们) {
        // The unlock line is long ("解锁凡品混沌之气升级英雄-消耗10精魄"), so its row gives the text more room.
        const bool 长 = r.处理 == &属性加成::解锁升级英雄;
        加成.*r.字段 = &标签(panel, r.标签名, {长 ? -95.0f : -140.0f, y, 0}, {长 ? 700.0f : 600.0f, 100}, 长 ? 34 : 40, {},
                             engine::TextAnchor::MiddleLeft);
        auto handler = r.处理;
        按钮(panel, r.按钮名, {340, y, 0}, {200, 100}, r.按钮字, 按钮色).onClick.AddListener([&加成, handler] {
            (加成.*handler)();
        });
        y -= 150;
    }
    标签(panel, "说明", {0, -380, 0}, {860, 80}, 32, "每级消耗1精魄;金币消耗减少最多90%");
    加成.升级提示文本 = &标签(panel, "升级提示文本", {0, -480, 0}, {860, 80}, 40);
    按钮(panel, "关闭按钮", {0, -640, 0}, {300, 100}, "关闭", 关闭色).onClick.AddListener([&加成] { 加成.关闭按钮(); });
}

/// The totals panel: the eight global bonus totals and the close button.
void 建加成面板(GameObject& 页面内容, 属性加成& 加成) {
    auto& panel = 色块(页面内容, "加成面板", {}, {960, 1300}, 面板色).gameObject();
    加成.加成面板 = &panel;
    标签(panel, "标题", {0, 560, 0}, {800, 100}, 56, "总加成");
    const std::array<std::pair<const char*, engine::Text* 属性加成::*>, 8> 标签们 = {{
        {"buff攻击力文本", &属性加成::buff攻击力文本},
        {"buff伤害加成文本", &属性加成::buff伤害加成文本},
        {"buff攻击伤害加成文本", &属性加成::buff攻击伤害加成文本},
        {"buff点击伤害加成文本", &属性加成::buff点击伤害加成文本},
        {"buff攻击速度加成文本", &属性加成::buff攻击速度加成文本},
        {"buff金币获得加成文本", &属性加成::buff金币获得加成文本},
        {"buff灵气获得加成文本", &属性加成::buff灵气获得加成文本},
        {"buff金币消耗减少文本", &属性加成::buff金币消耗减少文本},
    }};
    float y = 430;
    for (const auto& [name, field] : 标签们) {
        加成.*field = &标签(panel, name, {0, y, 0}, {800, 90}, 42, {}, engine::TextAnchor::MiddleLeft);
        y -= 110;
    }
    按钮(panel, "关闭按钮", {0, -540, 0}, {300, 100}, "关闭", 关闭色).onClick.AddListener([&加成] {
        加成.加成面板退出();
    });
}

/// The spirit-array panel with its component.
混沌之气& 建聚灵阵面板(GameObject& 页面内容) {
    auto& panel = 色块(页面内容, "聚灵阵", {0, -135, 0}, {1040, 1830}, {0.05f, 0.16f, 0.15f, 1}).gameObject();
    auto& 气 = panel.AddComponent<混沌之气>();

    // The emblems: the large one in the middle, the five grades from 灵品 up in a ring around it.
    const Vector3 中心{0, 580, 0};
    气.混沌气 = &图标(panel, "混沌气", 中心, {240, 240}, 混沌之气图标, {0.85f, 0.75f, 1, 1});
    for (std::size_t k = 0; k < 5; ++k) {
        const double 角 = (90.0 + 72.0 * static_cast<double>(k)) * 3.14159265358979323846 / 180.0;
        const Vector3 at{中心.x + static_cast<float>(230 * std::cos(角)), 中心.y + static_cast<float>(230 * std::sin(角)), 0};
        气.大混沌气.push_back(&图标(panel, "大混沌气" + std::to_string(k), at, {100, 100}, 混沌之气图标, 品级色[k + 1]));
    }

    气.文本显示 = &标签(panel, "文本显示", {0, 200, 0}, {980, 150}, 38);
    气.聚灵阵等级 = &标签(panel, "聚灵阵等级", {0, 90, 0}, {600, 70}, 38);

    // Prices: gold, and (from 灵品 on) the qi of the grade below.
    图标(panel, "升级需要的金币图标", {-420, -10, 0}, {70, 70}, 金币图标, {1, 1, 1, 1});
    气.升级需要的金币文本 = &标签(panel, "升级需要的金币文本", {-210, -10, 0}, {320, 70}, 38, {}, engine::TextAnchor::MiddleLeft);
    气.升级混沌之气图标 = &图标(panel, "升级混沌之气图标", {60, -10, 0}, {70, 70}, 混沌之气图标, 品级色[1]).gameObject();
    气.升级需要的混沌之气文本 =
        &标签(panel, "升级需要的混沌之气文本", {270, -10, 0}, {320, 70}, 38, {}, engine::TextAnchor::MiddleLeft).gameObject();

    气.升级按钮 = &按钮(panel, "升级按钮", {0, -130, 0}, {360, 110}, "开启", 按钮色, "Text");
    气.升级按钮->onClick.AddListener([&气] { 气.升级(); });

    // The six arrays, two to a row, lowest grade first; exactly one is selected.
    auto& group = panel.AddComponent<engine::ToggleGroup>();
    for (std::size_t i = 0; i < 混沌之气::品级数; ++i) {
        const Vector3 at{i % 2 == 0 ? -255.0f : 255.0f, -310.0f - 210.0f * static_cast<float>(i / 2), 0};
        const Vector2 size{490, 190};
        auto& box = 色块(panel, 阵名[i], at, size, {0.10f, 0.24f, 0.22f, 1}).gameObject();
        auto& 选中 = 色块(box, "选中", {}, size, {0.20f, 0.45f, 0.40f, 1});
        选中.raycastTarget = false;
        气.小混沌气.push_back(&图标(box, "小混沌气", {-175, 0, 0}, {100, 100}, 混沌之气图标, 品级色[i]));
        标签(box, "名称", {60, 40, 0}, {340, 70}, 38, 阵名[i], engine::TextAnchor::MiddleLeft);
        气.混沌之气数量显示[i] = &标签(box, "数量", {60, -40, 0}, {340, 70}, 36, {}, engine::TextAnchor::MiddleLeft);
        auto& toggle = box.AddComponent<engine::Toggle>();
        toggle.graphic = &选中.gameObject();
        toggle.setGroup(&group);
        // The panel follows the selection at once rather than on the next frame.
        toggle.onValueChanged.AddListener([&气](bool) { 气.混沌之气文本显示(); });
        气.混沌之气选中[i] = &toggle;
    }
    气.混沌之气选中[0]->SetIsOnWithoutNotify(true);
    return 气;
}

}  // namespace

/// Builds the page; see the header.
组件 构建(GameObject& 页面内容) {
    engine::RectTransform& canvas = 顶层(页面内容);

    auto& 加成 = 矩形(页面内容, "属性加成", {}, {}).AddComponent<属性加成>();
    加成.canvas = &canvas;

    按钮(页面内容, "炼妖按钮", {-260, 880, 0}, {400, 110}, "炼妖", 按钮色).onClick.AddListener([&加成] {
        加成.显示按钮();
    });
    按钮(页面内容, "加成按钮", {260, 880, 0}, {400, 110}, "总加成", 按钮色).onClick.AddListener([&加成] {
        加成.加成面板载入();
    });

    混沌之气& 气 = 建聚灵阵面板(页面内容);

    // The panels come last so they cover the page while open.
    建炼妖面板(页面内容, 加成);
    建加成面板(页面内容, 加成);
    停放(*加成.炼妖面板, canvas, 6000);
    停放(*加成.加成面板, canvas, 10000);
    return {&加成, &气};
}

}  // namespace 灵气界面
