#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::setVolume(float value) {
    volume_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    applyLevel();
}

void AudioSource::setMute(bool value) {
    mute_ = value;
    applyLevel();
}

// The voice stays tied to the device it was started on, so replacing the device later neither stops
// nor confuses a sound already playing.
void AudioSource::Play() {
    if (clip.empty() || !isActiveAndEnabled()) return;
    if (device_ && voice_) device_->stop(voice_);
    voice_ = 0;
    if (device_.get() != &AudioDevice::current()) device_ = AudioDevice::currentShared();
    voice_ = device_->play(clip, loop, level());
}

void AudioSource::Stop() {
    if (device_ && voice_) device_->stop(voice_);
    voice_ = 0;
    device_.reset();
}

bool AudioSource::isPlaying() const { return device_ && voice_ && device_->isPlaying(voice_); }

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::applyLevel() {
    if (isPlaying()) device_->setLevel(voice_, level());
}

}  // namespace engine
