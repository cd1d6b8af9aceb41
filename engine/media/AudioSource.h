// A sound on a scene object: the clip to play, whether it loops, its volume and mute. Play and Stop go to
// the current AudioDevice. Volume and mute reach a playing sound at once; a muted source keeps playing
// silently, so unmuting resumes it. Clip and loop are read when the sound starts.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/media/AudioDevice.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;          ///< name of the sound to play
    bool loop = false;         ///< start again when the clip ends
    bool playOnAwake = false;  ///< start playing when the component wakes

    float volume() const { return volume_; }
    /// Sets the volume, clamped to 0..1.
    void setVolume(float value);
    bool mute() const { return mute_; }
    void setMute(bool value);

    /// Starts the clip from its beginning (a sound this source is playing stops first). Does nothing
    /// without a clip or while the object is inactive or the component disabled.
    void Play();
    void Stop();
    /// True while this source's last started sound plays.
    bool isPlaying() const;
    /// True while it plays on `device` (a sound keeps the device it was started on when that is replaced).
    bool isPlayingOn(const AudioDevice& device) const { return device_.get() == &device && isPlaying(); }
    /// The device voice of the last started sound (0 for none), for tests and backends.
    AudioDevice::Voice voice() const { return voice_; }

    void Awake() override;
    void OnDestroy() override;

private:
    float level() const { return mute_ ? 0.0f : volume_; }
    void applyLevel();

    float volume_ = 1;
    bool mute_ = false;
    std::shared_ptr<AudioDevice> device_;  ///< the device the voice belongs to
    AudioDevice::Voice voice_ = 0;
};

}  // namespace engine
