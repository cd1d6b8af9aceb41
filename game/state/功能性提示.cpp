/*
 * Fills and places a dialog whose visibility is its position, not its active state. 提示 centres it
 * and writes the texts, 奖励提示 builds on that, and 退出 moves it away while its object stays active.
 */
#include "game/state/功能性提示.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void 功能性提示::Awake() { instance = this; }

void 功能性提示::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void 功能性提示::提示(bool 是否, const std::string& 标题, const std::string& 提示文本, const std::string& 兽肉,
                      const std::string& 魂晶) {
    if (wired(canvas, "canvas")) {
        engine::Vector3 centre = canvas->position();
        engine::Vector3 at = transform().position();
        // Only x and y follow the canvas; the dialog keeps its own z.
        transform().setPosition({centre.x, centre.y, at.z});
    }
    if (wired(文本组件, "文本组件")) 文本组件->setText(提示文本);
    if (wired(文本标题, "文本标题")) 文本标题->setText(标题);
    if (wired(确定轮回, "确定轮回")) {
        确定轮回->SetActive(是否);
        if (关闭按钮) {
            engine::Vector3 place = 关闭按钮->transform().localPosition;
            // With the confirm button at x = -200 the close button goes to 200; with it hidden, to
            // 0.
            关闭按钮->transform().localPosition = {是否 ? -确定轮回->transform().localPosition.x : 0, place.y, place.z};
        }
    }
    if (wired(兽肉文本, "兽肉文本")) 兽肉文本->setText(兽肉);
    if (wired(魂晶文本, "魂晶文本")) 魂晶文本->setText(魂晶);
}

void 功能性提示::奖励提示(bool 是否, const std::string& 标题, const std::string& 提示文本, const std::string& 兽肉,
                          const std::string& 魂晶, const std::string& 钻石) {
    提示(是否, 标题, 提示文本, 兽肉, 魂晶);
    // 提示 does not write the diamond label, so it is set here.
    if (wired(钻石文本, "钻石文本")) 钻石文本->setText(钻石);
}

void 功能性提示::退出() {
    if (!wired(canvas, "canvas")) return;
    engine::Vector3 at = transform().position();
    transform().setPosition({canvas->position().x + 5000, at.y, at.z});
}
