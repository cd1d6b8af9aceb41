#include "game/scenes/角色界面.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/idle/zhandou.h"
#include "game/idle/轮回.h"
#include "game/scenes/英雄列表.h"
#include "game/state/savs.h"
#include "game/state/功能性提示.h"
#include "game/scenes/控件.h"

// Layout in reference units, offsets from the page content's centre (y up, 1080 × 2160):
//   y  1000        page title (made by the page itself)
//   y   900..660   stage, gold and diamonds, then the five modifier labels
//   y   510..-90   boss picture with its tap target; side buttons left and right of it
//   y  -130        hit-point bar with the HP text
//   y  -210..-1070 the hero cards
namespace 角色界面 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

/// Length of the boss's hurt flash, seconds.
constexpr float 受伤动画时长 = 0.3f;

using 控件::矩形;
using 控件::色块;

engine::Text& 标签(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, int fontSize,
                   engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto& t = 矩形(parent, name, at, size).AddComponent<engine::Text>();
    t.setFontSize(fontSize);
    t.setAlignment(anchor);
    return t;
}

engine::Button& 按钮(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     Color color) {
    auto& image = 色块(parent, name, at, size, color);
    标签(image.gameObject(), "文字", {}, size, 36).setText(caption);
    return image.gameObject().AddComponent<engine::Button>();
}

/// A panel that stands in for a screen another part of the game fills; its close button hides it again.
GameObject& 占位面板(GameObject& parent, const std::string& name, const std::string& title) {
    auto& panel = 色块(parent, name, {}, {1000, 1600}, {0.08f, 0.08f, 0.12f, 0.97f}).gameObject();
    标签(panel, "标题", {0, 700, 0}, {800, 100}, 52).setText(title);
    按钮(panel, "关闭", {0, -700, 0}, {300, 100}, "关闭", {0.30f, 0.30f, 0.36f, 1}).onClick.AddListener([&panel] {
        panel.SetActive(false);
    });
    panel.SetActive(false);
    return panel;
}

/// The first 功能性提示 in the tree below `o`, or null.
功能性提示* 找对话框(const GameObject& o) {
    if (auto* d = o.GetComponent<功能性提示>()) return d;
    for (const auto& child : o.children())
        if (auto* d = 找对话框(*child)) return d;
    return nullptr;
}

}  // namespace

/// Builds the page; see the header for what is taken from the scene.
zhandou& 构建(GameObject& 页面内容, savs* 存档, engine::AudioSource* 剑击声音) {
    auto& 战斗 = 矩形(页面内容, "zhandou", {}, {}).AddComponent<zhandou>();
    战斗.剑击嗖的声音 = 剑击声音;

    const Color 标签色{0.95f, 0.92f, 0.80f, 1};
    战斗.guankabiaoqian = &标签(页面内容, "关卡", {0, 900, 0}, {600, 80}, 48);
    战斗.jinbibiaoqian = &标签(页面内容, "金币", {-290, 820, 0}, {460, 70}, 40, engine::TextAnchor::MiddleLeft);
    战斗.钻石显示文本 = &标签(页面内容, "钻石", {290, 820, 0}, {460, 70}, 40, engine::TextAnchor::MiddleRight);
    战斗.双倍收益文本 = &标签(页面内容, "双倍收益", {-350, 750, 0}, {340, 60}, 30);
    战斗.金币减免文本 = &标签(页面内容, "金币减免", {0, 750, 0}, {340, 60}, 30);
    战斗.伤害减免文本 = &标签(页面内容, "伤害减免", {350, 750, 0}, {340, 60}, 30);
    战斗.BOSS减伤文本 = &标签(页面内容, "BOSS减伤", {-175, 690, 0}, {340, 60}, 30);
    战斗.BOSS易伤文本 = &标签(页面内容, "BOSS易伤", {175, 690, 0}, {340, 60}, 30);
    战斗.jinbibiaoqian->setColor(标签色);
    战斗.钻石显示文本->setColor(标签色);

    // The boss picture; the page may already hold it for the save store.
    GameObject* boss = 页面内容.find("BOSS");
    engine::Image* 图像 = boss ? boss->GetComponent<engine::Image>() : nullptr;
    if (!图像) {
        boss = &矩形(页面内容, "BOSS", {0, 210, 0}, {600, 600});
        图像 = &boss->AddComponent<engine::Image>();
        if (存档) 存档->BOSS图像 = 图像;
    }
    图像->raycastTarget = false;
    战斗.BOSS图像 = 图像;
    auto& 受伤 = boss->AddComponent<engine::Animator>();
    受伤.addClip("受伤", "shoushang", 受伤动画时长);
    战斗.角色受伤 = &受伤;

    // The tap target covers the picture; it is invisible but takes the pointer.
    auto& 点击区域 = 色块(*boss, "点击区域", {}, boss->transform().size, {0, 0, 0, 0});
    点击区域.gameObject().AddComponent<engine::Button>().onClick.AddListener([&战斗] { 战斗.dianji(); });

    // Hit-point bar: a track with a red fill, the HP text on top. The player cannot drag it.
    auto& 血条 = 色块(页面内容, "血量百分比", {0, -130, 0}, {800, 50}, {0.20f, 0.08f, 0.08f, 1});
    血条.raycastTarget = false;
    auto& 填充 = 色块(血条.gameObject(), "填充", {}, {800, 50}, {0.85f, 0.15f, 0.15f, 1});
    填充.raycastTarget = false;
    auto& slider = 血条.gameObject().AddComponent<engine::Slider>();
    slider.fillRect = &填充.gameObject();
    slider.interactable = false;
    slider.SetValueWithoutNotify(1);
    战斗.血量百分比 = &slider;
    战斗.血量显示 = &标签(血条.gameObject(), "血量显示", {}, {800, 50}, 30);

    // Reincarnation button, shown by the boss fight while reincarnation is allowed.
    auto& 轮回按钮 = 按钮(页面内容, "轮回按钮", {-420, 440, 0}, {200, 90}, "轮回", {0.55f, 0.35f, 0.10f, 1});
    auto& 轮回面板 = 轮回按钮.gameObject().AddComponent<::轮回>();
    轮回按钮.onClick.AddListener([&轮回面板] { 轮回面板.轮回点击(); });
    轮回按钮.gameObject().SetActive(false);
    战斗.轮回按钮 = &轮回按钮.gameObject();
    if (功能性提示* 对话框 = 找对话框(页面内容.scene().root()); 对话框 && 对话框->确定轮回) {
        auto* 确定 = 对话框->确定轮回->GetComponent<engine::Button>();
        if (!确定) 确定 = &对话框->确定轮回->AddComponent<engine::Button>();
        确定->onClick.AddListener([&轮回面板] { 轮回面板.确定轮回(); });
    }

    按钮(页面内容, "梦境副本按钮", {420, 440, 0}, {200, 90}, "梦境副本", {0.25f, 0.20f, 0.45f, 1})
        .onClick.AddListener([&战斗] { 战斗.载入梦境副本(); });
    按钮(页面内容, "礼包按钮", {420, 330, 0}, {200, 90}, "礼包", {0.50f, 0.20f, 0.25f, 1})
        .onClick.AddListener([&战斗] { 战斗.载入礼包(); });

    // The hero cards fill the lower part of the page; the statistics button sits left of the boss, the
    // floating numbers rise from the boss's middle.
    英雄列表::构建(页面内容, -640, 860, &页面内容.transform());
    英雄列表::构建伤害统计(页面内容, -420, 330, &页面内容.transform());
    英雄列表::构建伤害数字(页面内容, boss->transform().localPosition.y);

    // Stand-ins for the dungeon entry page and the gift-pack panel until those screens are built.
    战斗.梦境副本 = &占位面板(页面内容, "梦境副本", "梦境副本");
    战斗.礼包界面 = &占位面板(页面内容, "礼包界面", "礼包");
    return 战斗;
}

}  // namespace 角色界面
