#include "game/shell/设置.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/PosixFileSystem.h"
#include "game/state/savs.h"
#include "game/state/全局数据.h"

namespace {

/// Shows `路径` on the switch's own image (the picture the player taps).
void 换图标(engine::Toggle* 开关, const char* 路径) {
    if (!开关) return;
    if (auto* 图 = 开关->gameObject().GetComponent<engine::Image>()) 图->sprite = engine::Resources::Load(路径);
}

constexpr std::string_view 记数法键 = "数字显示=";
constexpr std::size_t 设置文件上限 = 4096;

/// The file layer the save store uses (the tests' own, else the real file system).
engine::FileSystem& 文件层() {
    static engine::PosixFileSystem 真实;
    return savs::文件层 ? *savs::文件层 : 真实;
}

}  // namespace

std::string 设置::设置文件(const std::string& 存档路径) {
    return engine::FileSystem::directoryOf(存档路径) + "/Settings.txt";
}

数值格式::记数法 设置::读记数法(std::string_view 文本) {
    while (!文本.empty()) {
        const std::size_t 行尾 = 文本.find('\n');
        std::string_view 行 = 文本.substr(0, 行尾);
        if (!行.empty() && 行.back() == '\r') 行.remove_suffix(1);
        if (行 == std::string(记数法键) + "万亿") return 数值格式::记数法::万亿;
        if (行尾 == std::string_view::npos) break;
        文本.remove_prefix(行尾 + 1);
    }
    return 数值格式::记数法::原样;
}

std::string 设置::记数法文本(数值格式::记数法 方式) {
    return std::string(记数法键) + (方式 == 数值格式::记数法::万亿 ? "万亿" : "原样") + "\n";
}

// The save store woke first (it is the scene's first object), so its path is known here.
void 设置::Awake() {
    数值格式::设记数法(数值格式::记数法::原样);
    if (!wired(存档, "存档") || 存档->PATH.empty()) return;
    const std::string 路径 = 设置文件(存档->PATH);
    if (!文件层().exists(路径)) return;
    std::string 文本;
    if (auto 读 = 文件层().readFile(路径, 文本, 设置文件上限); !读.ok()) {
        engine::Debug::Log("设置文件无法读取: " + 读.message);
        return;
    }
    数值格式::设记数法(读记数法(文本));
}

void 设置::数字显示触发(bool arg0) {
    const auto 方式 = arg0 ? 数值格式::记数法::万亿 : 数值格式::记数法::原样;
    数值格式::设记数法(方式);
    换图标(数字显示选中框, arg0 ? 数字显示开图标 : 数字显示关图标);
    if (!存档 || 存档->PATH.empty() || savs::只读) return;
    if (auto 写 = engine::AtomicFile::commit(文件层(), 设置文件(存档->PATH), 记数法文本(方式)); !写.ok())
        engine::Debug::Log("设置文件无法写入: " + 写.message);
}

// Runs after every Awake, so the save store has already loaded the record.
void 设置::Start() {
    if (wired(背景音乐选中框, "背景音乐选中框")) 背景音乐选中框->onValueChanged.AddListener([this](bool on) { 背景音乐选中框触发(on); });
    if (wired(背景音效选中框, "背景音效选中框")) 背景音效选中框->onValueChanged.AddListener([this](bool on) { 音效图片选中框触发(on); });
    if (wired(低损耗模式选中框, "低损耗模式选中框")) 低损耗模式选中框->onValueChanged.AddListener([this](bool on) { 低损耗模式触发(on); });
    if (wired(数字显示选中框, "数字显示选中框")) {
        数字显示选中框->SetIsOnWithoutNotify(数值格式::当前记数法() == 数值格式::记数法::万亿);
        数字显示选中框->onValueChanged.AddListener([this](bool on) { 数字显示触发(on); });
    }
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
    if (数字显示选中框) {
        const bool 分组 = 数值格式::当前记数法() == 数值格式::记数法::万亿;
        数字显示选中框->SetIsOnWithoutNotify(分组);
        换图标(数字显示选中框, 分组 ? 数字显示开图标 : 数字显示关图标);
    }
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
