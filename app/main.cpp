// The game's entry point: reads the command line, picks the backend and runs the main scene.
#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/scenes/场景注册.h"
#include "game/scenes/美术资源.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "guaji: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (!options->dataDir.empty()) engine::Application::setPersistentDataPath(options->dataDir);
    if (options->seed)
        engine::Random::seed(*options->seed);
    else
        engine::Random::seedFromClock();

    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    美术资源::注册占位美术();
    场景注册::注册全部(engine.scenes());
    engine.scenes().loadScene(场景注册::主场景);
    engine.run(options->seconds);
    return 0;
}
