#include "engine/media/NullAudioDevice.h"

#include <algorithm>
#include <utility>

namespace engine {

NullAudioDevice::Playing* NullAudioDevice::find(Voice voice) {
    return const_cast<Playing*>(std::as_const(*this).find(voice));
}

const NullAudioDevice::Playing* NullAudioDevice::find(Voice voice) const {
    const auto it = std::lower_bound(voices_.begin(), voices_.end(), voice, [](const auto& v, Voice n) { return v.first < n; });
    return it != voices_.end() && it->first == voice ? &it->second : nullptr;
}

AudioDevice::Voice NullAudioDevice::play(std::string_view clip, bool loop, float level) {
    if (clip.empty()) return 0;
    Voice voice = nextVoice_++;
    voices_.push_back({voice, {std::string(clip), loop, level}});  // numbers only grow: the list stays in order
    if (auto it = plays_.find(clip); it != plays_.end())
        ++it->second;
    else
        plays_.emplace(std::string(clip), 1);
    record({Kind::Play, voice, std::string(clip), loop, level});
    return voice;
}

void NullAudioDevice::setLevel(Voice voice, float level_) {
    Playing* p = find(voice);
    if (!p) return;
    p->level = level_;
    record({Kind::Level, voice, p->clip, p->loop, level_});
}

void NullAudioDevice::stop(Voice voice) {
    const Playing* p = find(voice);
    if (!p) return;
    record({Kind::Stop, voice, p->clip, p->loop, p->level});
    finish(voice);
}

bool NullAudioDevice::isPlaying(Voice voice) const { return find(voice) != nullptr; }

void NullAudioDevice::finish(Voice voice) {
    std::erase_if(voices_, [voice](const auto& v) { return v.first == voice; });
}

int NullAudioDevice::playCount(std::string_view clip) const {
    auto it = plays_.find(clip);
    return it == plays_.end() ? 0 : it->second;
}

float NullAudioDevice::level(Voice voice) const {
    const Playing* p = find(voice);
    return p ? p->level : -1.0f;
}

void NullAudioDevice::reset() {
    plays_.clear();
    events_.clear();
}

void NullAudioDevice::record(Event event) {
    // Dropping the oldest event before adding keeps the log at 4096 entries at most.
    if (events_.size() == kLogLimit) events_.pop_front();
    events_.push_back(std::move(event));
}

}  // namespace engine
