// Cost of one fixed step (with its frame, which destroys the floating numbers that ran out) of the
// headless main scene in a heavy fight: twenty deployed heroes attacking every 0.2 s, each with three
// skills that fire on every attack (an extra hit, a random extra hit, vulnerability), so every step
// lands about six hits. With floating numbers and the hurt animation, and again in low-cost mode.
// Counters: live scene objects and floating numbers after the timed run and the heroes' damage per step
// (from the damage tally). Then one step of the plain scene (the main hero alone) with 1,000 floating
// numbers on screen. The low-cost step also as the headless game runs it when nobody watches the screen.
// Last, the simulated day as the balancing run plays it, the whole program from start to exit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/media/Resources.h"
#include "engine/ui/NumberBatch.h"
#include "game/idle/shoushang.h"
#include "game/idle/zhandou.h"
#include "game/idle/自动点击.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/美术资源.h"
#include "game/state/全局数据.h"
#include "游戏进程.h"

namespace {

void 战斗一步(benchmark::State& state, bool 低损耗, int 飘字数 = 0, bool 有人看 = true) {
    engine::Screen::setWatched(有人看);
    const std::string 目录 = (std::filesystem::temp_directory_path() / "guaji-bench-fight").string();
    std::filesystem::remove_all(目录);
    std::filesystem::create_directories(目录);
    engine::Application::setPersistentDataPath(目录);
    static bool art = (美术资源::注册占位美术(), true);
    (void)art;
    {
        engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
        engine.scenes().registerScene("SampleScene", SampleScene::构建);
        engine::Scene* scene = engine.scenes().loadScene("SampleScene");
        engine.frames(2);

        auto& 数据 = 全局数据::数据;
        数据.低损耗模式 = 低损耗;
        auto 英雄 = 数据.角色[0];
        英雄.攻击速度 = 英雄.基础攻击速度 = 0.2;
        英雄.是否上阵 = true;
        英雄.技能一 = 3;   // 附加伤害
        英雄.技能二 = 22;  // 伤害波动
        英雄.技能三 = 21;  // 脆弱
        数据.角色.assign(20, 英雄);
        for (int i = 0; i < 20; ++i) 数据.角色[static_cast<std::size_t>(i)].ID = i;
        engine.frames(200);  // the floating numbers reach their steady count
        if (飘字数 > 0) {
            数据.角色.resize(1);  // the main hero alone; the numbers stay on screen for the whole run
            engine::NumberBatch* 批 = shoushang::Instance()->数字批;
            批->clear();
            for (int i = 0; i < 飘字数; ++i)
                批->add({static_cast<float>(i % 980) - 490, static_cast<float>(i % 50)}, 1, 1e6f, std::to_string(i * 7919));
            engine.frames(1);
        }

        const std::size_t 之前 = scene->objectCount();
        auto 累计伤害 = [] {
            double 和 = 0;
            for (const auto& 条目 : zhandou::Instance()->伤害计算) 和 += 条目.伤害;
            return 和;
        };
        const double 伤害 = 累计伤害();
        std::int64_t 步数 = 0;
        for (auto _ : state) {
            engine.frames(1);
            ++步数;
        }
        state.counters["objects_before"] = static_cast<double>(之前);
        state.counters["objects_after"] = static_cast<double>(scene->objectCount());
        state.counters["numbers"] = static_cast<double>(shoushang::Instance()->数字批->entries().size());
        state.counters["damage_per_step"] = (累计伤害() - 伤害) / static_cast<double>(步数);
        engine.scenes().unloadAll();
    }
    engine::Application::setPersistentDataPath("");
    std::filesystem::remove_all(目录);
    engine::Screen::setWatched(true);
}

void BM_战斗_飘字(benchmark::State& state) { 战斗一步(state, false); }
void BM_战斗_低损耗(benchmark::State& state) { 战斗一步(state, true); }
void BM_战斗_低损耗_无人看(benchmark::State& state) { 战斗一步(state, true, 0, false); }
void BM_战斗_千个飘字(benchmark::State& state) { 战斗一步(state, false, 1000); }

// An hour of the headless game as the balancing run plays it (one hero, 8 taps a second): a twenty-fourth
// of the simulated day, wall time per hour.
void BM_模拟一小时(benchmark::State& state) {
    const std::string 目录 = (std::filesystem::temp_directory_path() / "guaji-bench-hour").string();
    std::filesystem::remove_all(目录);
    std::filesystem::create_directories(目录);
    engine::Application::setPersistentDataPath(目录);
    static bool art = (美术资源::注册占位美术(), true);
    (void)art;
    for (auto _ : state) {
        engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
        engine.scenes().registerScene("SampleScene", SampleScene::构建);
        engine::Scene* scene = engine.scenes().loadScene("SampleScene");
        scene->createObject("自动点击").AddComponent<自动点击>(8);
        engine.frames(3600 * 50);
        engine.scenes().unloadAll();
    }
    engine::Application::setPersistentDataPath("");
    std::filesystem::remove_all(目录);
}

}  // namespace

BENCHMARK(BM_模拟一小时)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_战斗_飘字)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_战斗_低损耗)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_战斗_低损耗_无人看)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_战斗_千个飘字)->Unit(benchmark::kMicrosecond);

namespace {

// `--headless --seconds 86400 --autotap 8 --report 3600`, one hero (a new game in a fresh data folder each
// repetition), the whole program from start to exit: the time is the process's wall time, `cpu_s` the
// processor time of all its threads (user and system).
void BM_模拟一天_整个进程(benchmark::State& state) {
    const auto 目录 = std::filesystem::temp_directory_path() / "guaji-bench-day";
    for (auto _ : state) {
        std::filesystem::remove_all(目录);
        const auto r = 基准::运行游戏({"--headless", "--seconds", "86400", "--autotap", "8", "--report", "3600",
                                       "--data-dir", 目录.string()});
        if (!r.成功) {
            state.SkipWithError("the simulated day did not end well");
            break;
        }
        state.SetIterationTime(r.秒);
        state.counters["cpu_s"] = r.处理器秒;
    }
    std::filesystem::remove_all(目录);
}
BENCHMARK(BM_模拟一天_整个进程)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
