/*
 * Simulates playback by bookkeeping alone. A voice counts as playing exactly while it has an entry
 * in the voice map, which stopping or finishing removes; requests for other voices are ignored and
 * not logged. Finishing leaves no event, so the log holds only what callers requested.
 */
#include "engine/media/NullAudioDevice.h"

#include <utility>

namespace engine {

AudioDevice::Voice NullAudioDevice::play(std::string_view clip, bool loop, float level) {
    // Numbering starts at 1, which leaves 0 free to mean that nothing was started; such a call is
    // neither counted nor logged.
    if (clip.empty()) return 0;
    Voice voice = nextVoice_++;
    voices_[voice] = {std::string(clip), loop, level};
    if (auto it = plays_.find(clip); it != plays_.end())
        ++it->second;
    else
        plays_.emplace(std::string(clip), 1);
    record({Kind::Play, voice, std::string(clip), loop, level});
    return voice;
}

void NullAudioDevice::setLevel(Voice voice, float level_) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.level = level_;
    record({Kind::Level, voice, it->second.clip, it->second.loop, level_});
}

void NullAudioDevice::stop(Voice voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // The event copies its clip and level from the entry, so it must be recorded before the erase.
    record({Kind::Stop, voice, it->second.clip, it->second.loop, it->second.level});
    voices_.erase(it);
}

bool NullAudioDevice::isPlaying(Voice voice) const { return voices_.count(voice) != 0; }

void NullAudioDevice::finish(Voice voice) { voices_.erase(voice); }

int NullAudioDevice::playCount(std::string_view clip) const {
    auto it = plays_.find(clip);
    return it == plays_.end() ? 0 : it->second;
}

float NullAudioDevice::level(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.level;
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
