/*
 * Fills the reward panel's texts and moves it on or off the canvas, keeping its z.
 */
#include "game/time/离线奖励.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

// Does not activate the object: after 关闭按钮 the caller must do so first, as 显示面板 does.
void 离线奖励::离线奖励显示(const std::string& 离线的时间, const std::array<std::string, 7>& 离线的金币) {
    const engine::Vector3 at = transform().position();
    transform().setPosition({canvas->position().x, canvas->position().y, at.z});
    离线时间文本->setText(离线的时间);
    for (std::size_t i = 0; i < 离线数据文本.size(); ++i) 离线数据文本[i]->setText(离线的金币[i]);
}

void 离线奖励::关闭按钮() {
    const engine::Vector3 at = transform().position();
    transform().setPosition({canvas->position().x - 10000, canvas->position().y, at.z});
    gameObject().SetActive(false);
}
