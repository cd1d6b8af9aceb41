#include "game/scenes/页签栏.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/scenes/控件.h"
#include "engine/ui/Text.h"
#include "game/shell/底部按钮.h"
#include "game/state/产品.h"
#include "game/state/基础.h"

// Layout in reference units; the canvas's children range over x -540..540 and y -1170..1170:
//   y  1170..990   top strip of the page (page title, settings button at the right)
//   y   990..-990  page body
//   y  -990..-1170 the tab bar
namespace 页签栏 {

namespace {

namespace 色 = 主题::色;

constexpr float 页宽 = 产品::参考宽度;
constexpr float 页面中心Y = 90;  // pages cover everything above the tab bar
constexpr float 页面高 = 2160;
constexpr float 页签栏Y = -1080;
constexpr float 页签栏高 = 180;

struct 页说明 {
    const char* 名;       ///< the page object; its content is "<名>1"
    const char* 标题;     ///< the page title and the tab's caption
    const char* 页签;     ///< the tab object
    engine::Color 背景;
    控件::字段<底部按钮, engine::CanvasGroup*> 组;
    控件::字段<底部按钮, engine::GameObject*> 内容;
    控件::字段<底部按钮, engine::Toggle*> 按钮;
    bool 基础::*开放 = nullptr;  ///< the flag that opens the page (none: always open)
};
const std::array<页说明, 页数> 页表 = {{
    {"角色界面", "角色", "角色按钮", 色::角色页, &底部按钮::角色界面, &底部按钮::角色界面1, &底部按钮::角色按钮},
    {"灵气界面", "灵气", "灵气按钮", 色::灵气页, &底部按钮::灵气界面, &底部按钮::灵气界面1, &底部按钮::灵气按钮},
    {"英雄界面", "英雄", "英雄按钮", 色::英雄页, &底部按钮::英雄界面, &底部按钮::英雄界面1, &底部按钮::英雄按钮, &基础::英雄是否开放},
    {"装备界面", "装备", "装备按钮", 色::装备页, &底部按钮::装备界面, &底部按钮::装备界面1, &底部按钮::装备按钮, &基础::装备是否开放},
    {"商店界面", "商店", "商店按钮", 色::商店页, &底部按钮::商店界面, &底部按钮::商店界面1, &底部按钮::商店按钮},
}};

}  // namespace

页面们 建页面(engine::GameObject& canvas) {
    页面们 pages;
    for (std::size_t i = 0; i < 页数; ++i) {
        const 页说明& p = 页表[i];
        const bool shown = i == 角色;
        auto& page = 控件::色块(canvas, p.名, {0, 页面中心Y, 0}, {页宽, 页面高}, p.背景).gameObject();
        auto& group = page.AddComponent<engine::CanvasGroup>();
        group.alpha = shown ? 1.0f : 0.0f;
        group.interactable = group.blocksRaycasts = shown;
        auto& content = 控件::矩形(page, std::string(p.名) + "1", {}, {页宽, 页面高});
        控件::标签(content, "标题", {0, 页面高 / 2 - 80, 0}, {600, 100}, p.标题, {.字号 = 主题::字号::标题});
        pages[i] = {&group, &content};
    }
    return pages;
}

底部按钮& 构建(engine::GameObject& canvas, const 页面们& pages) {
    auto& bar = 控件::色块(canvas, "底部按钮", {0, 页签栏Y, 0}, {页宽, 页签栏高}, 色::页签栏).gameObject();
    auto& group = bar.AddComponent<engine::ToggleGroup>();
    auto& nav = bar.AddComponent<底部按钮>();
    constexpr float 宽 = 页宽 / static_cast<float>(页数);
    for (std::size_t i = 0; i < 页数; ++i) {
        const 页说明& p = 页表[i];
        p.组.放(nav, pages[i].组);
        p.内容.放(nav, pages[i].内容);
        const engine::Vector3 at{-页宽 / 2 + 宽 * (static_cast<float>(i) + 0.5f), 0, 0};
        const engine::Vector2 size{宽 - 10, 页签栏高 - 20};
        auto& tab = 控件::开关(bar, p.页签, at, size, p.标题, &group, {.字号 = 主题::字号::中});
        p.按钮.放(nav, &tab);
        if (p.开放)
            控件::锁(tab.gameObject(), size, p.开放, tab.gameObject().find("文字")->GetComponent<engine::Text>(), &tab);
    }
    nav.角色按钮->SetIsOnWithoutNotify(true);
    nav.连接按钮();
    // Every content stays on while the scene wakes, so the components of all pages exist from the start;
    // the bar's Start then switches off the hero, equipment and shop contents until their tab is chosen.
    return nav;
}

}  // namespace 页签栏
