#include "game/scenes/SampleScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/idle/zhandou.h"
#include "game/scenes/角色界面.h"
#include "game/scenes/灵气界面.h"
#include "game/scenes/装备界面.h"
#include "game/scenes/英雄界面.h"
#include "game/shell/声音.h"
#include "game/shell/底部按钮.h"
#include "game/shell/设置.h"
#include "game/shell/键盘操作.h"
#include "game/state/TXTwenben.h"
#include "game/state/savs.h"
#include "game/state/功能性提示.h"
#include "game/scenes/控件.h"

// Layout in reference units (1080 × 2340); positions are offsets from the parent's centre, y up. The
// canvas sits at the screen centre, so its children range over x -540..540 and y -1170..1170:
//   y  1170..990   top strip of the page (page title, settings button at the right)
//   y   990..-990  page body
//   y  -990..-1170 bottom tab bar
namespace SampleScene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float 页面中心Y = 90;     // pages cover everything above the tab bar
constexpr float 页面高 = 2160;
constexpr float 页签栏Y = -1080;
constexpr float 页签栏高 = 180;

using 控件::矩形;
using 控件::色块;

engine::Text& 标签(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, int fontSize,
                   const std::string& text = {}, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto& t = 矩形(parent, name, at, size).AddComponent<engine::Text>();
    t.setFontSize(fontSize);
    t.setAlignment(anchor);
    t.setText(text);
    return t;
}

/// A button: a coloured rectangle with a centred caption "文字".
engine::Button& 按钮(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     Color color) {
    auto& image = 色块(parent, name, at, size, color);
    标签(image.gameObject(), "文字", {}, size, 40, caption);
    return image.gameObject().AddComponent<engine::Button>();
}

struct 页面 {
    engine::CanvasGroup* 组 = nullptr;
    GameObject* 内容 = nullptr;
};

/// A page of the bottom bar: a canvas group with its background, and the content object "<name>1" that
/// holds the page title "标题" and whatever the page shows.
页面 建页面(GameObject& canvas, const std::string& name, const std::string& title, Color background, bool shown) {
    auto& page = 矩形(canvas, name, {0, 页面中心Y, 0}, {engine::Screen::kReferenceWidth, 页面高});
    page.AddComponent<engine::Image>().setColor(background);
    auto& group = page.AddComponent<engine::CanvasGroup>();
    group.alpha = shown ? 1.0f : 0.0f;
    group.interactable = group.blocksRaycasts = shown;
    auto& content = 矩形(page, name + "1", {}, {engine::Screen::kReferenceWidth, 页面高});
    标签(content, "标题", {0, 页面高 / 2 - 80, 0}, {600, 100}, 52, title);
    return {&group, &content};
}

/// The character page also holds the boss picture; its labels, HP bar and tap target join it later.
void 角色页内容(GameObject& content, savs& store) {
    auto& boss = 矩形(content, "BOSS", {0, 210, 0}, {600, 600});
    store.BOSS图像 = &boss.AddComponent<engine::Image>();
}

/// The bottom tab bar with its five tabs; the character tab is on at start and its page is shown.
底部按钮& 建页签栏(GameObject& canvas, const std::array<页面, 5>& pages) {
    auto& bar = 色块(canvas, "底部按钮", {0, 页签栏Y, 0}, {engine::Screen::kReferenceWidth, 页签栏高},
                     {0.06f, 0.06f, 0.09f, 1}).gameObject();
    auto& group = bar.AddComponent<engine::ToggleGroup>();
    auto& nav = bar.AddComponent<底部按钮>();
    nav.角色界面 = pages[0].组;
    nav.灵气界面 = pages[1].组;
    nav.英雄界面 = pages[2].组;
    nav.装备界面 = pages[3].组;
    nav.商店界面 = pages[4].组;
    nav.角色界面1 = pages[0].内容;
    nav.灵气界面1 = pages[1].内容;
    nav.英雄界面1 = pages[2].内容;
    nav.装备界面1 = pages[3].内容;
    nav.商店界面1 = pages[4].内容;

    const std::array<const char*, 5> 名字 = {"角色按钮", "灵气按钮", "英雄按钮", "装备按钮", "商店按钮"};
    const std::array<const char*, 5> 标题 = {"角色", "灵气", "英雄", "装备", "商店"};
    const std::array<engine::Toggle**, 5> 字段 = {&nav.角色按钮, &nav.灵气按钮, &nav.英雄按钮, &nav.装备按钮, &nav.商店按钮};
    constexpr float 宽 = engine::Screen::kReferenceWidth / 5.0f;
    for (std::size_t i = 0; i < 5; ++i) {
        Vector3 at{-engine::Screen::kReferenceWidth / 2.0f + 宽 * (static_cast<float>(i) + 0.5f), 0, 0};
        Vector2 size{宽 - 10, 页签栏高 - 20};
        auto& tab = 色块(bar, 名字[i], at, size, {0.18f, 0.18f, 0.24f, 1}).gameObject();
        auto& highlight = 色块(tab, "选中", {}, size, {0.30f, 0.45f, 0.80f, 1});
        标签(tab, "文字", {}, size, 44, 标题[i]);
        auto& toggle = tab.AddComponent<engine::Toggle>();
        toggle.graphic = &highlight.gameObject();
        toggle.setGroup(&group);
        *字段[i] = &toggle;
    }
    nav.角色按钮->SetIsOnWithoutNotify(true);
    nav.连接按钮();
    for (std::size_t i = 2; i < 5; ++i) pages[i].内容->SetActive(false);  // hero, equipment, shop wait for their tab
    return nav;
}

/// A switch row of the settings panel: the switch's picture (the tap target, whose sprite may show its
/// state), a label, and an on/off mark: "关" under the checkmark "开" that is shown while on.
engine::Toggle& 开关(GameObject& panel, const std::string& name, float y, const std::string& label, const char* sprite) {
    auto& image = 色块(panel, name, {-330, y, 0}, {120, 120}, {1, 1, 1, 1});
    if (sprite)
        image.sprite = engine::Resources::Load(sprite);
    else
        image.setColor({0.35f, 0.55f, 0.45f, 1});
    auto& box = image.gameObject();
    标签(box, "名称", {270, 0, 0}, {380, 100}, 40, label, engine::TextAnchor::MiddleLeft);
    auto& off = 色块(box, "关", {610, 0, 0}, {140, 80}, {0.30f, 0.30f, 0.34f, 1});
    标签(off.gameObject(), "文字", {}, {140, 80}, 36, "关");
    auto& on = 色块(box, "选中", {610, 0, 0}, {140, 80}, {0.20f, 0.65f, 0.30f, 1});
    标签(on.gameObject(), "文字", {}, {140, 80}, 36, "开");
    auto& toggle = box.AddComponent<engine::Toggle>();
    toggle.graphic = &on.gameObject();
    return toggle;
}

/// A volume row: a label and a 0..1 slider with its fill "填充" and handle "滑块".
engine::Slider& 音量条(GameObject& panel, const std::string& name, float y, const std::string& label) {
    标签(panel, name + "标签", {-250, y, 0}, {300, 80}, 36, label, engine::TextAnchor::MiddleLeft);
    auto& track = 色块(panel, name, {150, y, 0}, {500, 40}, {0.25f, 0.25f, 0.30f, 1}).gameObject();
    auto& fill = 色块(track, "填充", {}, {0, 40}, {0.30f, 0.60f, 0.95f, 1});
    auto& handle = 色块(track, "滑块", {}, {60, 60}, {0.92f, 0.92f, 0.95f, 1});
    auto& slider = track.AddComponent<engine::Slider>();
    slider.fillRect = &fill.gameObject();
    slider.handleRect = &handle.gameObject();
    slider.SetValueWithoutNotify(0.5f);
    return slider;
}

/// The settings panel, parked 6000 units right of the canvas until the settings button opens it.
设置& 建设置面板(GameObject& canvas, engine::AudioSource& music, engine::AudioSource& effects) {
    auto& panel = 色块(canvas, "设置", {6000, 0, 0}, {900, 1400}, {0.08f, 0.08f, 0.12f, 0.97f}).gameObject();
    auto& s = panel.AddComponent<设置>();
    s.canvas = &canvas.transform();
    s.背景音乐 = &music;
    s.背景音效 = &effects;
    标签(panel, "标题", {0, 610, 0}, {800, 100}, 56, "设置");
    s.背景音乐选中框 = &开关(panel, "背景音乐选中框", 460, "背景音乐", 设置::音乐开图标);
    s.背景音效选中框 = &开关(panel, "背景音效选中框", 310, "音效", 设置::音效开图标);
    s.背景音乐滑动条 = &音量条(panel, "背景音乐滑动条", 170, "音乐音量");
    s.背景音效滑动条 = &音量条(panel, "背景音效滑动条", 60, "音效音量");
    s.低损耗模式选中框 = &开关(panel, "低损耗模式选中框", -90, "低损耗模式", nullptr);
    s.背景音乐滑动条->onValueChanged.AddListener([&s](float) { s.背景音乐滑动条滑动(); });
    s.背景音效滑动条->onValueChanged.AddListener([&s](float) { s.背景音效滑动条滑动(); });
    标签(panel, "按键说明", {0, -340, 0}, {800, 240}, 32, "键盘操作\n1–5 切换页面\n空格/回车 点击BOSS\nEsc 返回");
    // The icons' licence asks for their authors to be named where they are shown.
    标签(panel, "图标署名", {0, -495, 0}, {860, 50}, 28, "图标: game-icons.net 众作者, CC BY 3.0");
    按钮(panel, "关闭按钮", {0, -590, 0}, {300, 100}, "关闭", {0.45f, 0.20f, 0.20f, 1}).onClick.AddListener([&s] {
        s.关闭按钮();
    });
    return s;
}

/// The notice dialog, parked 5000 units right of the centre until a notice moves it in.
void 功能性提示面板(GameObject& canvas) {
    auto& panel = 色块(canvas, "功能性提示", {5000, 0, 0}, {900, 900}, {0.1f, 0.1f, 0.15f, 0.95f}).gameObject();
    auto& d = panel.AddComponent<功能性提示>();
    d.canvas = &canvas.transform();
    d.文本标题 = &标签(panel, "标题", {0, 360, 0}, {800, 80}, 50);
    d.文本组件 = &标签(panel, "文本", {0, 150, 0}, {800, 260}, 36);
    d.兽肉文本 = &标签(panel, "兽肉", {-280, -80, 0}, {260, 60}, 32);
    d.魂晶文本 = &标签(panel, "魂晶", {0, -80, 0}, {260, 60}, 32);
    d.钻石文本 = &标签(panel, "钻石", {280, -80, 0}, {260, 60}, 32);
    auto& confirm = 色块(panel, "确定轮回", {-180, -320, 0}, {300, 100}, {0.55f, 0.35f, 0.10f, 1}).gameObject();
    标签(confirm, "文字", {}, {300, 100}, 40, "确定轮回");
    confirm.SetActive(false);
    d.确定轮回 = &confirm;
    按钮(panel, "关闭", {180, -320, 0}, {300, 100}, "关闭", {0.30f, 0.30f, 0.36f, 1}).onClick.AddListener([&d] {
        d.退出();
    });
}

}  // namespace

void 构建(engine::Scene& scene) {
    // The save store comes first so that the live record exists before any screen wakes.
    auto& store = scene.createObject("savs").AddComponent<savs>();
    scene.createObject("EventSystem").AddComponent<engine::EventSystem>();

    // The music starts on waking; both sources stay silent until the settings panel starts and applies the
    // saved mutes and volumes, so a player who turned the music off never hears its first moment.
    auto& music = scene.createObject("背景音乐").AddComponent<engine::AudioSource>();
    music.clip = std::string(声音::背景音乐);
    music.loop = true;
    music.playOnAwake = true;
    music.setMute(true);
    auto& effects = scene.createObject("背景音效").AddComponent<engine::AudioSource>();
    effects.clip = std::string(声音::挥剑);
    effects.setMute(true);

    auto& canvas = scene.createObject("Canvas");
    canvas.transform().localPosition = {engine::Screen::kReferenceWidth / 2.0f, engine::Screen::kReferenceHeight / 2.0f, 0};
    canvas.transform().size = {engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight};
    canvas.AddComponent<engine::CanvasScaler>();

    std::array<页面, 5> pages = {
        建页面(canvas, "角色界面", "角色", {0.10f, 0.14f, 0.24f, 1}, true),
        建页面(canvas, "灵气界面", "灵气", {0.07f, 0.22f, 0.20f, 1}, false),
        建页面(canvas, "英雄界面", "英雄", {0.26f, 0.12f, 0.10f, 1}, false),
        建页面(canvas, "装备界面", "装备", {0.22f, 0.19f, 0.07f, 1}, false),
        建页面(canvas, "商店界面", "商店", {0.20f, 0.10f, 0.25f, 1}, false),
    };
    角色页内容(*pages[0].内容, store);
    auto& nav = 建页签栏(canvas, pages);

    // The settings button sits in the pages' top strip, under the panel it opens.
    auto& open = 按钮(canvas, "设置按钮", {450, 1100, 0}, {160, 100}, "设置", {0.22f, 0.22f, 0.30f, 1});
    auto& settings = 建设置面板(canvas, music, effects);
    open.onClick.AddListener([&settings] { settings.显示按钮(); });

    功能性提示面板(canvas);
    角色界面::构建(*pages[0].内容, &store, &effects);  // after the dialog, whose confirm button it binds
    灵气界面::构建(*pages[1].内容);
    装备界面::构建(*pages[3].内容);
    英雄界面::构建(*pages[2].内容, canvas);  // after the character page, whose hero list the sell dialog holds

    auto& guide = canvas.createChild("新手引导");
    guide.SetActive(false);
    store.新手引导 = &guide;

    auto& prompt = canvas.createChild("提示");
    auto& line = prompt.AddComponent<TXTwenben>();
    line.文本 = &标签(prompt, "文本", {0, -200, 0}, {1000, 100}, 30);
    line.文本->gameObject().SetActive(false);

    auto& 键盘 = scene.createObject("键盘操作").AddComponent<键盘操作>();
    键盘.导航 = &nav;
    键盘.点击BOSS = [] {
        if (zhandou* 战斗 = zhandou::Instance()) 战斗->dianji();
    };
}

}  // namespace SampleScene
