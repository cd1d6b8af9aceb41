#include "game/scenes/装备界面.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/equipment/zhuangbei.h"
#include "game/equipment/zhuangbeiduibi.h"
#include "game/equipment/zhuangbeishuxingxianshi.h"
#include "game/equipment/zhuangbeixianshi.h"
#include "game/scenes/装备宝箱.h"
#include "game/scenes/控件.h"

// Layout in reference units, offsets from the page content's centre (1080 × 2160, y up):
//   y  1000        page title (made with the page)
//   y   900        soul crystals (left) and bag fill (right)
//   y   790        the two tabs 宝箱 / 装备
//   y   680..-1020 the chest panel or the item list (kind toggles on top, then the scroll list)
// The cards are as large as the page: a dim backdrop over everything and a panel in the middle. They are
// parked 4000 (new item) and 5000 (detail) units to the left of the page centre, where they go back
// when hidden.
namespace 装备界面 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float 页宽 = 1080;
constexpr float 页高 = 2160;
constexpr float 主区Y = -170;
constexpr float 主区高 = 1700;
constexpr float 主区宽 = 1040;
constexpr float 卡片宽 = 1000;
constexpr float 卡片高 = 170;
constexpr float 卡片间距 = 12;
constexpr float 滚动条宽 = 24;

constexpr Color 卡底色{0.14f, 0.13f, 0.10f, 0.95f};
constexpr Color 面板色{0.09f, 0.09f, 0.12f, 0.98f};
constexpr Color 遮罩色{0, 0, 0, 0.6f};
/// Quality 2 on this page: the palette's pure blue is hard to read on the dark cards, so the page uses
/// a lighter blue for the slot cards and both item cards.
constexpr Color 可读蓝色{0.30f, 0.55f, 1, 1};

using 控件::矩形;
using 控件::色块;

engine::Text& 标签(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, int fontSize,
                   const std::string& text = {}, engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
    auto& t = 矩形(parent, name, at, size).AddComponent<engine::Text>();
    t.setFontSize(fontSize);
    t.setAlignment(anchor);
    t.setText(text);
    t.raycastTarget = false;
    return t;
}

engine::Button& 按钮(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     Color color) {
    auto& image = 色块(parent, name, at, size, color);
    标签(image.gameObject(), "文字", {}, size, 40, caption, engine::TextAnchor::MiddleCenter);
    return image.gameObject().AddComponent<engine::Button>();
}

/// A tab or kind switch: background, the highlight "选中" shown while on, and the caption "文字".
engine::Toggle& 开关(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     engine::ToggleGroup& group, int fontSize) {
    auto& box = 色块(parent, name, at, size, {0.20f, 0.19f, 0.14f, 1}).gameObject();
    auto& on = 色块(box, "选中", {}, size, {0.62f, 0.45f, 0.12f, 1});
    on.raycastTarget = false;
    标签(box, "文字", {}, size, fontSize, caption, engine::TextAnchor::MiddleCenter);
    auto& toggle = box.AddComponent<engine::Toggle>();
    toggle.graphic = &on.gameObject();
    toggle.setGroup(&group);
    return toggle;
}

/// A picture in a frame: the frame (drawn in the quality colour), a dark inset so the colour reads as a
/// border, and the picture on top. Returns the frame; the picture is its child "图片" via `图片`.
engine::Image& 相框(GameObject& parent, const std::string& name, Vector3 at, float 边长, engine::Image*& 图片) {
    auto& frame = 色块(parent, name, at, {边长, 边长}, {1, 1, 1, 1});
    frame.raycastTarget = false;
    auto& inset = 色块(frame.gameObject(), "底", {}, {边长 - 16, 边长 - 16}, {0.05f, 0.05f, 0.07f, 1});
    inset.raycastTarget = false;
    图片 = &色块(frame.gameObject(), "图片", {}, {边长 - 24, 边长 - 24}, {1, 1, 1, 1});
    图片->raycastTarget = false;
    return frame;
}

/// Slot card k: frame and picture, name and level, the equip button. A tap on the card views the item.
zhuangbei& 卡片(GameObject& 内容, int k, float y) {
    auto& 底 = 色块(内容, std::to_string(k), {0, y, 0}, {卡片宽, 卡片高}, 卡底色);
    GameObject& o = 底.gameObject();
    auto& c = o.AddComponent<zhuangbei>();
    c.蓝色 = 可读蓝色;
    c.装备图片框 = &相框(o, "装备图片框", {-405, 0, 0}, 146, c.装备图片);
    c.装备名称 = &标签(o, "装备名称", {-80, 32, 0}, {420, 60}, 42);
    c.装备等级 = &标签(o, "装备等级", {-80, -36, 0}, {420, 50}, 34);

    auto& 按钮图 = 色块(o, "装备按钮", {350, 0, 0}, {240, 100}, {1, 1, 1, 1});
    标签(按钮图.gameObject(), "装备文字", {}, {240, 100}, 40, "装备", engine::TextAnchor::MiddleCenter);
    auto& equip = 按钮图.gameObject().AddComponent<engine::Button>();
    equip.onClick.AddListener([&c, k] { c.携带装备(k); });
    c.装备按钮 = &按钮图.gameObject();

    // The card is the tap target for viewing; the equip button lies on top of it.
    o.AddComponent<engine::Button>().onClick.AddListener([&c, k] { c.查看装备属性(k); });
    return c;
}

/// The item list: the five kind toggles and the scroll list of the cards, under the group 装备阴影.
void 装备列表(GameObject& 内容, 部件& 结果, engine::CanvasGroup*& 阴影, engine::Scrollbar*& 滑动条) {
    auto& 面板 = 色块(内容, "装备列表", {0, 主区Y, 0}, {主区宽, 主区高}, {0, 0, 0, 0.2f}).gameObject();
    阴影 = &面板.AddComponent<engine::CanvasGroup>();

    auto& 种类栏 = 矩形(面板, "种类", {0, 主区高 / 2 - 70, 0}, {主区宽, 100});
    auto& 组 = 种类栏.AddComponent<engine::ToggleGroup>();
    const char* 名称[] = {"武器", "衣服", "裤子", "鞋子", "手套"};
    for (int i = 0; i < 5; ++i)
        结果.种类[static_cast<std::size_t>(i)] =
            &开关(种类栏, 名称[i], {-412.0f + 206.0f * static_cast<float>(i), 0, 0}, {194, 92}, 名称[i], 组, 40);
    结果.种类[0]->SetIsOnWithoutNotify(true);

    const float 视高 = 主区高 - 150;
    const float 视宽 = 卡片宽 + 滚动条宽 + 12;
    auto& 视图 = 色块(面板, "列表", {0, -75, 0}, {视宽, 视高}, {0, 0, 0, 0.25f}).gameObject();
    视图.AddComponent<engine::RectMask2D>();
    auto& 滚动 = 视图.AddComponent<engine::ScrollRect>();
    滚动.horizontal = false;

    const float 内容高 = 卡片数 * (卡片高 + 卡片间距) + 卡片间距;
    auto& 列表内容 = 矩形(视图, "内容", {-滚动条宽 / 2 - 2, (视高 - 内容高) / 2, 0}, {卡片宽, 内容高});
    滚动.content = &列表内容;

    auto& 条 = 色块(视图, "滑动条", {视宽 / 2 - 滚动条宽 / 2 - 2, 0, 0}, {滚动条宽, 视高}, {0.2f, 0.2f, 0.25f, 0.6f});
    auto& 滑块 = 色块(条.gameObject(), "滑块", {}, {滚动条宽, 视高}, {0.6f, 0.6f, 0.7f, 0.9f});
    滑块.raycastTarget = false;
    滑动条 = &条.gameObject().AddComponent<engine::Scrollbar>();
    滑动条->handleRect = &滑块.gameObject();
    滚动.setVerticalScrollbar(滑动条);

    for (int k = 0; k < 卡片数; ++k) {
        const float y = 内容高 / 2 - 卡片间距 - 卡片高 / 2 - static_cast<float>(k) * (卡片高 + 卡片间距);
        结果.卡片[static_cast<std::size_t>(k)] = &卡片(列表内容, k, y);
    }
    滚动.setVerticalNormalizedPosition(1);
}

/// The new-item card: a tap anywhere on it (backdrop or panel) hides it again.
zhuangbeixianshi& 新装备卡(GameObject& 内容, engine::RectTransform& 中心) {
    auto& 卡 = 色块(内容, "zhuangbeixianshi", {-4000, 0, 0}, {页宽, 页高}, 遮罩色).gameObject();
    auto& c = 卡.AddComponent<zhuangbeixianshi>();
    c.蓝色 = 可读蓝色;
    c.中心位置 = &中心;
    卡.AddComponent<engine::Button>().onClick.AddListener([&c] { c.点击任意出(); });

    auto& 面板 = 色块(卡, "面板", {0, 60, 0}, {840, 1040}, 面板色).gameObject();
    标签(面板, "标题", {0, 440, 0}, {760, 90}, 54, "获得新装备", engine::TextAnchor::MiddleCenter);
    engine::Image* 图片 = nullptr;
    相框(面板, "图标框", {0, 220, 0}, 300, 图片);
    c.装备图标 = 图片;
    c.装备名称 = &标签(面板, "装备名称", {0, 20, 0}, {760, 80}, 50, {}, engine::TextAnchor::MiddleCenter);
    c.装备属性 = &标签(面板, "装备属性", {0, -210, 0}, {760, 340}, 42, {}, engine::TextAnchor::UpperCenter);
    标签(面板, "提示", {0, -460, 0}, {760, 60}, 32, "点击任意处继续", engine::TextAnchor::MiddleCenter)
        .setColor({0.7f, 0.7f, 0.7f, 1});
    return c;
}

/// The comparison rows: an arrow icon and a text per stat.
zhuangbeiduibi& 对比卡(GameObject& 面板) {
    auto& o = 矩形(面板, "zhuangbeiduibi", {0, -290, 0}, {860, 640});
    auto& c = o.AddComponent<zhuangbeiduibi>();
    标签(o, "标题", {0, 280, 0}, {860, 70}, 42, "与已装备对比", engine::TextAnchor::MiddleCenter);
    const char* 行[] = {"攻击力", "伤害加深", "攻击伤害加成", "攻击速度", "点击伤害加成", "金币加成"};
    engine::Text** 文本[] = {&c.攻击力文本, &c.伤害加深文本, &c.攻击伤害加成文本,
                             &c.攻击速度文本, &c.点击伤害加成文本, &c.金币加成文本};
    engine::Image** 图像[] = {&c.攻击力图像, &c.伤害加深图像, &c.攻击伤害加成图像,
                              &c.攻击速度图像, &c.点击伤害加成图像, &c.金币加成图像};
    for (int i = 0; i < 6; ++i) {
        const float y = 180 - 92.0f * static_cast<float>(i);
        auto& icon = 色块(o, std::string(行[i]) + "图像", {-380, y, 0}, {64, 64}, {1, 1, 1, 1});
        icon.raycastTarget = false;
        *图像[i] = &icon;
        *文本[i] = &标签(o, std::string(行[i]) + "文本", {50, y, 0}, {760, 80}, 42);
    }
    return c;
}

/// The detail card with the sell and close buttons; the comparison rows sit in its lower half, so they
/// open and hide with it. The backdrop takes the taps meant for the list below and closes the card.
zhuangbeishuxingxianshi& 详情卡(GameObject& 内容, engine::RectTransform& 中心, zhuangbeiduibi*& 对比) {
    auto& 卡 = 矩形(内容, "zhuangbeishuxingxianshi", {-5000, 0, 0}, {页宽, 页高});
    auto& c = 卡.AddComponent<zhuangbeishuxingxianshi>();
    c.中心位置 = &中心;
    色块(卡, "背景", {}, {页宽, 页高}, 遮罩色).gameObject().AddComponent<engine::Button>().onClick.AddListener([&c] {
        c.隐藏();
    });

    auto& 面板 = 色块(卡, "面板", {0, 0, 0}, {980, 1900}, 面板色).gameObject();
    engine::Image* 图片 = nullptr;
    c.装备框 = &相框(面板, "装备框", {-270, 720, 0}, 320, 图片);
    c.装备图片 = 图片;
    c.装备名称 = &标签(面板, "装备名称", {170, 810, 0}, {500, 80}, 50);
    c.装备等级 = &标签(面板, "装备等级", {170, 720, 0}, {500, 70}, 42);
    c.装备价值 = &标签(面板, "装备价值", {170, 640, 0}, {500, 70}, 42);
    c.装备属性 = &标签(面板, "装备属性", {0, 340, 0}, {860, 300}, 42, {}, engine::TextAnchor::UpperLeft);
    对比 = &对比卡(面板);
    按钮(面板, "出售", {-220, -840, 0}, {340, 120}, "出售", {0.55f, 0.20f, 0.18f, 1}).onClick.AddListener([&c] {
        c.出售装备();
    });
    按钮(面板, "关闭", {220, -840, 0}, {340, 120}, "关闭", {0.30f, 0.30f, 0.36f, 1}).onClick.AddListener([&c] {
        c.隐藏();
    });
    return c;
}

}  // namespace

部件 构建(GameObject& 内容) {
    部件 结果;

    标签(内容, "魂晶标签", {-440, 900, 0}, {110, 70}, 40, "魂晶");
    auto& 魂晶 = 标签(内容, "魂晶", {-230, 900, 0}, {300, 70}, 40);
    标签(内容, "背包标签", {200, 900, 0}, {110, 70}, 40, "背包");
    auto& 背包 = 标签(内容, "背包", {370, 900, 0}, {220, 70}, 40);

    auto& 页签 = 矩形(内容, "页签", {0, 790, 0}, {主区宽, 110});
    auto& 页签组 = 页签.AddComponent<engine::ToggleGroup>();
    结果.宝箱页签 = &开关(页签, "宝箱", {-262, 0, 0}, {510, 104}, "宝箱", 页签组, 44);
    结果.装备页签 = &开关(页签, "装备", {262, 0, 0}, {510, 104}, "装备", 页签组, 44);
    结果.宝箱页签->SetIsOnWithoutNotify(true);

    装备宝箱::宝箱面板 宝箱 = 装备宝箱::构建(内容, 主区Y, 主区高);
    engine::CanvasGroup* 装备阴影 = nullptr;
    engine::Scrollbar* 滑动条 = nullptr;
    装备列表(内容, 结果, 装备阴影, 滑动条);

    for (zhuangbei* c : 结果.卡片) {
        装备宝箱::连接(宝箱, *c);
        c->魂晶显示文本 = &魂晶;
        c->背包上限 = &背包;
        c->宝箱是否选中 = 结果.宝箱页签;
        c->武器是否选中 = 结果.种类[0];
        c->衣服是否选中 = 结果.种类[1];
        c->裤子是否选中 = 结果.种类[2];
        c->鞋子是否选中 = 结果.种类[3];
        c->手套是否选中 = 结果.种类[4];
        c->装备阴影 = 装备阴影;
        c->滑动条 = 滑动条;
    }
    // Changing the kind or the tab starts the list at its top again.
    zhuangbei& 首张 = *结果.卡片[0];
    for (engine::Toggle* t : 结果.种类)
        t->onValueChanged.AddListener([&首张](bool on) {
            if (on) 首张.滑动条归一();
        });
    for (engine::Toggle* t : {结果.宝箱页签, 结果.装备页签})
        t->onValueChanged.AddListener([&首张](bool on) {
            if (on) 首张.滑动条归一();
        });

    auto& 中心 = 矩形(内容, "中心位置", {}, {});
    结果.新装备 = &新装备卡(内容, 中心.transform());
    结果.详情 = &详情卡(内容, 中心.transform(), 结果.对比);

    // The totals follow the items whatever page is shown, so they live on the page itself, which stays
    // active while its contents are switched off.
    装备宝箱::构建装备加成(内容.parent() ? *内容.parent() : 内容);
    return 结果;
}

}  // namespace 装备界面
