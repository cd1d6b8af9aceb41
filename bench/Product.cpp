// Every benchmark runs as the game: the engine gets the game's product record (layout size, folders,
// title) before the benchmarks start, as app/main hands it over.
#include "engine/core/Application.h"
#include "game/state/产品.h"

namespace {

struct ProductSetup {
    ProductSetup() { engine::Application::setProduct(产品::记录()); }
} const productSetup;

}  // namespace
