// Cost of one fixed step (with its frame, which destroys the floating numbers that ran out) of the
// headless main scene in a heavy fight: twenty deployed heroes attacking every 0.2 s, each with three
// skills that fire on every attack (an extra hit, a random extra hit, vulnerability), so every step
// lands about six hits. With floating numbers and the hurt animation, and again in low-cost mode.
// Counters: live scene objects before and after the timed run (equal when the numbers are destroyed
// as fast as they come) and the heroes' damage per step (from the damage tally).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/media/Resources.h"
#include "game/idle/zhandou.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/美术资源.h"
#include "game/state/全局数据.h"

namespace {

void 战斗一步(benchmark::State& state, bool 低损耗) {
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
        state.counters["damage_per_step"] = (累计伤害() - 伤害) / static_cast<double>(步数);
        engine.scenes().unloadAll();
    }
    engine::Application::setPersistentDataPath("");
    std::filesystem::remove_all(目录);
}

void BM_战斗_飘字(benchmark::State& state) { 战斗一步(state, false); }
void BM_战斗_低损耗(benchmark::State& state) { 战斗一步(state, true); }

}  // namespace

BENCHMARK(BM_战斗_飘字)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_战斗_低损耗)->Unit(benchmark::kMicrosecond);
