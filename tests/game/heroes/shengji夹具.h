// The hero upgrade panel built by its scene builder into a fresh headless engine with the prompt line,
// on the small roster of the hero fixture (global bonuses at 0, skill catalogue filled).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/heroes/shengji.h"
#include "game/idle/英雄夹具.h"
#include "game/scenes/升级面板.h"
#include "game/state/TXTwenben.h"
#include "game/state/选中的角色.h"
#include "game/scenes/提示行.h"

namespace test_support {

class shengji夹具 : public 英雄夹具 {
protected:
    shengji夹具() {
        auto& c = scene->createObject("canvas");
        c.transform().localPosition = {540, 1170, 0};
        canvas = &c;
        prompt = &提示行::构建(c);
        面板 = 升级面板::构建(c, c.transform());
        s = 面板.组件;
    }

    /// Opens the panel on hero `i` as a card does and lets one frame refresh it.
    void 打开(int i) {
        选中的角色::数组下标 = i;
        面板.对象->SetActive(true);
        engine.frames(1);
    }
    /// The prompt line's text, then cleared so the next check sees only what follows.
    std::string 提示() {
        std::string t = prompt->文本->text();
        prompt->文本->setText("");
        return t;
    }
    static std::string 文(const engine::Text* t) { return t ? t->text() : "<unset>"; }

    engine::GameObject* canvas = nullptr;
    TXTwenben* prompt = nullptr;
    升级面板::面板 面板;
    shengji* s = nullptr;
};

}  // namespace test_support
