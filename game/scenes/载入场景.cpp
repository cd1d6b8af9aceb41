#include "game/scenes/载入场景.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/场景注册.h"
#include "game/scenes/控件.h"
#include "game/startup/载入游戏.h"

// Layout in reference units, offsets from the canvas centre (1080 × 2340, y up):
//   y  560        title, subtitle below it
//   y  -420       enter button, the "need update" line under it
//   y  -640       community button
//   y  -1080      version line
//   the announcement panel covers the whole screen (its backdrop takes every tap) with its frame at
//   the centre: title, text, close button.
namespace 载入场景 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using 控件::矩形;
using 控件::色块;

engine::Text& 标签(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, int fontSize,
                   const std::string& text = {}) {
    auto& t = 矩形(parent, name, at, size).AddComponent<engine::Text>();
    t.setFontSize(fontSize);
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    t.setText(text);
    t.raycastTarget = false;
    return t;
}

engine::Button& 按钮(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     Color color) {
    auto& image = 色块(parent, name, at, size, color);
    标签(image.gameObject(), "文字", {}, size, 44, caption);
    return image.gameObject().AddComponent<engine::Button>();
}

}  // namespace

void 构建(engine::Scene& scene) {
    scene.createObject("EventSystem").AddComponent<engine::EventSystem>();
    auto& 载入 = scene.createObject("载入游戏").AddComponent<载入游戏>();
    载入.主场景 = 场景注册::主场景;

    auto& canvas = scene.createObject("Canvas");
    canvas.transform().localPosition = {engine::Screen::kReferenceWidth / 2.0f, engine::Screen::kReferenceHeight / 2.0f, 0};
    canvas.transform().size = {engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight};
    canvas.AddComponent<engine::CanvasScaler>();
    色块(canvas, "背景", {}, canvas.transform().size, {0.07f, 0.09f, 0.16f, 1}).raycastTarget = false;

    标签(canvas, "标题", {0, 560, 0}, {900, 220}, 150, "挂机").setColor({1, 0.86f, 0.45f, 1});
    标签(canvas, "副标题", {0, 380, 0}, {900, 80}, 44, "放置角色扮演").setColor({0.80f, 0.82f, 0.90f, 1});

    auto& 进入 = 按钮(canvas, "进入游戏按钮", {0, -420, 0}, {560, 140}, "进入游戏", {0.22f, 0.50f, 0.30f, 1});
    进入.onClick.AddListener([&载入] { 载入.载入游戏主页面(); });
    载入.进入按钮 = &进入;
    auto& 需要更新 = 标签(canvas, "需要更新", {0, -540, 0}, {1000, 70}, 36, "当前版本过旧，请更新后再进入游戏");
    需要更新.setColor({1, 0.40f, 0.40f, 1});
    需要更新.gameObject().SetActive(false);
    载入.需要更新提示 = &需要更新.gameObject();
    按钮(canvas, "加群按钮", {0, -680, 0}, {560, 120}, "加入玩家群", {0.22f, 0.30f, 0.52f, 1}).onClick.AddListener([&载入] {
        载入.载入加群();
    });
    标签(canvas, "版本", {0, -1080, 0}, {900, 60}, 32, "版本 " + engine::Application::version())
        .setColor({0.60f, 0.62f, 0.70f, 1});

    // The announcement panel: a dim backdrop that takes every tap, and the frame with the text.
    auto& 面板 = 色块(canvas, "游戏公告面板", {}, canvas.transform().size, {0, 0, 0, 0.6f}).gameObject();
    auto& 框 = 色块(面板, "框", {0, 0, 0}, {900, 1100}, {0.10f, 0.10f, 0.16f, 1}).gameObject();
    标签(框, "标题", {0, 470, 0}, {800, 90}, 52, "游戏公告").setColor({1, 0.86f, 0.45f, 1});
    auto& 文本 = 标签(框, "游戏公告文本", {0, 20, 0}, {800, 760}, 36);
    文本.setAlignment(engine::TextAnchor::UpperLeft);
    载入.游戏公告文本 = &文本;
    按钮(框, "关闭按钮", {0, -460, 0}, {300, 110}, "关闭", {0.45f, 0.20f, 0.20f, 1}).onClick.AddListener([&载入] {
        载入.退出更新公告();
    });
    面板.SetActive(false);
    载入.游戏公告面板 = &面板;
}

}  // namespace 载入场景
