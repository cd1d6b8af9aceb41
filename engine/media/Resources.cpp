#include "engine/media/Resources.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<ResourceProvider>> providers;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;  ///< nullptr entries are cached misses
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

// The lock only keeps a scene built on a loading thread from tearing the cache; providers run under it and
// so must not call back into Resources.
std::shared_ptr<Sprite> Resources::Load(std::string_view path) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.cache.find(path); it != r.cache.end()) return it->second;
    std::shared_ptr<Sprite> found;
    for (auto& provider : r.providers)
        if ((found = provider->load(path))) break;
    r.cache.emplace(std::string(path), found);
    return found;
}

void Resources::addProvider(std::shared_ptr<ResourceProvider> provider) {
    if (!provider) return;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.providers.push_back(std::move(provider));
    std::erase_if(r.cache, [](const auto& entry) { return entry.second == nullptr; });
}

void Resources::clear() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.providers.clear();
    r.cache.clear();
}

void Resources::clearCache() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.cache.clear();
}

}  // namespace engine
