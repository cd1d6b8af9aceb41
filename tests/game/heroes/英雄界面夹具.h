// The hero page and the sell dialog built by their scene builder into a fresh headless engine, with the
// prompt line, on the small roster of the hero fixture (boss fight in the scene, skill catalogue filled).
// The canvas holds a stand-in hero overview "角色界面/角色界面1/英雄列表" with the cards "1" and "2"
// (their sell buttons wired as in the game), so the dialog has an overview to hold back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/heroes/chushouyongbing.h"
#include "game/heroes/yongbing.h"
#include "game/idle/juese0.h"
#include "game/idle/英雄夹具.h"
#include "game/scenes/英雄界面.h"
#include "game/state/TXTwenben.h"
#include "game/scenes/提示行.h"

namespace test_support {

class 英雄界面夹具 : public 英雄夹具 {
protected:
    英雄界面夹具() {
        auto& c = scene->createObject("Canvas");
        c.transform().localPosition = {540, 1170, 0};
        canvas = &c;
        总览 = &c.createChild("角色界面").createChild("角色界面1").createChild("英雄列表");
        std::vector<juese0*> 卡片;
        for (const char* k : {"1", "2"}) {
            auto& 卡 = 总览->createChild(k).AddComponent<juese0>();
            卡片.push_back(&卡);
            卡.出售 = &卡.gameObject().createChild("出售按钮").AddComponent<engine::Button>();
            卡.出售按钮 = &卡.出售->gameObject();
        }
        页面 = &c.createChild("英雄界面").createChild("英雄界面1");
        prompt = &提示行::构建(c);
        组件 = 英雄界面::构建(*页面, c, 总览, 卡片);
        engine.frames(1);
    }

    yongbing& 招募() { return *组件.招募; }
    chushouyongbing& 出售() { return *组件.出售; }
    /// The object at `path` under the canvas; fails the test when there is none.
    engine::GameObject& 物体(const std::string& path) {
        engine::GameObject* o = canvas->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? *o : *canvas;
    }
    std::string 文(const std::string& path) {
        auto* t = 物体(path).GetComponent<engine::Text>();
        return t ? t->text() : "<no text>";
    }
    /// The prompt line's text, then cleared so the next check sees only what follows.
    std::string 提示() {
        std::string t = prompt->文本->text();
        prompt->文本->setText("");
        return t;
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* 总览 = nullptr;
    engine::GameObject* 页面 = nullptr;
    TXTwenben* prompt = nullptr;
    英雄界面::组件 组件;
};

}  // namespace test_support
