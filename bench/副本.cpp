// Cost of the dream dungeon in the headless main scene: one battle step (the attack timers of both
// fighters, a mid-run enemy with skills on both sides), one 0.1 s refresh of the battle panel, and a whole
// seeded run played through the game's own operations (enter with a hero of growth 200, take "先发制人",
// climb the leftmost linked node of every layer, rest by healing, leave random events and shops unused,
// fight every battle to its end, take the first cards offered) until the hero falls or beats the sixth
// boss. Counters of the run: battles fought, maps reached and the game seconds it took.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/FuBenZaiRu.h"
#include "game/dungeon/ShanDian.h"
#include "game/dungeon/SuiJi.h"
#include "game/dungeon/XiuXI.h"
#include "game/dungeon/Yuan.h"
#include "game/dungeon/ZhanDou.h"
#include "game/dungeon/ZhandouJiNeng.h"
#include "game/dungeon/anniu.h"
#include "game/idle/zhandou.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/美术资源.h"
#include "game/state/全局数据.h"

namespace {

/// The main scene, headless, on a fresh save at stage 20 with the dungeon open.
struct 主场景 {
    主场景() : engine(std::make_unique<engine::HeadlessBackend>()) {
        const std::string 目录 = (std::filesystem::temp_directory_path() / "guaji-bench-dungeon").string();
        std::filesystem::remove_all(目录);
        std::filesystem::create_directories(目录);
        engine::Application::setPersistentDataPath(目录);
        static bool art = (美术资源::注册占位美术(), true);
        (void)art;
        engine.scenes().registerScene("SampleScene", SampleScene::构建);
        engine.scenes().loadScene("SampleScene");
        engine.frames(2);
        auto& 数据 = 全局数据::数据;
        数据.关卡 = 数据.通关最大关卡数 = 20;
        数据.梦境副本是否开放 = true;
        数据.低损耗模式 = true;
        数据.角色[0].成长值 = 200;
    }
    /// Opens the dungeon and starts a run with the main hero and "先发制人".
    void 进入() {
        全局数据::数据.角色[0].副本进入次数 = 5;
        zhandou::Instance()->载入梦境副本();
        FuBenZaiRu::Instance()->载入副本(0);
        FuBen::Instance()->宝物选择先发制人();
    }
    engine::Engine engine;
};

/// A battle that does not end: the hero against an enemy of the 40th node of map 3, both with skills.
ZhanDou& 长战斗(主场景& s) {
    s.进入();
    FuBen& 副本 = *FuBen::Instance();
    for (int 类型 = 1; 类型 <= 4; ++类型) 副本.获得技能(类型, 0);
    副本.总关卡数 = 40;
    副本.大关卡数 = 3;
    副本.战斗事件->SetActive(true);
    ZhanDou& 战斗 = *ZhanDou::Instance();
    战斗.角色属性初始化(ZhanDou::敌人种类::喽啰);
    战斗.角色.最大生命值 = 战斗.角色.当前生命值 = 1e300;
    战斗.敌人.最大生命值 = 战斗.敌人.当前生命值 = 1e300;
    战斗.角色.攻击速度 = 0.3;
    战斗.敌人.攻击速度 = 0.5;
    return 战斗;
}

void BM_战斗一步(benchmark::State& state) {
    主场景 s;
    ZhanDou& 战斗 = 长战斗(s);
    for (auto _ : state) 战斗.FixedUpdate();
    state.counters["open"] = 战斗.战斗是否开启;
}
BENCHMARK(BM_战斗一步);

void BM_战斗面板刷新(benchmark::State& state) {
    主场景 s;
    ZhanDou& 战斗 = 长战斗(s);
    for (auto _ : state) 战斗.更新UI();
}
BENCHMARK(BM_战斗面板刷新);

/// What one run came to.
struct 一局结果 {
    int 战斗 = 0, 大关卡 = 0;
    double 秒 = 0;
};
/// Plays one run to its end (a battle still open after ten minutes of game time ends it too).
一局结果 玩一局(主场景& s) {
    一局结果 结果;
    s.进入();
    FuBen& 副本 = *FuBen::Instance();
    engine::GameObject* 当前 = Yuan::Instance()->事件[0].事件[0];
    while (副本.副本打开中()) {
        当前->GetComponent<anniu>()->点击();
        s.engine.frames(1);
        结果.秒 += 0.02;
        if (副本.休息事件->activeSelf()) {
            XiuXI::Instance()->回复生命值();
            XiuXI::Instance()->退出事件();
        } else if (副本.随机事件->activeSelf()) {
            SuiJi::Instance()->退出事件();
        } else if (副本.商店事件->activeSelf()) {
            ShanDian::Instance()->退出();
        } else if (副本.战斗事件->activeSelf()) {
            ZhanDou& 战斗 = *ZhanDou::Instance();
            ++结果.战斗;
            int 步 = 0;
            while (!战斗.战斗成功页面->activeSelf() && !战斗.战斗失败页面->activeSelf() && 步 < 30000) {
                s.engine.fixedSteps(1);
                ++步;
            }
            结果.秒 += 步 * 0.02;
            if (战斗.战斗失败页面->activeSelf()) {
                战斗.战斗失败退出事件();
                break;
            }
            if (!战斗.战斗成功页面->activeSelf()) break;
            s.engine.frames(1);  // the cards start and show their skills
            for (std::size_t i = 0; i < 战斗.预制体数组.size() && 战斗.技能的选择次数 > 0; ++i)
                战斗.预制体数组[i]->GetComponent<ZhandouJiNeng>()->选择技能();
            结果.大关卡 = 副本.大关卡数;
            const bool 首领 = 战斗.敌人类型 == ZhanDou::敌人种类::BOSS;
            战斗.战斗成功退出事件();
            if (首领) {
                if (!副本.副本打开中()) break;
                当前 = Yuan::Instance()->事件[0].事件[0];
                s.engine.frames(1);
                continue;
            }
        }
        s.engine.frames(1);
        const auto& 下 = 当前->GetComponent<anniu>()->下个点亮;
        if (下.empty()) break;
        当前 = 下.front();
    }
    if (副本.副本打开中()) 副本.中途退出副本();
    s.engine.frames(1);
    return 结果;
}

void BM_整局副本(benchmark::State& state) {
    主场景 s;
    一局结果 r;
    for (auto _ : state) {
        engine::Random::seed(static_cast<std::uint32_t>(state.range(0)));
        r = 玩一局(s);
    }
    state.counters["battles"] = r.战斗;
    state.counters["maps"] = r.大关卡;
    state.counters["game_s"] = r.秒;
}
BENCHMARK(BM_整局副本)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
