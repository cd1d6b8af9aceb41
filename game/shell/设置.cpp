#include "game/shell/设置.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/state/全局数据.h"

namespace {

/// Shows `路径` on the switch's own image (the picture the player taps).
void 换图标(engine::Toggle* 开关, const char* 路径) {
    if (!开关) return;
    if (auto* 图 = 开关->gameObject().GetComponent<engine::Image>()) 图->sprite = engine::Resources::Load(路径);
}

}  // namespace

// Runs after every Awake, so the save store has already loaded the record.
void 设置::Start() {
    if (wired(背景音乐选中框, "背景音乐选中框")) 背景音乐选中框->onValueChanged.AddListener([this](bool on) { 背景音乐选中框触发(on); });
    if (wired(背景音效选中框, "背景音效选中框")) 背景音效选中框->onValueChanged.AddListener([this](bool on) { 音效图片选中框触发(on); });
    if (wired(低损耗模式选中框, "低损耗模式选中框")) 低损耗模式选中框->onValueChanged.AddListener([this](bool on) { 低损耗模式触发(on); });
    const 基础& 数据 = 全局数据::数据;
    if (wired(背景音乐, "背景音乐")) {
        背景音乐->setMute(!数据.背景音乐是否开启);
        背景音乐->setVolume(static_cast<float>(数据.背景音乐大小));
    }
    if (wired(背景音效, "背景音效")) {
        背景音效->setMute(!数据.背景音效是否开启);
        背景音效->setVolume(static_cast<float>(数据.背景音效大小));
    }
}

void 设置::音乐图标与静音(bool 开) {
    换图标(背景音乐选中框, 开 ? 音乐开图标 : 音乐关图标);
    if (wired(背景音乐, "背景音乐")) 背景音乐->setMute(!开);
}

void 设置::音效图标与静音(bool 开) {
    换图标(背景音效选中框, 开 ? 音效开图标 : 音效关图标);
    if (wired(背景音效, "背景音效")) 背景音效->setMute(!开);
}

void 设置::背景音乐选中框触发(bool arg0) {
    全局数据::数据.背景音乐是否开启 = arg0;
    音乐图标与静音(arg0);
}

void 设置::音效图片选中框触发(bool arg0) {
    全局数据::数据.背景音效是否开启 = arg0;
    音效图标与静音(arg0);
}

void 设置::低损耗模式触发(bool arg0) {
    全局数据::数据.低损耗模式 = arg0;
    换图标(低损耗模式选中框, arg0 ? 低损耗开图标 : 低损耗关图标);
}

void 设置::背景音乐滑动条滑动() {
    if (!wired(背景音乐滑动条, "背景音乐滑动条")) return;
    全局数据::数据.背景音乐大小 = 背景音乐滑动条->value();
    if (wired(背景音乐, "背景音乐")) 背景音乐->setVolume(背景音乐滑动条->value());
}

void 设置::背景音效滑动条滑动() {
    if (!wired(背景音效滑动条, "背景音效滑动条")) return;
    全局数据::数据.背景音效大小 = 背景音效滑动条->value();
    if (wired(背景音效, "背景音效")) 背景音效->setVolume(背景音效滑动条->value());
}

// Switches and sliders are set without their handlers: the handlers would only store back what was just
// read, and a slider holds a float, so storing its value back would change a saved volume such as 0.3
// into 0.30000001192092896.
void 设置::显示按钮() {
    const 基础& 数据 = 全局数据::数据;
    音乐图标与静音(数据.背景音乐是否开启);
    音效图标与静音(数据.背景音效是否开启);
    if (wired(背景音乐选中框, "背景音乐选中框")) 背景音乐选中框->SetIsOnWithoutNotify(数据.背景音乐是否开启);
    if (wired(背景音效选中框, "背景音效选中框")) 背景音效选中框->SetIsOnWithoutNotify(数据.背景音效是否开启);
    if (wired(低损耗模式选中框, "低损耗模式选中框")) 低损耗模式选中框->SetIsOnWithoutNotify(数据.低损耗模式);
    换图标(低损耗模式选中框, 数据.低损耗模式 ? 低损耗开图标 : 低损耗关图标);
    if (wired(背景音乐滑动条, "背景音乐滑动条")) 背景音乐滑动条->SetValueWithoutNotify(static_cast<float>(数据.背景音乐大小));
    if (wired(背景音效滑动条, "背景音效滑动条")) 背景音效滑动条->SetValueWithoutNotify(static_cast<float>(数据.背景音效大小));
    if (wired(背景音乐, "背景音乐")) 背景音乐->setVolume(static_cast<float>(数据.背景音乐大小));
    if (wired(背景音效, "背景音效")) 背景音效->setVolume(static_cast<float>(数据.背景音效大小));
    if (!wired(canvas, "canvas")) return;
    engine::Vector3 到 = canvas->position();
    transform().setPosition({到.x, 到.y, 0});
}

void 设置::关闭按钮() {
    if (!wired(canvas, "canvas")) return;
    engine::Vector3 到 = canvas->position();
    transform().setPosition({到.x + 6000, 到.y, transform().position().z});
}
