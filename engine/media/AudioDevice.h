// Where audio sources play. The backend installs its mixer as the current device; until then (and in
// headless runs) a NullAudioDevice plays nothing and records what was asked of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioDevice {
public:
    /// A playing sound; 0 means none.
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    /// Starts `clip` at `level` (0..1, 0 while muted) once or looping; returns its voice, or 0 when the clip
    /// cannot be played.
    virtual Voice play(std::string_view clip, bool loop, float level) = 0;
    /// Changes the level of a playing voice.
    virtual void setLevel(Voice voice, float level) = 0;
    /// Stops a voice; unknown or ended voices are ignored.
    virtual void stop(Voice voice) = 0;
    /// True until the voice is stopped or, for one that does not loop, its clip has played out.
    virtual bool isPlaying(Voice voice) const = 0;

    /// The device sources play through.
    static AudioDevice& current();
    static std::shared_ptr<AudioDevice> currentShared();
    /// Installs `device` (nullptr: a fresh NullAudioDevice) and returns the one it replaces.
    static std::shared_ptr<AudioDevice> setCurrent(std::shared_ptr<AudioDevice> device);
};

}  // namespace engine
