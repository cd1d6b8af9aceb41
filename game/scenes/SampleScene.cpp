#include "game/scenes/SampleScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/TXTwenben.h"
#include "game/state/savs.h"
#include "game/state/功能性提示.h"

namespace SampleScene {

namespace {

engine::Text& 标签(engine::GameObject& parent, const char* name, engine::Vector3 at, engine::Vector2 size, int fontSize) {
    auto& o = parent.createChild(name);
    o.transform().localPosition = at;
    o.transform().size = size;
    auto& t = o.AddComponent<engine::Text>();
    t.setFontSize(fontSize);
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    return t;
}

/// The notice dialog, parked 5000 units right of the centre until a notice moves it in.
void 功能性提示面板(engine::GameObject& canvas) {
    auto& panel = canvas.createChild("功能性提示");
    panel.transform().localPosition = {5000, 0, 0};
    panel.transform().size = {900, 900};
    panel.AddComponent<engine::Image>().setColor({0.1f, 0.1f, 0.15f, 0.95f});
    auto& d = panel.AddComponent<功能性提示>();
    d.canvas = &canvas.transform();
    d.文本标题 = &标签(panel, "标题", {0, 360, 0}, {800, 80}, 50);
    d.文本组件 = &标签(panel, "文本", {0, 150, 0}, {800, 260}, 36);
    d.兽肉文本 = &标签(panel, "兽肉", {-280, -80, 0}, {260, 60}, 32);
    d.魂晶文本 = &标签(panel, "魂晶", {0, -80, 0}, {260, 60}, 32);
    d.钻石文本 = &标签(panel, "钻石", {280, -80, 0}, {260, 60}, 32);
    auto& confirm = panel.createChild("确定轮回");
    confirm.transform().localPosition = {0, -300, 0};
    confirm.transform().size = {300, 100};
    confirm.SetActive(false);
    d.确定轮回 = &confirm;
}

}  // namespace

void 构建(engine::Scene& scene) {
    // The save store comes first so that the live record exists before any screen wakes.
    auto& store = scene.createObject("savs").AddComponent<savs>();

    auto& canvas = scene.createObject("Canvas");
    canvas.transform().localPosition = {engine::Screen::kReferenceWidth / 2.0f, engine::Screen::kReferenceHeight / 2.0f, 0};
    canvas.transform().size = {engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight};

    auto& boss = canvas.createChild("BOSS");
    boss.transform().localPosition = {0, 300, 0};
    boss.transform().size = {600, 600};
    store.BOSS图像 = &boss.AddComponent<engine::Image>();

    功能性提示面板(canvas);

    auto& guide = canvas.createChild("新手引导");
    guide.SetActive(false);
    store.新手引导 = &guide;

    auto& prompt = canvas.createChild("提示");
    auto& line = prompt.AddComponent<TXTwenben>();
    line.文本 = &标签(prompt, "文本", {0, -200, 0}, {1000, 100}, 30);
    line.文本->gameObject().SetActive(false);
}

}  // namespace SampleScene
