// Every text of the main scene reads on what it is drawn on: 4.5 : 1 at least, 3 : 1 for type of 34 units
// and up, the colours of the theme and the kit as drawn (a label's colour tags included), on the colour
// composed from every fill drawn beneath the label's middle, on every page (each page's labels whether it
// is shown or not) in a new game and late in one. Dimmed controls (taking no input of their own accord)
// are exempt, as they are meant to read as unavailable.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/scenes/主场景夹具.h"
#include "game/state/全局数据.h"
#include "support/样品装备.h"

namespace {

using engine::Color;
using engine::GameObject;

void 遍历(const GameObject& o, const std::function<void(const GameObject&)>& f) {
    f(o);
    for (const auto& c : o.children()) 遍历(*c, f);
}

/// The fill an image adds at its middle: its colour, times the middle pixel of its sprite when it has one
/// (a picture without pixels, an icon, adds nothing: its look is not a fill).
bool 填充色(const engine::Image& image, Color& out) {
    Color c = image.color().clamped();
    if (image.sprite) {
        if (!image.sprite->pixels) return false;
        const auto px = image.sprite->pixel(image.sprite->width / 2, image.sprite->height / 2);
        c = {c.r * px[0] / 255.0f, c.g * px[1] / 255.0f, c.b * px[2] / 255.0f, c.a * px[3] / 255.0f};
    }
    out = c;
    return c.a > 0;
}

int 层序(const GameObject& o, int order) {
    if (auto* l = o.GetComponent<engine::Layer>(); l && l->enabled) return l->order;
    return order;
}

float 组透明度(const GameObject& o) {
    auto* g = o.GetComponent<engine::CanvasGroup>();
    return g && g->enabled ? g->alpha : 1.0f;
}

/// Composes onto `under` every fill of the shown subtree `o` (drawn at layer `order` or below `最高层`)
/// that covers `p`, in drawing order.
void 叠加子树(const GameObject& o, engine::Vector2 p, float alpha, int order, int 最高层, Color& under) {
    if (!o.activeSelf()) return;
    alpha *= 组透明度(o);
    order = 层序(o, order);
    if (alpha <= 0 || order > 最高层) return;
    if (auto* m = o.GetComponent<engine::RectMask2D>(); m && m->enabled && !o.transform().worldRect().contains(p)) return;
    Color fill;
    if (auto* image = o.GetComponent<engine::Image>(); image && image->enabled && o.transform().worldRect().contains(p) &&
                                                        填充色(*image, fill)) {
        fill.a *= alpha;
        under = engine::over(fill, under);
    }
    for (const auto& child : o.children()) 叠加子树(*child, p, alpha, order, 最高层, under);
}

/// What the label is drawn on at its middle: the cleared screen, then along the way from the root to it
/// each ancestor's own fill and everything its earlier children draw. The label's own branch counts as
/// shown even where a canvas group hides it now (a page not shown, a panel parked off the screen).
Color 底色(const GameObject& label) {
    std::vector<const GameObject*> 路;
    for (const GameObject* o = &label; o; o = o->parent()) 路.insert(路.begin(), o);
    int 本层 = 0;
    for (const GameObject* o : 路) 本层 = 层序(*o, 本层);
    const auto r = label.transform().worldRect();
    const engine::Vector2 p{r.x + r.width / 2, r.y + r.height / 2};
    Color under{0, 0, 0, 1};
    for (std::size_t i = 0; i + 1 < 路.size(); ++i) {
        const GameObject& o = *路[i];
        Color fill;
        if (auto* image = o.GetComponent<engine::Image>();
            image && image->enabled && o.transform().worldRect().contains(p) && 填充色(*image, fill))
            under = engine::over(fill, under);
        for (const auto& child : o.children()) {
            if (child.get() == 路[i + 1]) break;
            叠加子树(*child, p, 1, 0, 本层, under);
        }
    }
    return under;
}

/// Whether a widget above the label (or on it) refuses input of its own accord: a dimmed control.
bool 暗显(const GameObject& label) {
    for (const GameObject* o = &label; o; o = o->parent())
        if (auto* s = o->GetComponent<engine::Selectable>(); s && s->enabled && !s->selfInteractable()) return true;
    return false;
}

float 底线(const engine::Text& t) { return t.fontSize() >= 34 ? 3.0f : 4.5f; }

std::string 色值(const Color& c) {
    char buf[16];
    const Color d = c.clamped();
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", static_cast<int>(d.r * 255 + 0.5f), static_cast<int>(d.g * 255 + 0.5f),
                  static_cast<int>(d.b * 255 + 0.5f));
    return buf;
}

/// The colour tags the game's texts carry, read from its sources.
std::set<std::string> 源码颜色标签() {
    std::set<std::string> tags;
    const std::regex tag(R"(<color=(#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?)>)");
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(GUAJI_SOURCE_DIR) / "game")) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::sregex_iterator m(s.begin(), s.end(), tag), end; m != end; ++m) tags.insert((*m)[1].str());
    }
    return tags;
}

class 对比度Test : public test_support::主场景夹具 {
protected:
    /// Every label of the scene as drawn now, against its ground; one failure line per pair below the line.
    void 检查全部(const std::string& 场合) {
        std::set<std::string> 已报;
        遍历(scene->root(), [&](const GameObject& o) {
            auto* t = o.GetComponent<engine::Text>();
            if (!t || !t->enabled || !o.activeInHierarchy() || 暗显(o)) return;
            const Color ground = 底色(o);
            std::vector<Color> colours{t->color()};
            for (const auto& span : t->spans().spans) colours.push_back(span.color);
            for (const Color& c : colours) {
                const float ratio = engine::contrastRatio(engine::over(c, ground), ground);
                if (ratio >= 底线(*t)) continue;
                const std::string key = o.path() + 色值(c);
                if (已报.insert(key).second)
                    ADD_FAILURE() << 场合 << ": " << o.path() << " " << 色值(c) << " on " << 色值(ground) << " is " << ratio
                                  << " : 1 (size " << t->fontSize() << ")";
            }
        });
    }

    void 点(const std::string& path) {
        engine::EventSystem::click(物体(path));
        engine.frames(1);
    }
};

TEST_F(对比度Test, 每一行字在它的底上都读得清) {
    启动();
    engine.frames(1);
    检查全部("a new game");

    // Late in the game: every feature open, a roster with a reserve, items of the four qualities.
    基础& d = 全局数据::数据;
    d.关卡 = d.通关最大关卡数 = 20;
    d.英雄是否开放 = d.装备是否开放 = d.炼妖是否开放 = d.梦境副本是否开放 = true;
    d.角色.push_back(d.角色[0]);
    d.角色.back().是否上阵 = false;
    d.角色.back().ID = 2;
    for (int q = 0; q < 4; ++q) d.武器.push_back(test_support::样品装备("一把剑", "wuqi/Sword_1", 3, q, {}));
    d.已装备[0] = 1;
    engine.frames(2);
    检查全部("the character page");
    点("Canvas/角色界面/角色界面1/英雄列表/内容/1");
    检查全部("the upgrade panel");
    点("Canvas/角色界面/角色界面1/升级/关闭");
    for (const char* tab : {"灵气按钮", "英雄按钮", "商店按钮"}) {
        点(std::string("Canvas/底部按钮/") + tab);
        检查全部(tab);
    }
    点("Canvas/底部按钮/装备按钮");
    点("Canvas/装备界面/装备界面1/页签/装备");
    检查全部("the item list");
    点("Canvas/装备界面/装备界面1/装备列表/列表/内容/3");
    检查全部("an item's card");

    // The dream dungeon's map, its first node to choose in gold.
    点("Canvas/装备界面/装备界面1/zhuangbeishuxingxianshi/面板/关闭");
    点("Canvas/底部按钮/角色按钮");
    点("Canvas/角色界面/角色界面1/梦境副本按钮");
    检查全部("the dungeon's entry page");
    点("Canvas/梦境副本/入口页/英雄列表/内容/坐标标识/英雄卡0/选择按钮");
    点("Canvas/梦境副本/送宝物/对话框/先发制人按钮");
    检查全部("the dungeon map");
}

// The labels the game writes colour tags into: every tag its texts carry reads there.
TEST_F(对比度Test, 文本的颜色标签在写入它们的标签上读得清) {
    启动();
    const std::set<std::string> tags = 源码颜色标签();
    ASSERT_FALSE(tags.empty());
    for (const char* path : {"Canvas/梦境副本/战斗事件/战斗成功页面/战斗成功文本", "Canvas/灵气界面/灵气界面1/聚灵阵/文本显示",
                             "Canvas/广告确定界面/对话框/广告描述", "Canvas/梦境副本/FuBen/生命值文本",
                             "Canvas/梦境副本/FuBen/攻击力文本"}) {
        auto& t = 组件<engine::Text>(path);
        const Color ground = 底色(t.gameObject());
        for (const std::string& tag : tags) {
            t.setText("<color=" + tag + ">1</color>");
            ASSERT_EQ(t.spans().spans.size(), 1u);
            const float ratio = engine::contrastRatio(engine::over(t.spans().spans[0].color, ground), ground);
            EXPECT_GE(ratio, 4.5f) << path << ": " << tag << " on " << 色值(ground);
        }
    }
}

}  // namespace
