/*
 * A single shared slot holds the device in use, created silent on first access, and swapping it
 * hands the old device back so holders can keep it alive.
 */
#include "engine/media/AudioDevice.h"

#include <utility>

#include "engine/media/NullAudioDevice.h"

namespace engine {

namespace {
std::shared_ptr<AudioDevice>& slot() {
    static std::shared_ptr<AudioDevice> device = std::make_shared<NullAudioDevice>();
    return device;
}
}  // namespace

// The reference does not keep the device alive; currentShared() does.
AudioDevice& AudioDevice::current() { return *slot(); }

std::shared_ptr<AudioDevice> AudioDevice::currentShared() { return slot(); }

std::shared_ptr<AudioDevice> AudioDevice::setCurrent(std::shared_ptr<AudioDevice> device) {
    if (!device) device = std::make_shared<NullAudioDevice>();
    return std::exchange(slot(), std::move(device));
}

}  // namespace engine
