#include "game/shell/声音.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"

namespace {

using Clip = engine::SoundBank::Clip;

/// |sample[frame + 1] - sample[frame]| on one channel, frames counted around the clip's end.
int step(const Clip& clip, std::size_t frame, int channel) {
    const std::size_t n = clip.frames(), c = static_cast<std::size_t>(clip.channels);
    const int a = clip.samples[(frame % n) * c + static_cast<std::size_t>(channel)];
    const int b = clip.samples[((frame + 1) % n) * c + static_cast<std::size_t>(channel)];
    return std::abs(b - a);
}

TEST(声音Test, BothSoundsAreRegisteredWithTheirLengthAudibleAndUnclipped) {
    声音::注册();
    struct Row {
        std::string_view name;
        int channels;
        double shortest, longest;
    };
    for (const Row& row : {Row{声音::挥剑, 1, 0.15, 0.4}, Row{声音::背景音乐, 2, 8, 16}}) {
        SCOPED_TRACE(std::string(row.name));
        auto clip = engine::SoundBank::find(row.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_EQ(clip->channels, row.channels);
        EXPECT_GE(clip->seconds(), row.shortest);
        EXPECT_LE(clip->seconds(), row.longest);

        int peak = 0;
        double energy = 0;
        for (std::int16_t s : clip->samples) {
            peak = std::max(peak, std::abs(int{s}));
            energy += static_cast<double>(s) * s;
        }
        const double rms = std::sqrt(energy / static_cast<double>(clip->samples.size()));
        EXPECT_LT(peak, 32767 * 0.95) << "too close to clipping";
        EXPECT_GT(peak, 32767 * 0.3);
        EXPECT_GT(rms, 32767 * 0.02) << "nearly silent";
    }
    engine::SoundBank::clear();
}

// The window's start: the swish at once, the music only through the main thread's task queue, with the
// ready call after it is in the bank.
TEST(声音Test, BackgroundRegistrationHandsTheMusicToTheMainThread) {
    engine::SoundBank::clear();
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    bool 就绪 = false;
    auto 完成 = 声音::后台注册(engine, [&] { 就绪 = engine::SoundBank::find(声音::背景音乐) != nullptr; });
    EXPECT_NE(engine::SoundBank::find(声音::挥剑), nullptr);
    完成.wait();
    EXPECT_EQ(engine::SoundBank::find(声音::背景音乐), nullptr) << "registered off the main thread";
    engine.frames(1);
    EXPECT_TRUE(就绪);
    engine::SoundBank::clear();
}

TEST(声音Test, SwishStartsAndEndsOnSilence) {
    auto clip = 声音::合成挥剑();
    EXPECT_LT(std::abs(int{clip->samples.front()}), 50);
    EXPECT_LT(std::abs(int{clip->samples.back()}), 50);
}

// Where the music's end runs into its start the waveform must move no more than it does just before and
// just after; a seam would show as a step far larger than its neighbours.
TEST(声音Test, MusicLoopJoinsItsEndToItsStartWithoutAStep) {
    auto clip = 声音::合成背景音乐();
    const std::size_t last = clip->frames() - 1;
    for (int channel = 0; channel < clip->channels; ++channel) {
        SCOPED_TRACE(channel);
        int around = 0;
        for (std::size_t k = 1; k <= 64; ++k)
            around = std::max({around, step(*clip, last - k, channel), step(*clip, last + k, channel)});
        const int seam = step(*clip, last, channel);
        EXPECT_LE(seam, around * 2 + 2);
        EXPECT_LT(seam, 1000);  // 3 % of full scale
    }
}

TEST(声音Test, SoundsComeOutTheSameEveryTime) {
    EXPECT_EQ(声音::合成挥剑()->samples, 声音::合成挥剑()->samples);
    EXPECT_EQ(声音::合成背景音乐()->samples, 声音::合成背景音乐()->samples);
}

}  // namespace
