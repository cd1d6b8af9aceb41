// Sounds by clip name ("swish", "bgm") as 16-bit PCM, for the audio devices to play. The game registers
// its clips at start; a device looks a clip up when a source asks for it by name. Main thread only: the
// registry has no lock (components and devices are used on the main thread too).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundBank {
public:
    /// A sound as signed 16-bit samples, channels interleaved (left, right, left, ...).
    struct Clip {
        int sampleRate = 44100;             ///< frames per second
        int channels = 1;                   ///< 1 (mono) or 2 (stereo)
        std::vector<std::int16_t> samples;  ///< frames() * channels values

        /// Number of frames (one sample per channel).
        std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
        /// Length in seconds.
        double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
        /// True when the clip can be played: 1 or 2 channels, a positive rate, whole frames, not empty.
        bool valid() const;
    };

    /// Registers `clip` under `name`, replacing any clip of that name; nullptr or an invalid clip removes
    /// the name. A device that already plays the old clip may keep playing it.
    static void add(std::string name, std::shared_ptr<const Clip> clip);
    /// The clip registered under `name`, or nullptr.
    static std::shared_ptr<const Clip> find(std::string_view name);
    /// Forgets every clip.
    static void clear();
};

}  // namespace engine
