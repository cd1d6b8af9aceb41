// The silent device of headless runs and tests. It keeps the voices it was asked to play (a voice plays
// until stopped or finished by the test), counts the plays of every clip and keeps a log of the most
// recent requests, bounded so that a long simulation does not grow without end.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/media/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    enum class Kind { Play, Level, Stop };
    struct Event {
        Kind kind;
        Voice voice;
        std::string clip;
        bool loop;
        float level;
    };
    static constexpr std::size_t kLogLimit = 4096;  ///< older events are dropped from the log

    Voice play(std::string_view clip, bool loop, float level) override;
    void setLevel(Voice voice, float level) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;

    /// Ends a voice as if its clip had played out.
    void finish(Voice voice);
    /// The most recent requests, oldest first.
    const std::deque<Event>& events() const { return events_; }
    /// How often `clip` was played since the device was made or reset.
    int playCount(std::string_view clip) const;
    /// The level a playing voice was last given; -1 for a voice not playing.
    float level(Voice voice) const;
    /// Number of voices playing.
    std::size_t playingCount() const { return voices_.size(); }
    /// Forgets the log and the counts (voices keep playing).
    void reset();

private:
    struct Playing {
        std::string clip;
        bool loop;
        float level;
    };
    void record(Event event);

    /// The playing voice `voice`, or nullptr.
    Playing* find(Voice voice);
    const Playing* find(Voice voice) const;

    Voice nextVoice_ = 1;
    // Voices playing, in the order they started (so by number): a handful at a time, searched without
    // a node to allocate per sound.
    std::vector<std::pair<Voice, Playing>> voices_;
    std::map<std::string, int, std::less<>> plays_;
    std::deque<Event> events_;
};

}  // namespace engine
