// The audio device of the window backend: SoundBank clips played through SDL2_mixer. Each voice has a
// mixer channel of its own; clips become mixer chunks on first play and stay cached by name.
//
// Voices and channels: a voice owns its channel from play() until its clip ends, it is stopped, or the
// channel is given to a later voice. Only play() starts sounds, on the main thread, and it takes only
// channels the mixer reports idle, so "the channel's owner is this voice and the mixer still plays the
// channel" means exactly "this voice plays". Nothing is shared with the mixer's audio thread beyond what
// SDL2_mixer locks itself; no channel-finished callback is installed.
//
// Main thread only. At most one device exists at a time (the mixer is process-wide). Destroy it (for
// example AudioDevice::setCurrent(nullptr)) before SDL_Quit.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/media/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    /// Output format asked of the mixer; SDL converts if the hardware differs.
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// Plays the SoundBank clip named `clip`; 0 when the bank has no such clip or the mixer refuses.
    Voice play(std::string_view clip, bool loop, float level) override;
    void setLevel(Voice voice, float level) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;

    /// The mixer volume (0..128) of a playing voice's channel, -1 when the voice does not play.
    int channelVolume(Voice voice) const;
    /// Number of clips converted to mixer chunks so far.
    std::size_t cachedClips() const;

private:
    struct Impl;
    explicit SdlAudioDevice(std::unique_ptr<Impl> impl);
    friend std::shared_ptr<AudioDevice> makeSdlAudioDevice(std::string& why);

    /// The channel `voice` owns while the mixer still plays it, or -1.
    int channelOf(Voice voice) const;

    std::unique_ptr<Impl> impl_;
};

/// Opens the default audio output through SDL2_mixer (SDL's audio subsystem is started here). Returns
/// nullptr and puts the reason in `why` when there is no usable output (no sound card, no sound server,
/// an unknown SDL_AUDIODRIVER) or a device is already open; the game then stays on the silent device.
std::shared_ptr<AudioDevice> makeSdlAudioDevice(std::string& why);

}  // namespace engine
