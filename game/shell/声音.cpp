#include "game/shell/声音.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/AudioSource.h"

namespace 声音 {

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

/// 0 → 1 with zero slope at both ends, so envelopes start and stop without a click.
float smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

/// Fixed-seed xorshift: the swish's noise is the same on every run and machine.
class Noise {
public:
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
    }

private:
    std::uint32_t state_ = 0x5EED2024u;
};

/// A state-variable filter's band output: passes the frequencies around its centre; a smaller damping
/// makes the band narrower. Stable for centres up to about a sixth of the rate.
class BandFilter {
public:
    void tune(double centre, float damping) {
        f_ = static_cast<float>(2 * std::sin(kPi * centre / kRate));
        damping_ = damping;
    }
    float pass(float in) {
        low_ += f_ * band_;
        const float high = in - low_ - damping_ * band_;
        band_ += f_ * high;
        return band_;
    }

private:
    float f_ = 0, damping_ = 1, low_ = 0, band_ = 0;
};

/// Scales float samples so that the loudest reaches `peak` of full scale and converts them to 16 bits.
std::vector<std::int16_t> toPcm(const std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float v = std::clamp(samples[i] * scale, -32767.0f, 32767.0f);
        out[i] = static_cast<std::int16_t>(v < 0 ? v - 0.5f : v + 0.5f);  // round half away from zero
    }
    return out;
}

// ---- The music --------------------------------------------------------------------------------------

constexpr double kBeat = 0.75;  // 80 beats a minute
constexpr int kBeats = 16;      // four bars of four
constexpr std::size_t kLoopFrames = static_cast<std::size_t>(kBeats * kBeat * kRate);
// The pad holds nothing above 1 kHz, so it is rendered at a quarter of the output rate and
// interpolated up: a quarter of the work for the loop's biggest part.
constexpr int kPadDivisor = 4;
static_assert(kLoopFrames % kPadDivisor == 0);

/// A mono track one loop long at `rate` frames a second; notes ringing past the end wrap to the start.
struct LoopTrack {
    int rate;
    std::vector<float> data;
    explicit LoopTrack(int frameRate)
        : rate(frameRate), data(kLoopFrames / static_cast<std::size_t>(kRate / frameRate), 0.0f) {}

    std::size_t frameAt(double beat) const { return static_cast<std::size_t>(std::llround(beat * kBeat * rate)); }
};

/// Walks the frames of a track from `start`, wrapping past the end.
class LoopCursor {
public:
    LoopCursor(std::size_t start, std::size_t size) : at_(start % size), size_(size) {}
    std::size_t operator*() const { return at_; }
    void next() {
        if (++at_ == size_) at_ = 0;
    }

private:
    std::size_t at_, size_;
};

/// Sine oscillators stepped by complex rotation: a few multiplies a sample, no table and no libm call
/// in the inner loops. A rotation a little shorter than one turns a partial into a decaying one.
template <int N>
struct Phasors {
    float re[N] = {}, im[N] = {}, c[N] = {}, s[N] = {};

    /// Oscillator `k` at `hz` for `rate` steps a second, starting at `phase` (radians), its level falling
    /// by e every `decay` seconds (0: steady).
    void set(int k, double hz, int rate, double phase, double decay = 0) {
        const double turn = 2 * kPi * hz / rate;
        const double shrink = decay > 0 ? std::exp(-1.0 / (decay * rate)) : 1.0;
        re[k] = static_cast<float>(std::cos(phase));
        im[k] = static_cast<float>(std::sin(phase));
        c[k] = static_cast<float>(std::cos(turn) * shrink);
        s[k] = static_cast<float>(std::sin(turn) * shrink);
    }
    void step() {
        for (int k = 0; k < N; ++k) {
            const float r = re[k] * c[k] - im[k] * s[k];
            im[k] = re[k] * s[k] + im[k] * c[k];
            re[k] = r;
        }
    }
    /// Puts steady oscillators back on the unit circle; rounding would otherwise drift their level.
    void renormalise() {
        for (int k = 0; k < N; ++k) {
            const float g = 1.0f / std::sqrt(re[k] * re[k] + im[k] * im[k]);
            re[k] *= g;
            im[k] *= g;
        }
    }
};

/// A note's loudness over time: a smooth rise over `attack` frames, full until `hold`, then a smooth fall
/// to nothing over `release` frames.
class Envelope {
public:
    Envelope(double attackSeconds, std::size_t holdFrames, double releaseSeconds, int rate)
        : attack_(static_cast<float>(attackSeconds * rate)),
          release_(static_cast<float>(releaseSeconds * rate)),
          attackEnd_(static_cast<std::size_t>(attack_)),
          hold_(holdFrames),
          length_(holdFrames + static_cast<std::size_t>(release_)) {}
    std::size_t length() const { return length_; }
    float operator()(std::size_t i) const {
        float level = i < attackEnd_ ? smooth(static_cast<float>(i) / attack_) : 1.0f;
        if (i > hold_) level *= 1 - smooth(static_cast<float>(i - hold_) / release_);
        return level;
    }

private:
    float attack_, release_;
    std::size_t attackEnd_, hold_, length_;
};

struct Chord {
    int bass;
    int tones[3];
};

struct Note {
    double beat, beats;
    int note;
};

/// One bar of the pad: bass and chord tones, each a slightly detuned pair plus a soft octave, swelling in
/// together and fading out into the next bar.
void addPadBar(LoopTrack& left, LoopTrack& right, double startBeat, double holdBeats, const Chord& chord) {
    constexpr int kPartials = 3, kNotes = 4, kN = kPartials * kNotes;
    const double ratio[kPartials] = {1.0, 1.0035, 2.0}, phase[kPartials] = {0, kPi / 2, kPi / 4};
    const float weight[kPartials] = {0.55f, 0.4f, 0.1f};
    const int notes[kNotes] = {chord.bass, chord.tones[0], chord.tones[1], chord.tones[2]};
    const float gain[kNotes] = {0.22f, 0.1f, 0.1f, 0.1f};
    const float pan[kNotes] = {0.5f, 0.25f, 0.5f, 0.75f};  // 0 left, 1 right
    Phasors<kN> osc;
    float wl[kN], wr[kN];
    for (int n = 0; n < kNotes; ++n)
        for (int p = 0; p < kPartials; ++p) {
            const int k = n * kPartials + p;
            osc.set(k, midiHz(notes[n]) * ratio[p], left.rate, phase[p]);
            wl[k] = gain[n] * weight[p] * static_cast<float>(std::cos(pan[n] * kPi / 2));
            wr[k] = gain[n] * weight[p] * static_cast<float>(std::sin(pan[n] * kPi / 2));
        }
    const Envelope env(0.9, left.frameAt(holdBeats), 1.4, left.rate);
    LoopCursor at(left.frameAt(startBeat), left.data.size());
    for (std::size_t i = 0; i < env.length(); ++i) {
        float l = 0, r = 0;
        for (int k = 0; k < kN; ++k) {
            l += osc.im[k] * wl[k];
            r += osc.im[k] * wr[k];
        }
        const float e = env(i);
        left.data[*at] += l * e;
        right.data[*at] += r * e;
        at.next();
        osc.step();
        if ((i & 1023) == 1023) osc.renormalise();
    }
}

/// A plucked, bell-like melody tone: quick attack, upper partials dying faster than the fundamental.
void addPluck(LoopTrack& out, const Note& note, float gain) {
    constexpr double decay = 0.55;
    const float level[3] = {1.0f, 0.3f, 0.08f};
    Phasors<3> osc;
    for (int k = 0; k < 3; ++k) osc.set(k, midiHz(note.note) * (k + 1), out.rate, 0, decay / (k + 1));
    const Envelope env(0.008, out.frameAt(note.beats), 0.3, out.rate);
    LoopCursor at(out.frameAt(note.beat), out.data.size());
    for (std::size_t i = 0; i < env.length(); ++i) {
        const float s = level[0] * osc.im[0] + level[1] * osc.im[1] + level[2] * osc.im[2];
        out.data[*at] += s * env(i) * gain;
        at.next();
        osc.step();
    }
}

/// The value of a quarter-rate track at output frame `i`, interpolated around the loop.
float upsampled(const LoopTrack& track, std::size_t i) {
    const std::size_t j = i / kPadDivisor;
    const std::size_t k = j + 1 == track.data.size() ? 0 : j + 1;
    const float t = static_cast<float>(i % kPadDivisor) * (1.0f / kPadDivisor);
    return track.data[j] + (track.data[k] - track.data[j]) * t;
}

}  // namespace

std::shared_ptr<const engine::SoundBank::Clip> 合成背景音乐() {
    // C – Am – F – G, one bar each; the melody keeps to C major pentatonic (C D E G A).
    static constexpr Chord chords[4] = {{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}};
    static constexpr Note melody[] = {
        {0, 1, 76},    {1, 1, 79},      {2, 0.5, 81},   {2.5, 0.5, 79}, {3, 1, 76},   //
        {4, 1, 72},    {5, 0.5, 74},    {5.5, 0.5, 76}, {6, 2, 69},                   //
        {8, 1, 72},    {9, 0.5, 69},    {9.5, 0.5, 72}, {10, 1, 74},    {11, 1, 76},  //
        {12, 1.5, 74}, {13.5, 0.5, 76}, {14, 1, 74},    {15, 1, 67},
    };

    LoopTrack padLeft(kRate / kPadDivisor), padRight(kRate / kPadDivisor), lead(kRate);
    for (int bar = 0; bar < 4; ++bar) addPadBar(padLeft, padRight, bar * 4.0, 4, chords[bar]);
    for (const Note& n : melody) addPluck(lead, n, 0.3f);

    // The melody sits in the middle with two echoes, an eighth and a quarter note late, to the left and
    // right. Reading the echoes around the loop keeps the seam continuous.
    const std::size_t eighth = lead.frameAt(0.5);
    LoopCursor echo1(kLoopFrames - eighth, kLoopFrames), echo2(kLoopFrames - 2 * eighth, kLoopFrames);
    std::vector<float> mixed(kLoopFrames * 2);
    for (std::size_t i = 0; i < kLoopFrames; ++i, echo1.next(), echo2.next()) {
        const float dry = lead.data[i] * 0.7071f, e1 = lead.data[*echo1], e2 = lead.data[*echo2];
        mixed[2 * i] = upsampled(padLeft, i) + dry + 0.28f * e1 + 0.08f * e2;
        mixed[2 * i + 1] = upsampled(padRight, i) + dry + 0.12f * e1 + 0.2f * e2;
    }

    auto clip = std::make_shared<engine::SoundBank::Clip>();
    clip->sampleRate = kRate;
    clip->channels = 2;
    clip->samples = toPcm(mixed, 0.6f);
    return clip;
}

std::shared_ptr<const engine::SoundBank::Clip> 合成挥剑() {
    constexpr double length = 0.25, peakAt = 0.07;
    constexpr double lowest = 400, brightest = 3600, last = 1200;  // band centre in Hz
    constexpr auto frames = static_cast<std::size_t>(length * kRate);
    Noise noise;
    // The body is noise through two band filters in a row, narrow enough to hear as a pitch, whose centre
    // sweeps up as the blade passes and falls back after; a wider, higher band adds the air.
    BandFilter body1, body2, air;
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double centre =
            t < peakAt ? lowest * std::pow(brightest / lowest, smooth(static_cast<float>(t / peakAt)))
                       : brightest * std::pow(last / brightest, smooth(static_cast<float>((t - peakAt) / (length - peakAt))));
        body1.tune(centre, 0.35f);
        body2.tune(centre, 0.35f);
        air.tune(std::min(centre * 2.2, 7000.0), 1.2f);
        const float in = noise.next();
        const float s = body2.pass(body1.pass(in)) * 0.5f + air.pass(in) * 0.25f;

        // Swells in to the moment of the swing, dies away quickly, and ends on silence.
        float env = smooth(static_cast<float>(t / peakAt));
        if (t > peakAt) env *= static_cast<float>(std::exp(-(t - peakAt) / 0.05));
        env *= 1 - smooth(static_cast<float>((t - (length - 0.03)) / 0.03));
        out[i] = env * s;
    }

    auto clip = std::make_shared<engine::SoundBank::Clip>();
    clip->sampleRate = kRate;
    clip->channels = 1;
    clip->samples = toPcm(out, 0.8f);
    return clip;
}

void 注册() {
    engine::SoundBank::add(std::string(挥剑), 合成挥剑());
    engine::SoundBank::add(std::string(背景音乐), 合成背景音乐());
}

std::future<void> 后台注册(engine::Engine& 引擎, std::function<void()> 就绪) {
    engine::SoundBank::add(std::string(挥剑), 合成挥剑());
    return std::async(std::launch::async, [&引擎, 就绪 = std::move(就绪)] {
        std::shared_ptr<const engine::SoundBank::Clip> 音乐 = 合成背景音乐();
        // The bank belongs to the main thread: the clip is handed over there.
        引擎.post([音乐 = std::move(音乐), 就绪] {
            engine::SoundBank::add(std::string(背景音乐), 音乐);
            if (就绪) 就绪();
        });
    });
}

void 放音乐(engine::Engine& 引擎) {
    engine::Scene* 场景 = 引擎.activeScene();
    engine::GameObject* 对象 = 场景 ? 场景->find(音乐对象) : nullptr;
    engine::AudioSource* 音源 = 对象 ? 对象->GetComponent<engine::AudioSource>() : nullptr;
    if (音源 && 音源->playOnAwake && !音源->isPlayingOn(engine::AudioDevice::current())) 音源->Play();
}

}  // namespace 声音
