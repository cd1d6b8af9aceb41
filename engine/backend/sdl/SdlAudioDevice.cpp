#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/media/SoundBank.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;  ///< beyond this many sounds at once, play() refuses
constexpr int kChunkFrames = 1024;

bool deviceOpen = false;  ///< one device at a time: the mixer and its channels are process-wide

int mixerVolume(float level) {
    if (!(level > 0)) return 0;  // also NaN
    return static_cast<int>(std::lround(std::min(level, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlAudioDevice::Impl {
    /// A clip in the mixer's format. The PCM belongs to us (the chunk only points at it); the clip is kept
    /// to notice when the bank's clip under the name was replaced.
    struct Cached {
        std::shared_ptr<const SoundBank::Clip> clip;
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    Uint16 format = AUDIO_S16SYS;
    int rate = kSampleRate;
    int channels = kChannels;
    std::map<std::string, Cached, std::less<>> chunks;
    std::vector<Voice> owner;  ///< per mixer channel: the voice last started on it (0: none)
    Voice nextVoice = 1;

    ~Impl() {
        Mix_HaltChannel(-1);
        for (auto& [name, cached] : chunks) Mix_FreeChunk(cached.chunk);
        chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceOpen = false;
    }

    /// The chunk for the bank's clip `name`, converting it on first use or after the bank replaced it.
    Mix_Chunk* chunkFor(std::string_view name) {
        auto clip = SoundBank::find(name);
        if (!clip) return nullptr;
        auto it = chunks.find(name);
        if (it != chunks.end() && it->second.clip == clip) return it->second.chunk;
        if (it != chunks.end()) {
            Mix_FreeChunk(it->second.chunk);  // stops the channels still playing the old clip
            chunks.erase(it);
        }
        Cached cached;
        if (!convert(*clip, cached.pcm)) {
            Debug::Log("audio: cannot convert clip " + std::string(name) + ": " + SDL_GetError());
            return nullptr;
        }
        cached.chunk = Mix_QuickLoad_RAW(cached.pcm.data(), static_cast<Uint32>(cached.pcm.size()));
        if (!cached.chunk) {
            Debug::Log("audio: cannot load clip " + std::string(name) + ": " + Mix_GetError());
            return nullptr;
        }
        cached.clip = std::move(clip);
        Mix_Chunk* chunk = cached.chunk;
        chunks.emplace(std::string(name), std::move(cached));
        return chunk;
    }

    /// Converts 16-bit interleaved PCM at the clip's rate and channel count to the mixer's format.
    bool convert(const SoundBank::Clip& clip, std::vector<Uint8>& out) const {
        if (!clip.valid()) return false;
        SDL_AudioCVT cvt;
        const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, format,
                                            static_cast<Uint8>(channels), rate);
        if (built < 0) return false;
        const std::size_t bytes = clip.samples.size() * sizeof(std::int16_t);
        out.assign(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)), 0);
        std::memcpy(out.data(), clip.samples.data(), bytes);
        std::size_t size = bytes;
        if (built == 1) {
            cvt.buf = out.data();
            cvt.len = static_cast<int>(bytes);
            if (SDL_ConvertAudio(&cvt) < 0) return false;
            size = static_cast<std::size_t>(cvt.len_cvt);
        }
        const std::size_t frame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
        size -= size % frame;  // the mixer plays whole frames only
        if (size == 0) return false;
        out.resize(size);
        return true;
    }

    /// An idle channel (no sound of ours or anyone's on it), growing the channel count when all are busy;
    /// -1 when the limit is reached.
    int freeChannel() {
        for (int c = 0; c < static_cast<int>(owner.size()); ++c)
            if (!Mix_Playing(c)) return c;
        const int have = static_cast<int>(owner.size());
        if (have >= kMostChannels) return -1;
        const int now = Mix_AllocateChannels(std::min(have * 2, kMostChannels));
        owner.resize(static_cast<std::size_t>(std::max(now, have)), 0);
        return now > have ? have : -1;
    }
};

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioDevice::~SdlAudioDevice() = default;

std::shared_ptr<AudioDevice> makeSdlAudioDevice(std::string& why) {
    if (deviceOpen) {
        why = "an SDL audio device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("SDL audio cannot start: ") + SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts to the hardware in its own stream, so clips are converted
    // once here at most in channel count, and a looping clip is resampled seamlessly across its seam.
    if (Mix_OpenAudioDevice(SdlAudioDevice::kSampleRate, AUDIO_S16SYS, SdlAudioDevice::kChannels, kChunkFrames, nullptr,
                            0) != 0) {
        why = std::string("no audio output: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    deviceOpen = true;
    auto impl = std::make_unique<SdlAudioDevice::Impl>();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0) {
        impl->rate = rate;
        impl->format = format;
        impl->channels = channels;
    }
    const int allocated = Mix_AllocateChannels(kFirstChannels);
    impl->owner.assign(static_cast<std::size_t>(std::max(allocated, 0)), 0);
    why.clear();
    return std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(impl)));
}

AudioDevice::Voice SdlAudioDevice::play(std::string_view clip, bool loop, float level) {
    Mix_Chunk* chunk = impl_->chunkFor(clip);
    if (!chunk) return 0;
    const int channel = impl_->freeChannel();
    if (channel < 0) {
        Debug::Log("audio: too many sounds at once, " + std::string(clip) + " not played");
        return 0;
    }
    Mix_Volume(channel, mixerVolume(level));  // before starting, so the first samples are at the right level
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Debug::Log("audio: cannot play " + std::string(clip) + ": " + Mix_GetError());
        return 0;
    }
    const Voice voice = impl_->nextVoice++;
    impl_->owner[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlAudioDevice::channelOf(Voice voice) const {
    if (voice == 0) return -1;
    const auto& owner = impl_->owner;
    const auto it = std::find(owner.begin(), owner.end(), voice);
    if (it == owner.end()) return -1;
    const int channel = static_cast<int>(it - owner.begin());
    return Mix_Playing(channel) ? channel : -1;
}

void SdlAudioDevice::setLevel(Voice voice, float level) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixerVolume(level));
}

void SdlAudioDevice::stop(Voice voice) {
    if (const int channel = channelOf(voice); channel >= 0) {
        impl_->owner[static_cast<std::size_t>(channel)] = 0;
        Mix_HaltChannel(channel);
    }
}

bool SdlAudioDevice::isPlaying(Voice voice) const { return channelOf(voice) >= 0; }

int SdlAudioDevice::channelVolume(Voice voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 ? Mix_Volume(channel, -1) : -1;
}

std::size_t SdlAudioDevice::cachedClips() const { return impl_->chunks.size(); }

}  // namespace engine
