// Whole dream-dungeon runs played by the simulator in the headless main scene, as
// `guaji --headless --dungeon-run N` plays them (a new game in memory, the default policy, seeded):
// the time of one run from the entry page to its end, and runs per second. Counter: nodes per run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/dungeon/梦境模拟.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/美术资源.h"
#include "game/state/savs.h"

namespace {

void BM_梦境模拟_整轮(benchmark::State& state) {
    const std::string 目录 = (std::filesystem::temp_directory_path() / "guaji-bench-dungeon").string();
    std::filesystem::remove_all(目录);
    std::filesystem::create_directories(目录);
    engine::Application::setPersistentDataPath(目录);
    savs::只读 = true;  // a new game in memory, as the simulator plays it without a data folder
    static bool art = (美术资源::注册占位美术(), true);
    (void)art;
    engine::Random::seed(1);
    {
        engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
        engine.scenes().registerScene("SampleScene", SampleScene::构建);
        engine::Scene* scene = engine.scenes().loadScene("SampleScene");
        engine.frames(2);
        std::ostringstream 日志;
        std::int64_t 轮数 = 0;
        for (auto _ : state) {
            // One run a time: the simulator plays it, then asks the application to quit.
            auto& 模拟 = scene->createObject("梦境模拟").AddComponent<梦境模拟>(1, "default", 日志, true);
            while (!engine::Application::quitRequested()) engine.frames(1);
            engine::Application::clearQuit();
            benchmark::DoNotOptimize(模拟.已完成());
            模拟.gameObject().Destroy();
            engine.frames(1);
            ++轮数;
        }
        std::int64_t 行 = 0;
        for (char c : 日志.str()) 行 += c == '\n';
        state.counters["runs_per_second"] = benchmark::Counter(static_cast<double>(轮数), benchmark::Counter::kIsRate);
        state.counters["lines_per_run"] = static_cast<double>(行) / static_cast<double>(轮数);
        engine.scenes().unloadAll();
    }
    savs::只读 = false;
    engine::Application::setPersistentDataPath("");
    std::filesystem::remove_all(目录);
}

}  // namespace

BENCHMARK(BM_梦境模拟_整轮)->Unit(benchmark::kMillisecond);
