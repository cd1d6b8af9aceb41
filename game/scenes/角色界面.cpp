#include "game/scenes/角色界面.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/idle/zhandou.h"
#include "game/idle/轮回.h"
#include "game/scenes/控件.h"
#include "game/shell/功能锁.h"
#include "game/state/基础.h"
#include "game/scenes/美术资源.h"
#include "game/idle/双倍收益时长.h"
#include "game/state/savs.h"

// Layout in reference units, offsets from the page content's centre (y up, 1080 × 2160):
//   y  1000        page title (made by the page itself)
//   y   900..660   stage, gold and diamonds, then the five modifier labels
//   y   510..-90   boss picture with its tap target; side buttons left and right of it
//   y  -130        hit-point bar with the HP text
//   y  -210..-1070 the hero cards
namespace 角色界面 {

namespace {

using engine::GameObject;
namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

/// Length of the boss's hurt flash, seconds.
constexpr float 受伤动画时长 = 0.3f;
constexpr engine::Vector3 BOSS位置{0, 210, 0};
/// The boss's picture and tap target; the floating numbers stay inside it, clear of the buttons beside it.
constexpr engine::Vector2 BOSS大小{600, 600};

}  // namespace

部件 构建(GameObject& 页面内容, const 输入& 输入) {
    auto& 战斗 = 控件::矩形(页面内容, "zhandou", {}, {}).AddComponent<zhandou>();
    if (输入.剑击声音) 控件::接(战斗, &zhandou::剑击嗖的声音, 输入.剑击声音);

    constexpr 控件::文字 小字{.字号 = 字号::注, .颜色 = 色::次要文字};
    // The counters, each after its icon; the modifiers on a strip of their own below them.
    控件::图标(页面内容, "金币图标", {-490, 820, 0}, {64, 64}, 美术资源::路径::金币);
    控件::图标(页面内容, "钻石图标", {490, 820, 0}, {64, 64}, 美术资源::路径::钻石);
    auto& 加成栏 = 控件::色块(页面内容, "加成栏", {0, 730, 0}, {1040, 140}, 色::视图底);
    加成栏.raycastTarget = false;
    控件::标签们(页面内容, 战斗, {
        {"关卡", {0, 900, 0}, {600, 80}, {.字号 = 字号::大}, &zhandou::guankabiaoqian},
        {"金币", {-230, 820, 0}, {440, 70}, {.颜色 = 色::金色, .对齐 = 控件::左}, &zhandou::jinbibiaoqian},
        {"钻石", {230, 820, 0}, {440, 70}, {.颜色 = 色::钻石, .对齐 = 控件::右}, &zhandou::钻石显示文本},
        {"双倍收益", {-350, 760, 0}, {340, 60}, 小字, &zhandou::双倍收益文本},
        {"金币减免", {0, 760, 0}, {340, 60}, 小字, &zhandou::金币减免文本},
        {"伤害减免", {350, 760, 0}, {340, 60}, 小字, &zhandou::伤害减免文本},
        {"BOSS减伤", {0, 700, 0}, {340, 60}, 小字, &zhandou::BOSS减伤文本},
        {"BOSS易伤", {350, 700, 0}, {340, 60}, 小字, &zhandou::BOSS易伤文本},
    });
    // The double income's time left as h:mm:ss, under its seconds.
    auto& 时长 = 控件::标签(页面内容, "双倍收益时长", {-350, 700, 0}, {340, 56}, {}, {.字号 = 字号::注, .颜色 = 色::金色});
    控件::接(页面内容.AddComponent<双倍收益时长>(), &双倍收益时长::文本, &时长);

    // The boss picture, which the save store fills on loading; the tap target covers it, invisible.
    auto& boss = 控件::矩形(页面内容, "BOSS", BOSS位置, BOSS大小);
    auto& 图像 = boss.AddComponent<engine::Image>();
    图像.raycastTarget = false;
    if (输入.存档) 控件::接(*输入.存档, &savs::BOSS图像, &图像);
    控件::接(战斗, &zhandou::BOSS图像, &图像);
    auto& 受伤 = boss.AddComponent<engine::Animator>();
    受伤.addClip("受伤", "shoushang", 受伤动画时长);
    控件::接(战斗, &zhandou::角色受伤, &受伤);
    auto& 点击区域 = 控件::色块(boss, "点击区域", {}, boss.transform().size, 色::透明).gameObject();
    点击区域.AddComponent<engine::Button>().onClick.AddListener([&战斗] { 战斗.dianji(); });

    // Hit-point bar: a track with a red fill, the HP text on top. The player cannot drag it.
    auto& 血条 = 控件::显示条(页面内容, "血量百分比", {0, -130, 0}, {800, 50}, 色::血条);
    控件::接(战斗, &zhandou::血量百分比, &血条);
    控件::标签们(血条.gameObject(), 战斗, {{"血量显示", {}, {800, 50}, 小字, &zhandou::血量显示}});

    // Reincarnation button, shown by the boss fight while reincarnation is allowed.
    auto& 轮回按钮 = 控件::按钮(页面内容, "轮回按钮", {-420, 440, 0}, {200, 90}, "轮回",
                                {.底色 = 色::橙按钮, .字号 = 字号::小});
    auto& 轮回面板 = 轮回按钮.gameObject().AddComponent<::轮回>();
    轮回按钮.onClick.AddListener([&轮回面板] { 轮回面板.轮回点击(); });
    轮回按钮.gameObject().SetActive(false);
    控件::接(战斗, &zhandou::轮回按钮, &轮回按钮.gameObject());
    if (输入.确定轮回) 输入.确定轮回->onClick.AddListener([&轮回面板] { 轮回面板.确定轮回(); });

    控件::按钮们(页面内容, 战斗, {
        {"梦境副本按钮", {420, 440, 0}, {200, 90}, "梦境副本", {.底色 = 色::梦境按钮, .字号 = 字号::小}, &zhandou::载入梦境副本},
        {"礼包按钮", {420, 330, 0}, {200, 90}, "礼包", {.底色 = 色::礼包按钮, .字号 = 字号::小}, &zhandou::载入礼包},
    });

    if (GameObject* 梦境 = 页面内容.find("梦境副本按钮")) {
        auto& lock = 控件::锁(*梦境, {200, 90}, &基础::梦境副本是否开放, 梦境->find("文字")->GetComponent<engine::Text>());
        梦境->GetComponent<engine::Button>()->onClick.AddListener([&lock] { lock.访问(); });
    }

    // The hero cards fill the lower part of the page; the statistics button sits left of the boss, the
    // floating numbers rise over the boss.
    部件 结果{&战斗, &点击区域.transform(), 英雄列表::构建(页面内容, -640, 860, &页面内容.transform())};
    英雄列表::构建伤害统计(页面内容, -420, 330, &页面内容.transform());
    英雄列表::构建伤害数字(页面内容, {BOSS位置.x - BOSS大小.x / 2, BOSS位置.y - BOSS大小.y / 2, BOSS大小.x, BOSS大小.y});

    // The dungeon screen (over the whole canvas) and the gift-pack panel (over every page) are the
    // scene's own.
    return 结果;
}

}  // namespace 角色界面
