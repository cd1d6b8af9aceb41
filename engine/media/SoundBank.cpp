/*
 * add, find and clear share one process-wide map; clips are checked on the way in, so find hands
 * them out without another check.
 */
#include "engine/media/SoundBank.h"

#include <functional>
#include <map>
#include <utility>

namespace engine {

namespace {
// Built on first use, so clips may be registered during static initialisation; std::less<> lets
// find search by string_view without making a string.
std::map<std::string, std::shared_ptr<const SoundBank::Clip>, std::less<>>& clips() {
    static std::map<std::string, std::shared_ptr<const SoundBank::Clip>, std::less<>> registry;
    return registry;
}
}  // namespace

// The channel test comes first, so the remainder never divides by zero; 5 samples in stereo leave
// 1 over and fail.
bool SoundBank::Clip::valid() const {
    return (channels == 1 || channels == 2) && sampleRate > 0 && !samples.empty() &&
           samples.size() % static_cast<std::size_t>(channels) == 0;
}

void SoundBank::add(std::string name, std::shared_ptr<const Clip> clip) {
    if (!clip || !clip->valid()) {
        if (auto it = clips().find(name); it != clips().end()) clips().erase(it);
        return;
    }
    clips().insert_or_assign(std::move(name), std::move(clip));
}

std::shared_ptr<const SoundBank::Clip> SoundBank::find(std::string_view name) {
    auto it = clips().find(name);
    return it == clips().end() ? nullptr : it->second;
}

void SoundBank::clear() { clips().clear(); }

}  // namespace engine
