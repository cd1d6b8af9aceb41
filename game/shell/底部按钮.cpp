#include "game/shell/底部按钮.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"

namespace {

void 设页面(engine::CanvasGroup* 页面, bool 显示) {
    if (!页面) return;
    页面->alpha = 显示 ? 1.0f : 0.0f;
    页面->interactable = 显示;
    页面->blocksRaycasts = 显示;
}

void 设开关(engine::GameObject* 内容, bool 开) {
    if (内容) 内容->SetActive(开);
}

}  // namespace

std::array<engine::Toggle*, 5> 底部按钮::按钮() const { return {角色按钮, 灵气按钮, 英雄按钮, 装备按钮, 商店按钮}; }

// The tabs share one toggle group, so a tap on an off tab first turns the tab that was on off and then
// turns the tapped one on. Only the turn-on calls a handler: the turn-off belongs to the same change and
// the tab that comes on shows its page. A tap on the tab already on changes nothing (the group keeps one
// on), so it calls nothing either.
void 底部按钮::连接按钮() {
    using 处理 = void (底部按钮::*)();
    const std::array<处理, 5> 处理们 = {&底部按钮::显示角色, &底部按钮::显示灵气, &底部按钮::显示英雄, &底部按钮::显示装备,
                                       &底部按钮::显示商店};
    auto 页签 = 按钮();
    for (std::size_t i = 0; i < 页签.size(); ++i) {
        if (!页签[i]) continue;
        页签[i]->onValueChanged.AddListener([this, h = 处理们[i]](bool 开) {
            if (开) (this->*h)();
        });
    }
}

void 底部按钮::显示页面(int 下标) {
    上次选中 = 下标;
    const std::array<engine::CanvasGroup*, 5> 页面 = {角色界面, 灵气界面, 英雄界面, 装备界面, 商店界面};
    for (int i = 0; i < 5; ++i) 设页面(页面[static_cast<std::size_t>(i)], i == 下标);
    设开关(角色界面1, true);
    设开关(灵气界面1, true);
    设开关(英雄界面1, 下标 == 2);
    设开关(装备界面1, 下标 == 3);
    设开关(商店界面1, 下标 == 4);
}

// A locked tab puts the last tab back on and shows its page again. The tab is set without its handlers:
// the locked tab's own turn-on is still being delivered, and notifying would run the last page's handler
// inside it and turn the locked tab off with handlers too. The group turns the locked tab off silently,
// and the page is shown here directly, which is what the last tab's handler would do.
void 底部按钮::退回上次() {
    auto 页签 = 按钮();
    if (上次选中 < 0 || 上次选中 >= static_cast<int>(页签.size())) 上次选中 = 0;
    if (engine::Toggle* 上次 = 页签[static_cast<std::size_t>(上次选中)]) 上次->SetIsOnWithoutNotify(true);
    显示页面(上次选中);
}

void 底部按钮::Start() { 显示页面(上次选中); }

void 底部按钮::显示角色() { 显示页面(0); }

void 底部按钮::显示灵气() { 显示页面(1); }

void 底部按钮::显示英雄() {
    if (!全局数据::数据.英雄是否开放) {
        退回上次();
        TXTwenben::提示("英雄系统通关第五关后开启", 1);
        return;
    }
    显示页面(2);
}

void 底部按钮::显示装备() {
    if (!全局数据::数据.装备是否开放) {
        退回上次();
        TXTwenben::提示("装备系统通关第十关后开启", 1);
        return;
    }
    显示页面(3);
}

void 底部按钮::显示商店() { 显示页面(4); }
