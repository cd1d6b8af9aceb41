// A source of sprites by resource path, asked in turn by Resources.
#pragma once

#include <memory>
#include <string_view>

#include "engine/media/Sprite.h"

namespace engine {

class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;
    /// The sprite named by `path`, or nullptr when this provider has none. Called on the main thread, at most
    /// once per path until the cache is cleared; it must not call Resources itself.
    virtual std::shared_ptr<Sprite> load(std::string_view path) = 0;
};

}  // namespace engine
