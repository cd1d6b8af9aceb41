#include "game/scenes/灵气界面.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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
#include "game/shell/功能锁.h"
#include "game/state/基础.h"

// Layout in reference units, offsets from the page content's centre (y up, 1080 × 2160):
//   y  1000        page title (made by the page itself)
//   y   880        the buttons that open the refining panel and the totals panel
//   y   785..-1055 the spirit-array panel: the turning emblems, the description of the selected array,
//                  its level and prices, the buy button, and the six array toggles with their stocks
// The refining and totals panels cover the page centre while open and are parked beside the canvas
// (6000 and 10000 units right) while closed.
namespace 灵气界面 {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* 混沌之气图标 = "UI/Quest_115";
constexpr const char* 金币图标 = "UI/UI_Graphic_Resource_Coins";

namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

constexpr std::array<const char*, 混沌之气::品级数> 阵名 = {"凡品聚灵阵", "灵品聚灵阵", "圣品聚灵阵",
                                                             "仙品聚灵阵", "神品聚灵阵", "混沌聚灵阵"};
static_assert(色::品级.size() == 混沌之气::品级数);

using 控件::图标;
using 控件::标签;
using 控件::矩形;
using 控件::色块;

constexpr 控件::文字 正文{.颜色 = 色::暖白};
constexpr 控件::文字 左文{.颜色 = 色::暖白, .对齐 = 控件::左};
constexpr 控件::文字 题字{.字号 = 字号::特大, .颜色 = 色::暖白};
constexpr 控件::按钮样式 按钮样式{.底色 = 色::灵气按钮};

/// A closed panel: inactive, `偏移` units right of the canvas position.
void 停放(GameObject& panel, const engine::RectTransform& canvas, float 偏移) {
    const Vector3 at = canvas.position();
    panel.transform().setPosition({at.x + 偏移, at.y, 0});
    panel.SetActive(false);
}

/// The refining panel: essence, the four bonus levels and the tier unlock, each with its buy button,
/// the result line and the close button.
void 建炼妖面板(GameObject& 页面内容, 属性加成& 加成) {
    auto& panel = 色块(页面内容, "炼妖面板", {}, {960, 1500}, 色::灵气面板).gameObject();
    控件::浮层(panel);
    控件::接(加成, &属性加成::炼妖面板, &panel);
    标签(panel, "标题", {0, 660, 0}, {800, 100}, "炼妖", 题字);
    // The unlock line is long ("解锁凡品混沌之气升级英雄-消耗10精魄"), so its row gives the text more room.
    控件::标签们(panel, 加成, {
        {"精魄数量文本", {0, 540, 0}, {800, 80}, {.字号 = 字号::中, .颜色 = 色::暖白}, &属性加成::精魄数量文本},
        {"伤害加成文本", {-140, 400, 0}, {600, 100}, 左文, &属性加成::伤害加成文本},
        {"金币加成文本", {-140, 250, 0}, {600, 100}, 左文, &属性加成::金币加成文本},
        {"灵气获得加成文本", {-140, 100, 0}, {600, 100}, 左文, &属性加成::灵气获得加成文本},
        {"金币消耗减少文本", {-140, -50, 0}, {600, 100}, 左文, &属性加成::金币消耗减少文本},
        {"解锁升级英雄文本", {-95, -200, 0}, {700, 100}, {.字号 = 字号::小, .颜色 = 色::暖白, .对齐 = 控件::左},
         &属性加成::解锁升级英雄文本},
    });
    控件::按钮们(panel, 加成, {
        {"伤害加成升级", {340, 400, 0}, {200, 100}, "升级", 按钮样式, &属性加成::伤害加成升级},
        {"金币加成升级", {340, 250, 0}, {200, 100}, "升级", 按钮样式, &属性加成::金币加成升级},
        {"灵气获得加成升级", {340, 100, 0}, {200, 100}, "升级", 按钮样式, &属性加成::灵气获得加成升级},
        {"金币消耗减少升级", {340, -50, 0}, {200, 100}, "升级", 按钮样式, &属性加成::金币消耗减少升级},
        {"解锁升级英雄", {340, -200, 0}, {200, 100}, "解锁", 按钮样式, &属性加成::解锁升级英雄},
    });
    // Each purchase is dimmed while it would be refused; a tap then writes why on the result line.
    for (const char* 名 : {"伤害加成升级", "金币加成升级", "灵气获得加成升级"})
        控件::如实(*panel.find(名)->GetComponent<engine::Button>(), [] { return 属性加成::能买加成(false); });
    控件::如实(*panel.find("金币消耗减少升级")->GetComponent<engine::Button>(), [] { return 属性加成::能买加成(true); });
    控件::如实(*panel.find("解锁升级英雄")->GetComponent<engine::Button>(), &属性加成::能解锁升级英雄);
    标签(panel, "说明", {0, -380, 0}, {860, 80}, "每级消耗1精魄;金币消耗减少最多90%", {.字号 = 字号::注, .颜色 = 色::暖白});
    控件::标签们(panel, 加成, {{"升级提示文本", {0, -480, 0}, {860, 80}, 正文, &属性加成::升级提示文本}});
    控件::按钮们(panel, 加成, {{"关闭按钮", {0, -640, 0}, {300, 100}, "关闭", {.底色 = 色::关闭}, &属性加成::关闭按钮}});
}

/// The totals panel: the eight global bonus totals and the close button.
void 建加成面板(GameObject& 页面内容, 属性加成& 加成) {
    auto& panel = 色块(页面内容, "加成面板", {}, {960, 1300}, 色::灵气面板).gameObject();
    控件::浮层(panel);
    控件::接(加成, &属性加成::加成面板, &panel);
    标签(panel, "标题", {0, 560, 0}, {800, 100}, "总加成", 题字);
    constexpr 控件::文字 行字{.字号 = 字号::中, .颜色 = 色::暖白, .对齐 = 控件::左};
    控件::标签们(panel, 加成, {
        {"buff攻击力文本", {0, 430, 0}, {800, 90}, 行字, &属性加成::buff攻击力文本},
        {"buff伤害加成文本", {0, 320, 0}, {800, 90}, 行字, &属性加成::buff伤害加成文本},
        {"buff攻击伤害加成文本", {0, 210, 0}, {800, 90}, 行字, &属性加成::buff攻击伤害加成文本},
        {"buff点击伤害加成文本", {0, 100, 0}, {800, 90}, 行字, &属性加成::buff点击伤害加成文本},
        {"buff攻击速度加成文本", {0, -10, 0}, {800, 90}, 行字, &属性加成::buff攻击速度加成文本},
        {"buff金币获得加成文本", {0, -120, 0}, {800, 90}, 行字, &属性加成::buff金币获得加成文本},
        {"buff灵气获得加成文本", {0, -230, 0}, {800, 90}, 行字, &属性加成::buff灵气获得加成文本},
        {"buff金币消耗减少文本", {0, -340, 0}, {800, 90}, 行字, &属性加成::buff金币消耗减少文本},
    });
    控件::按钮们(panel, 加成, {{"关闭按钮", {0, -540, 0}, {300, 100}, "关闭", {.底色 = 色::关闭}, &属性加成::加成面板退出}});
}

/// The spirit-array panel with its component.
混沌之气& 建聚灵阵面板(GameObject& 页面内容) {
    auto& panel = 色块(页面内容, "聚灵阵", {0, -135, 0}, {1040, 1830}, 色::聚灵阵).gameObject();
    auto& 气 = panel.AddComponent<混沌之气>();

    // The emblems: the large one in the middle, the five grades from 灵品 up in a ring around it.
    const Vector3 中心{0, 580, 0};
    控件::接(气, &混沌之气::混沌气, &图标(panel, "混沌气", 中心, {240, 240}, 混沌之气图标, 色::混沌气));
    std::vector<engine::Image*> 大;
    for (std::size_t k = 0; k < 5; ++k) {
        const double 角 = (90.0 + 72.0 * static_cast<double>(k)) * 3.14159265358979323846 / 180.0;
        const Vector3 at{中心.x + static_cast<float>(230 * std::cos(角)), 中心.y + static_cast<float>(230 * std::sin(角)), 0};
        大.push_back(&图标(panel, "大混沌气" + std::to_string(k), at, {100, 100}, 混沌之气图标, 色::品级[k + 1]));
    }
    控件::接(气, &混沌之气::大混沌气, std::move(大));

    控件::标签们(panel, 气, {
        {"文本显示", {0, 200, 0}, {980, 150}, 正文, &混沌之气::文本显示},
        {"聚灵阵等级", {0, 90, 0}, {600, 70}, 正文, &混沌之气::聚灵阵等级},
    });
    气.文本显示->tagGround = 色::聚灵阵;

    // Prices: gold, and (from 灵品 on) the qi of the grade below.
    图标(panel, "升级需要的金币图标", {-420, -10, 0}, {70, 70}, 金币图标);
    控件::标签们(panel, 气, {{"升级需要的金币文本", {-210, -10, 0}, {320, 70}, 左文, &混沌之气::升级需要的金币文本}});
    控件::接(气, &混沌之气::升级混沌之气图标,
             &图标(panel, "升级混沌之气图标", {60, -10, 0}, {70, 70}, 混沌之气图标, 色::品级[1]).gameObject());
    控件::接(气, &混沌之气::升级需要的混沌之气文本,
             &标签(panel, "升级需要的混沌之气文本", {270, -10, 0}, {320, 70}, {}, 左文).gameObject());

    // The component finds the caption "Text" under the button on starting.
    auto& 升级 = 控件::按钮(panel, "升级按钮", {0, -130, 0}, {360, 110}, "开启", {.底色 = 色::灵气按钮, .文字名 = "Text"});
    升级.onClick.AddListener([&气] { 气.升级(); });
    控件::接(气, &混沌之气::升级按钮, &升级);

    // The six arrays, two to a row, lowest grade first; exactly one is selected.
    auto& group = panel.AddComponent<engine::ToggleGroup>();
    std::vector<engine::Image*> 小;
    std::array<engine::Text*, 混沌之气::品级数> 数量{};
    std::array<engine::Toggle*, 混沌之气::品级数> 选中{};
    for (std::size_t i = 0; i < 混沌之气::品级数; ++i) {
        const Vector3 at{i % 2 == 0 ? -255.0f : 255.0f, -310.0f - 210.0f * static_cast<float>(i / 2), 0};
        auto& toggle = 控件::开关(panel, 阵名[i], at, {490, 190}, {}, &group, {.底色 = 色::阵格, .选中色 = 色::阵格选中});
        GameObject& box = toggle.gameObject();
        小.push_back(&图标(box, "小混沌气", {-175, 0, 0}, {100, 100}, 混沌之气图标, 色::品级[i]));
        标签(box, "名称", {60, 40, 0}, {340, 70}, 阵名[i], 左文);
        数量[i] = &标签(box, "数量", {60, -40, 0}, {340, 70}, {}, {.字号 = 字号::小, .颜色 = 色::暖白, .对齐 = 控件::左});
        // The panel follows the selection at once rather than on the next frame.
        toggle.onValueChanged.AddListener([&气](bool) { 气.混沌之气文本显示(); });
        选中[i] = &toggle;
    }
    控件::接(气, &混沌之气::小混沌气, std::move(小));
    控件::接(气, &混沌之气::混沌之气数量显示, 数量);
    控件::接(气, &混沌之气::混沌之气选中, 选中);
    气.混沌之气选中[0]->SetIsOnWithoutNotify(true);
    return 气;
}

}  // namespace

组件 构建(GameObject& 页面内容, engine::RectTransform& canvas) {
    auto& 加成 = 矩形(页面内容, "属性加成", {}, {}).AddComponent<属性加成>();
    控件::接(加成, &属性加成::canvas, &canvas);

    控件::按钮们(页面内容, 加成, {
        {"炼妖按钮", {-260, 880, 0}, {400, 110}, "炼妖", 按钮样式, &属性加成::显示按钮},
        {"加成按钮", {260, 880, 0}, {400, 110}, "总加成", 按钮样式, &属性加成::加成面板载入},
    });

    if (GameObject* 炼妖 = 页面内容.find("炼妖按钮")) {
        auto& lock = 控件::锁(*炼妖, {400, 110}, &基础::炼妖是否开放, 炼妖->find("文字")->GetComponent<engine::Text>());
        炼妖->GetComponent<engine::Button>()->onClick.AddListener([&lock] { lock.访问(); });
    }

    混沌之气& 气 = 建聚灵阵面板(页面内容);

    // The panels come last so they cover the page while open.
    建炼妖面板(页面内容, 加成);
    建加成面板(页面内容, 加成);
    停放(*加成.炼妖面板, canvas, 6000);
    停放(*加成.加成面板, canvas, 10000);
    return {&加成, &气};
}

}  // namespace 灵气界面
