// Drawing cost of the window backend at 540 × 1170, with the software renderer under SDL's offscreen
// driver (a driver named in SDL_VIDEODRIVER is used instead: `SDL_VIDEODRIVER=x11 xvfb-run -a benchmarks
// --benchmark_filter=MainScene` measures what a window's own renderer costs): the main scene (a new game:
// the offline reward's notice over the dimmed page, or, once it is closed, the tutorial's darkness with
// its hole), and a busy synthetic screen (60 labels, 40 images) with nothing changing and with a few
// counter labels changing every frame. "draw" forces the frame to be drawn and presented even when
// nothing changed (what a presented frame costs); "present" is what the paced backend spends (unchanged
// frames are compared by signature and skipped). Counters: text-cache hit rate and labels rasterised per
// frame, and the icons rasterised in all (each once per drawn size, before the timing).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/PngProvider.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/IconSet.h"
#include "engine/media/Resources.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/美术资源.h"

namespace {

/// An engine on a fresh window (offscreen unless SDL_VIDEODRIVER names a driver); the scene is built by `builder`.
struct Rig {
    engine::SdlBackend* backend = nullptr;
    std::unique_ptr<engine::Engine> engine;
    std::string dataDir;

    explicit Rig(const engine::SceneBuilder& builder, bool pacing) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dataDir = (std::filesystem::temp_directory_path() / "guaji-bench-render").string();
        std::filesystem::create_directories(dataDir);
        engine::Application::setPersistentDataPath(dataDir);
        // The game's own pictures: the game-icons where scripts/icons.sh fetched them, else placeholders.
        static bool art = [] {
            if (std::string icons = engine::iconFolderIn(engine::PngProvider::findAssetsRoot()); !icons.empty())
                engine::Resources::addProvider(std::make_shared<engine::IconSet>(icons, 美术资源::图标));
            美术资源::注册占位美术();
            return true;
        }();
        (void)art;
        std::string error;
        engine::SdlBackendOptions options;
        options.width = 540;
        options.height = 1170;
        options.pacing = pacing;
        auto b = engine::SdlBackend::create(error, options);
        if (!b) return;
        backend = b.get();
        engine = std::make_unique<engine::Engine>(std::move(b));
        engine->scenes().registerScene("bench", builder);
        engine->scenes().loadScene("bench");
        engine->frames(2);
    }
    ~Rig() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    engine::Scene& scene() { return *engine->activeScene(); }
};

void mainScene(engine::Scene& scene) {
    SampleScene::构建(scene);
    if (engine::GameObject* canvas = scene.find("Canvas"); canvas && !canvas->GetComponent<engine::CanvasScaler>())
        canvas->AddComponent<engine::CanvasScaler>();
}

/// Closes the offline reward's notice of the running main scene: the tutorial's first step comes on screen.
void closeNotice(Rig& rig) {
    if (engine::GameObject* close = rig.scene().find("Canvas/离线奖励/关闭按钮")) engine::EventSystem::click(*close);
    rig.engine->frames(2);
}

std::vector<engine::Text*> counters;

/// 60 labels and 40 images laid out in reference units under a scaled canvas.
void busyScene(engine::Scene& scene) {
    counters.clear();
    auto& canvas = scene.createObject("Canvas");
    canvas.transform().size = {1080, 2340};
    canvas.AddComponent<engine::CanvasScaler>();
    auto& bg = canvas.AddComponent<engine::Image>();
    bg.setColor({0.12f, 0.1f, 0.16f, 1});
    for (int i = 0; i < 40; ++i) {
        auto& o = canvas.createChild("图" + std::to_string(i));
        o.transform().localPosition = {-400.0f + 200.0f * static_cast<float>(i % 5), 1000.0f - 120.0f * static_cast<float>(i / 5), 0};
        o.transform().size = {160, 100};
        auto& image = o.AddComponent<engine::Image>();
        image.sprite = engine::Resources::Load("wuqi/Sword_" + std::to_string(i));
        if (!image.sprite) image.setColor({0.3f, 0.5f, 0.8f, 1});
    }
    for (int i = 0; i < 60; ++i) {
        auto& o = canvas.createChild("标签" + std::to_string(i));
        o.transform().localPosition = {-270.0f + 540.0f * static_cast<float>(i % 2), 0.0f - 36.0f * static_cast<float>(i / 2), 0};
        o.transform().size = {520, 34};
        auto& t = o.AddComponent<engine::Text>();
        t.setFontSize(28);
        t.setAlignment(engine::TextAnchor::MiddleLeft);
        t.setText(i % 3 == 0 ? "<color=#FFD700>金币</color>：" + std::to_string(123456 * i) : "攻击力 " + std::to_string(i * 97) + " 点");
        if (i < 4) counters.push_back(&t);
    }
}

void report(benchmark::State& state, engine::SceneRenderer& r, long rasterisedBefore, long hitsBefore, long frames) {
    long rasterised = r.texts().stats().rasterised - rasterisedBefore;
    long hits = r.texts().stats().hits - hitsBefore;
    state.counters["text_hit_rate"] = rasterised + hits > 0 ? static_cast<double>(hits) / static_cast<double>(rasterised + hits) : 1.0;
    state.counters["rasterised_per_frame"] = static_cast<double>(rasterised) / static_cast<double>(std::max(1L, frames));
    state.counters["items"] = static_cast<double>(r.itemCount());
    state.counters["icons_rasterised"] = static_cast<double>(r.stats().vectorsRasterised);
}

void runDraw(benchmark::State& state, const engine::SceneBuilder& builder, int changing, const char* name,
             void (*prepare)(Rig&) = nullptr) {
    Rig rig(builder, false);
    if (!rig.backend) {
        state.SkipWithError("no window");
        return;
    }
    if (prepare) prepare(rig);
    engine::SceneRenderer& r = rig.backend->renderer();
    rig.backend->presentNow(rig.scene());
    long rasterised = r.texts().stats().rasterised, hits = r.texts().stats().hits, frames = 0;
    long n = 0;
    for (auto _ : state) {
        for (int i = 0; i < changing && i < static_cast<int>(counters.size()); ++i)
            counters[static_cast<std::size_t>(i)]->setText("金币：" + std::to_string(++n));
        rig.backend->presentNow(rig.scene());
        ++frames;
    }
    report(state, r, rasterised, hits, frames);
    // GUAJI_BENCH_SHOT=<folder> keeps a picture of what was measured.
    if (const char* folder = std::getenv("GUAJI_BENCH_SHOT")) {
        std::string error;
        rig.backend->saveScreenshot(rig.scene(), std::string(folder) + "/" + name + ".png", error);
    }
}

void BM_MainScene_Unchanged_Draw(benchmark::State& state) { runDraw(state, mainScene, 0, "main"); }
void BM_MainScene_Tutorial_Unchanged_Draw(benchmark::State& state) { runDraw(state, mainScene, 0, "tutorial", closeNotice); }
void BM_Busy_Unchanged_Draw(benchmark::State& state) { runDraw(state, busyScene, 0, "busy"); }
void BM_Busy_FourCounters_Draw(benchmark::State& state) { runDraw(state, busyScene, 4, "busy-counters"); }

/// A whole engine frame of the unchanged busy screen with pacing on: the fixed step, Update and the
/// signature walk that finds nothing to present.
void BM_Busy_Unchanged_EngineFrame(benchmark::State& state) {
    Rig rig(busyScene, true);
    if (!rig.backend) {
        state.SkipWithError("no window");
        return;
    }
    long before = rig.backend->presentedFrames();
    for (auto _ : state) rig.engine->frames(1);
    state.counters["presents"] = static_cast<double>(rig.backend->presentedFrames() - before);
}

BENCHMARK(BM_MainScene_Unchanged_Draw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScene_Tutorial_Unchanged_Draw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Busy_Unchanged_Draw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Busy_FourCounters_Draw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Busy_Unchanged_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
