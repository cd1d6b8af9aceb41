// Sprites by resource path ("guaiwu/creature_7", "UI/UI_Bar"). Providers are asked in the order they were
// added and the first that knows the path wins; the answer, a miss included, is cached by path, so every
// load of one path gives the same sprite object. Adding a provider forgets the cached misses.
#pragma once

#include <memory>
#include <string_view>

#include "engine/media/ResourceProvider.h"
#include "engine/media/Sprite.h"

namespace engine {

class Resources {
public:
    /// The sprite at `path`, or nullptr when no provider has it.
    static std::shared_ptr<Sprite> Load(std::string_view path);

    /// Appends a provider to the chain (asked after those added before it).
    static void addProvider(std::shared_ptr<ResourceProvider> provider);
    /// Removes every provider and empties the cache.
    static void clear();
    /// Empties the cache but keeps the providers.
    static void clearCache();
};

}  // namespace engine
