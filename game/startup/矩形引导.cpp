#include "game/startup/矩形引导.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Material.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/state/全局数据.h"

namespace {

constexpr std::array<const char*, 9> 提示们 = {
    "欢迎进入游戏，现在简单为你介绍下游戏，\n点击角色进入角色操作界面",
    "点击升级攻击力按钮可以提升攻击力",
    "点击升级攻击速度按钮可以提升攻击速度",
    "点击锻炼按钮可以提升角色成长值",
    "上滑可以看到技能当前角色拥有的技能！",
    "点击更换技能按钮可以随机更换一个技能！\n天赋技能无法更换！",
    "点击更换技能按钮可以随机更换一个技能！\n天赋技能无法更换！",
    "点击BOSS可以对BOSS造成伤害\n角色上阵后也会自动攻击BOSS\n注:上阵超过5名角色BOSS会获得伤害减免.",
    "恭喜你完成基本的新手引导\n游戏内还有许多内容等待你的探索！",
};

/// The bar at step 4 advances the tutorial once it reads below this.
constexpr float 上滑到 = 0.55f;
/// How far right of the canvas the overlay waits while out of view, canvas units.
constexpr float 让开 = 2000;
/// Gap between the hole and the hint, canvas units.
constexpr float 提示间隔 = 40;

bool 打开(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

const char* 矩形引导::提示文本(int 步) {
    return 步 >= 0 && 步 < static_cast<int>(提示们.size()) ? 提示们[static_cast<std::size_t>(步)] : "";
}

engine::RectTransform* 矩形引导::步骤目标(int 步) const {
    const std::array<engine::RectTransform*, 8> 目标们 = {button, button1, button2, button3, button4, button5, button6, button7};
    return 步 >= 0 && 步 < 8 ? 目标们[static_cast<std::size_t>(步)] : nullptr;
}

engine::RectTransform* 矩形引导::当前目标(int 步) const {
    if (步 >= 1 && 步 <= 6 && 升级面板 && !打开(升级面板)) return button;  // the card opens the panel
    if (步 == 6 && 更换对话框 && !打开(更换对话框)) return button5;        // slot two opens the dialog
    if (步 == 7 && 打开(升级面板) && 关闭升级面板) return 关闭升级面板;   // the panel covers the boss
    return 步骤目标(步);
}

void 矩形引导::Start() {
    引导的类::Start();
    if (全局数据::数据.新手教程 >= 9 && 新手引导界面) 新手引导界面->SetActive(false);
}

bool 矩形引导::有对话框() const {
    return std::any_of(让路.begin(), 让路.end(),
                       [](const engine::GameObject* o) { return 打开(o) && engine::Layer::onScreen(*o); });
}

void 矩形引导::移到(float 偏移x) {
    if (!canvas) return;
    const engine::Vector3 c = canvas->position();
    transform().setPosition({c.x + 偏移x, c.y, 0});
}

void 矩形引导::Guide(engine::RectTransform* canvass, engine::RectTransform* target_) {
    点击位置 = target_;
    引导的类::Guide(canvass, target_);
    if (!target_) return;
    widht = (targetCorners[3].x - targetCorners[0].x) * 0.5f;
    heightl = (targetCorners[1].y - targetCorners[0].y) * 0.5f;
    if (material) {
        material->SetFloat("_SliderX", widht);
        material->SetFloat("_SliderY", heightl);
    }
}

void 矩形引导::Update() {
    基础& 数据 = 全局数据::数据;
    const int 步 = 数据.新手教程;
    if (步 < 0 || 步 > 8) return;
    // Where the darkness and its hole lie is only seen: nobody watching, it stays where it is.
    const bool 摆放 = engine::Screen::watched();
    if (有对话框()) {
        if (摆放) 移到(让开);
        return;
    }
    if (摆放) 移到(0);
    if (提示内容) 提示内容->setText(提示文本(步));
    if (步 == 1 && 滑动条 && 滑动条->value() != 1) 滑动条->setValue(1);
    if (步 <= 7 && 摆放) Guide(canvas, 当前目标(步));
    if (步 == 4 && 滑动条 && 滑动条->value() < 上滑到) 数据.新手教程 = 5;
    if (步 == 8 && 关闭按钮) 关闭按钮->SetActive(true);
    if (摆放) 摆放提示();
}

/// The hint sits above the hole when the hole is in the lower half of the canvas, else below it.
void 矩形引导::摆放提示() {
    if (!提示内容 || !canvas) return;
    engine::RectTransform& t = 提示内容->transform();
    const float 半高 = t.size.y / 2, 画布半高 = canvas->size.y / 2;
    float y = center.y < 0 ? center.y + heightl + 提示间隔 + 半高 : center.y - heightl - 提示间隔 - 半高;
    y = std::clamp(y, -画布半高 + 半高, 画布半高 - 半高);
    t.localPosition = {0, y, 0};
}

void 矩形引导::点击关闭() {
    移到(让开);
    全局数据::数据.新手教程 = 9;
    if (新手引导界面) 新手引导界面->SetActive(false);
}
