#include "game/scenes/英雄列表.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/idle/TxTshanghaixianshi.h"
#include "game/idle/juese0.h"
#include "game/idle/shanghaijisuan.h"
#include "game/idle/shoushang.h"
#include "game/scenes/升级面板.h"
#include "game/scenes/控件.h"

// Layout in reference units. A card is 1020 × 200 with 16 units between cards; inside a card (offsets
// from its centre, y up):
//   left column   name (y 58), level (y 0), growth (y -58)
//   middle column attack (y 32), attack interval (y -32)
//   right column  deploy button with the state label (y 45), sell button (y -50)
namespace 英雄列表 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float 卡片宽 = 1020;
constexpr float 卡片高 = 200;
constexpr float 卡片间距 = 16;
constexpr float 滚动条宽 = 24;

using 控件::矩形;
using 控件::色块;

engine::Text& 标签(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, int fontSize,
                   engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
    auto& t = 矩形(parent, name, at, size).AddComponent<engine::Text>();
    t.setFontSize(fontSize);
    t.setAlignment(anchor);
    t.raycastTarget = false;
    return t;
}

engine::Button& 按钮(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     Color color) {
    auto& image = 色块(parent, name, at, size, color);
    标签(image.gameObject(), "文字", {}, size, 34, engine::TextAnchor::MiddleCenter).setText(caption);
    return image.gameObject().AddComponent<engine::Button>();
}

/// The world position of `o` as a transform for the components that want one.
engine::RectTransform& 或者(engine::RectTransform* t, GameObject& o) { return t ? *t : o.transform(); }

juese0& 卡片(GameObject& 内容, int k, float y, GameObject& 面板, engine::RectTransform& canvas) {
    auto& 底 = 色块(内容, std::to_string(k), {0, y, 0}, {卡片宽, 卡片高}, {0.16f, 0.14f, 0.20f, 0.92f});
    auto& 卡 = 底.gameObject().AddComponent<juese0>();
    GameObject& o = 底.gameObject();
    卡.升级 = &面板;
    卡.canvas = &canvas;
    卡.名称 = &标签(o, "名称", {-300, 58, 0}, {380, 60}, 40);
    卡.等级 = &标签(o, "等级", {-300, 0, 0}, {380, 50}, 30);
    卡.成长值 = &标签(o, "成长值", {-300, -58, 0}, {380, 50}, 30);
    卡.攻击力 = &标签(o, "攻击力", {90, 32, 0}, {420, 50}, 30);
    卡.攻击速度 = &标签(o, "攻击速度", {90, -32, 0}, {420, 50}, 30);

    auto& 上下阵 = 色块(o, "上下阵按钮", {385, 45, 0}, {210, 80}, {0.22f, 0.30f, 0.40f, 1});
    卡.上阵 = &标签(上下阵.gameObject(), "上阵", {}, {210, 80}, 34, engine::TextAnchor::MiddleCenter);
    卡.上下阵按钮 = &上下阵.gameObject().AddComponent<engine::Button>();

    auto& 出售 = 按钮(o, "出售按钮", {385, -50, 0}, {210, 70}, "出售", {0.45f, 0.18f, 0.18f, 1});
    卡.出售 = &出售;
    卡.出售按钮 = &出售.gameObject();
    // The main hero can be neither sold nor withdrawn: its card's buttons take no input.
    if (k == 0) 卡.出售->interactable = 卡.上下阵按钮->interactable = false;

    // The card itself is the tap target that opens the upgrade panel; its buttons lie on top of it.
    o.AddComponent<engine::Button>().onClick.AddListener([&卡] { 卡.dianji(); });
    return 卡;
}

}  // namespace

/// The list's content is as tall as the twenty cards; the view starts at card 0.
卡片列表 构建(GameObject& 父, float 位置y, float 高度, engine::RectTransform* canvas) {
    卡片列表 结果;
    engine::RectTransform& 中心 = 或者(canvas, 父);

    const float 视宽 = 卡片宽 + 滚动条宽 + 20;
    auto& 视图 = 色块(父, "英雄列表", {0, 位置y, 0}, {视宽, 高度}, {0, 0, 0, 0.25f});
    GameObject& 列表 = 视图.gameObject();
    列表.AddComponent<engine::RectMask2D>();
    auto& 滚动 = 列表.AddComponent<engine::ScrollRect>();
    滚动.horizontal = false;

    const float 内容高 = 卡片数 * (卡片高 + 卡片间距) + 卡片间距;
    auto& 内容 = 矩形(列表, "内容", {-滚动条宽 / 2, (高度 - 内容高) / 2, 0}, {卡片宽, 内容高});
    滚动.content = &内容;

    auto& 条 = 色块(列表, "滚动条", {视宽 / 2 - 滚动条宽 / 2 - 4, 0, 0}, {滚动条宽, 高度}, {0.2f, 0.2f, 0.25f, 0.6f});
    auto& 滑块 = 色块(条.gameObject(), "滑块", {}, {滚动条宽, 高度}, {0.6f, 0.6f, 0.7f, 0.9f});
    滑块.raycastTarget = false;
    auto& 滚动条 = 条.gameObject().AddComponent<engine::Scrollbar>();
    滚动条.handleRect = &滑块.gameObject();
    滚动.setVerticalScrollbar(&滚动条);

    GameObject& 面板 = *::升级面板::构建(父, 中心).对象;
    for (int k = 0; k < 卡片数; ++k) {
        const float y = 内容高 / 2 - 卡片间距 - 卡片高 / 2 - k * (卡片高 + 卡片间距);
        结果.卡片[static_cast<std::size_t>(k)] = &卡片(内容, k, y, 面板, 中心);
    }
    滚动.setVerticalNormalizedPosition(1);

    结果.列表 = &列表;
    结果.升级面板 = &面板;
    return 结果;
}

shanghaijisuan& 构建伤害统计(GameObject& 父, float 按钮x, float 按钮y, engine::RectTransform* 中心位置) {
    auto& 统计 = 矩形(父, "shanghaijisuan", {}, {}).AddComponent<shanghaijisuan>();
    engine::RectTransform& 中心 = 或者(中心位置, 父);
    统计.中心位置 = &中心;

    按钮(父, "伤害统计按钮", {按钮x, 按钮y, 0}, {200, 90}, "伤害统计", {0.20f, 0.35f, 0.30f, 1})
        .onClick.AddListener([&统计] { 统计.显示面板(); });

    auto& 面板 = 色块(父, "伤害显示", {}, {900, 1400}, {0.06f, 0.07f, 0.10f, 0.96f}).gameObject();
    标签(面板, "标题", {0, 620, 0}, {800, 90}, 48, engine::TextAnchor::MiddleCenter).setText("伤害统计");
    auto& 列表 = 标签(面板, "伤害文本", {0, 20, 0}, {820, 1080}, 32, engine::TextAnchor::UpperLeft);
    列表.setRichText(false);
    统计.伤害文本 = &列表;

    auto& 开关 = 色块(面板, "开关", {-330, -620, 0}, {60, 60}, {0.3f, 0.3f, 0.35f, 1});
    auto& 勾 = 色块(开关.gameObject(), "勾", {}, {40, 40}, {0.9f, 0.9f, 0.9f, 1});
    勾.raycastTarget = false;
    auto& toggle = 开关.gameObject().AddComponent<engine::Toggle>();
    toggle.graphic = &勾.gameObject();
    toggle.interactable = false;  // nothing listens to it
    统计.开关 = &toggle;

    按钮(面板, "关闭", {0, -620, 0}, {300, 100}, "关闭", {0.30f, 0.30f, 0.36f, 1}).onClick.AddListener([&统计] {
        统计.隐藏面板();
    });
    统计.伤害显示 = &面板;
    统计.隐藏面板();
    return 统计;
}

/// The spawner stands at the screen's horizontal centre, so the numbers spread across the whole width.
shoushang& 构建伤害数字(GameObject& 父, float y) {
    auto& 对象 = 矩形(父, "shoushang", {0, y, 0}, {});
    auto p = 对象.transform().position();
    p.x = static_cast<float>(engine::Screen::width()) / 2;
    对象.transform().setPosition(p);
    auto& 数字 = 对象.AddComponent<shoushang>();
    数字.伤害显示父组件 = &父.transform();
    数字.伤害显示预制体 = [](GameObject& root) {
        root.transform().size = {400, 80};
        auto& t = root.AddComponent<engine::Text>();
        t.setFontSize(56);
        t.setAlignment(engine::TextAnchor::MiddleCenter);
        t.setColor({1, 0.85f, 0.2f, 1});
        t.setRichText(false);
        t.raycastTarget = false;  // numbers over the boss must not catch its taps
        root.AddComponent<TxTshanghaixianshi>();
    };
    return 数字;
}

}  // namespace 英雄列表
