// The real main scene in a headless engine, on a fresh data folder, with placeholder art and a silent
// audio device that records what the sources play.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/media/NullAudioDevice.h"
#include "engine/media/Resources.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/美术资源.h"
#include "game/state/savs.h"
#include "game/state/全局数据.h"
#include "game/state/运行设置.h"
#include "game/time/离线奖励.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace test_support {

class 主场景夹具 : public EngineFixture {
protected:
    主场景夹具() {
        engine::Application::setPersistentDataPath(dir.path);
        engine::Resources::clear();
        美术资源::注册占位美术();
        engine::AudioDevice::setCurrent(device);
        engine.scenes().registerScene("SampleScene", SampleScene::构建);
        运行设置::设定时间接口("");  // no time request unless a test sets an endpoint
    }
    ~主场景夹具() override {
        engine.scenes().unloadAll();
        engine::AudioDevice::setCurrent(nullptr);
        engine::Application::setPersistentDataPath("");
        engine::Resources::clear();
        运行设置::清除时间接口();
    }

    /// Loads the main scene and runs one fixed step, so every component has woken and started. Without a
    /// time endpoint the offline panel opens with the failure text; it is closed, as a player would,
    /// unless `离线面板留着`. Unless `新手引导已完成` is cleared, the record says the tutorial is over
    /// before the overlay starts, so taps reach the screens as they do for a player past it.
    void 启动(bool 离线面板留着 = false) {
        scene = engine.scenes().loadScene("SampleScene");
        ASSERT_NE(scene, nullptr);
        if (新手引导已完成) 全局数据::数据.新手教程 = std::max(全局数据::数据.新手教程, 9);
        engine.fixedSteps(1);
        if (离线面板留着) return;
        if (auto* 面板 = scene->find("Canvas/离线奖励"); 面板 && 面板->activeSelf())
            面板->GetComponent<离线奖励>()->关闭按钮();
    }

    /// Waits for the pending save writes, unloads the scene and starts it again on the same folder.
    void 重启() {
        存档().等待写入();
        engine.scenes().unloadAll();
        启动();
    }

    /// The object at `path` from the scene root; fails the test when there is none.
    engine::GameObject& 物体(const std::string& path) {
        engine::GameObject* o = scene ? scene->find(path) : nullptr;
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    template <class T>
    T& 组件(const std::string& path) {
        T* c = 物体(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no such component at " + path);
        return *c;
    }
    savs& 存档() { return 组件<savs>("savs"); }

    bool 新手引导已完成 = true;
    TempDir dir;
    std::shared_ptr<engine::NullAudioDevice> device = std::make_shared<engine::NullAudioDevice>();
};

}  // namespace test_support
