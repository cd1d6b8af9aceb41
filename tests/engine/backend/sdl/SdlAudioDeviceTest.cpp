/*
 * Runs the SDL audio device against generated tones and checks the voices it hands out. The
 * fixture fills the sound bank with a short and a long clip, then opens a device on SDL's dummy
 * driver. Tests start clips by name and use the returned voice to query, change or stop them,
 * directly or through an AudioSource. Since playback takes real time, waiting for a clip to end
 * goes through a polling helper.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/media/AudioSource.h"
#include "engine/media/SoundBank.h"
#include "support/ScopedEnv.h"

namespace {

using engine::AudioDevice;
using engine::SdlAudioDevice;
using engine::SoundBank;

using test_support::ScopedEnv;

std::shared_ptr<const SoundBank::Clip> tone(double seconds, int channels = 1) {
    auto clip = std::make_shared<SoundBank::Clip>();
    clip->channels = channels;
    const auto frames = static_cast<std::size_t>(seconds * clip->sampleRate);
    // Samples are interleaved: each frame pushes the same value once per channel, so a stereo clip
    // holds twice as many samples for the same length.
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            clip->samples.push_back(static_cast<std::int16_t>(8000 * std::sin(0.06 * static_cast<double>(i))));
    return clip;
}

/// Waits (in real time, the dummy driver plays at the speed of real output) until `done` or a generous
/// deadline.
bool eventually(const std::function<bool()>& done) {
    // Five seconds is far above the 0.05 s clip and far below the 20 s one, so a long clip still
    // playing makes the wait fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// SDL's dummy driver opens without sound hardware and consumes audio in real time, so the mixer really
// runs: channels start, end and are reused as they would with a sound card.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundBank::add("short", tone(0.05));
        SoundBank::add("long", tone(20, 2));
        std::string why;
        shared = engine::makeSdlAudioDevice(why);
        ASSERT_NE(shared, nullptr) << why;
        EXPECT_TRUE(why.empty());
        // The concrete type is needed for channelVolume and cachedClips, through which the tests
        // see the mixer's state.
        device = dynamic_cast<SdlAudioDevice*>(shared.get());
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override {
        // The device is let go before the bank is emptied, and must be gone before the next SetUp,
        // as a second one cannot open beside it.
        AudioDevice::setCurrent(nullptr);
        shared.reset();
        SoundBank::clear();
    }

    // As a member this is set before SetUp opens the device and lasts until after TearDown.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    std::shared_ptr<AudioDevice> shared;
    // Does not own the device: it dangles once `shared` is reset.
    SdlAudioDevice* device = nullptr;
};

TEST(SdlAudioDeviceOpenTest, WithoutUsableOutputTheFactoryExplainsAndReturnsNothing) {
    ScopedEnv driver("SDL_AUDIODRIVER", "nosuchdriver");
    std::string why;
    EXPECT_EQ(engine::makeSdlAudioDevice(why), nullptr);
    EXPECT_NE(why.find("nosuchdriver"), std::string::npos) << why;
}

TEST_F(SdlAudioDeviceTest, OnlyOneDeviceAtATimeAndAnotherOpensAfterTheFirstIsGone) {
    std::string why;
    // The fixture's device is still open, so this attempt must fail and give a reason.
    EXPECT_EQ(engine::makeSdlAudioDevice(why), nullptr);
    EXPECT_FALSE(why.empty());

    shared.reset();
    auto again = engine::makeSdlAudioDevice(why);
    ASSERT_NE(again, nullptr) << why;
    EXPECT_NE(again->play("long", true, 1), 0u);
}

TEST_F(SdlAudioDeviceTest, PlaysBankClipsUntilStoppedAndRefusesUnknownOnes) {
    // Voice 0 means that nothing was started, and it never counts as playing.
    EXPECT_EQ(device->play("nothing", false, 1), 0u);
    EXPECT_FALSE(device->isPlaying(0));

    const auto voice = device->play("long", true, 0.5f);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(device->isPlaying(voice));
    // Levels map to the mixer's range of 0 to 128, so 0.5 gives 64.
    EXPECT_EQ(device->channelVolume(voice), 64);
    device->stop(voice);
    EXPECT_FALSE(device->isPlaying(voice));
    EXPECT_EQ(device->channelVolume(voice), -1);
    device->stop(voice);  // ended voices are ignored
    device->setLevel(voice, 1);
    // The stopped clip stays cached, while the unknown name left no entry.
    EXPECT_EQ(device->cachedClips(), 1u);
}

TEST_F(SdlAudioDeviceTest, LevelsReachThePlayingChannelAndAMutedSourceGoesToZero) {
    // The source is given no device of its own, so the current one must be set before Play.
    AudioDevice::setCurrent(shared);
    engine::Scene scene{"test"};
    auto& source = scene.createObject("music").AddComponent<engine::AudioSource>();
    source.clip = "long";
    source.loop = true;
    source.setVolume(0.25f);
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    EXPECT_EQ(device->channelVolume(source.voice()), 32);

    source.setMute(true);
    EXPECT_EQ(device->channelVolume(source.voice()), 0);
    EXPECT_TRUE(source.isPlaying()) << "muted sounds keep playing";
    source.setMute(false);
    source.setVolume(1);
    EXPECT_EQ(device->channelVolume(source.voice()), 128);

    // A negative level and one that is not a number both have to end as silence; above 1, as with
    // 7 below, the level is capped at 128.
    for (float level : {-1.0f, std::nanf("")}) {
        device->setLevel(source.voice(), level);
        EXPECT_EQ(device->channelVolume(source.voice()), 0);
    }
    device->setLevel(source.voice(), 7);
    EXPECT_EQ(device->channelVolume(source.voice()), 128);
}

// A finished voice must not come back to life, nor be able to stop or change the sound that later took
// over its mixer channel.
TEST_F(SdlAudioDeviceTest, AnEndedVoiceLeavesItsChannelToTheNextSound) {
    const auto first = device->play("short", false, 1);
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(eventually([&] { return !device->isPlaying(first); }));

    std::vector<AudioDevice::Voice> later;
    // Each looping sound holds its channel, so twenty at once need twenty channels, among them the
    // one `first` had used.
    for (int i = 0; i < 20; ++i) later.push_back(device->play("long", true, 0.5f));  // more than the first channels
    for (auto voice : later) {
        ASSERT_NE(voice, 0u);
        EXPECT_NE(voice, first);
        EXPECT_TRUE(device->isPlaying(voice));
    }
    EXPECT_FALSE(device->isPlaying(first));
    device->stop(first);
    // If voices were matched by channel alone, this would silence one of the later sounds; all
    // must stay at 64.
    device->setLevel(first, 0);
    for (auto voice : later) {
        EXPECT_TRUE(device->isPlaying(voice));
        EXPECT_EQ(device->channelVolume(voice), 64);
    }
}

TEST_F(SdlAudioDeviceTest, AClipReplacedInTheBankPlaysItsNewSound) {
    const auto old = device->play("long", false, 1);
    ASSERT_TRUE(device->isPlaying(old));
    // Same name, new clip: the device has to notice that its cached chunk no longer matches the
    // bank.
    SoundBank::add("long", tone(0.05));
    const auto replaced = device->play("long", false, 1);
    ASSERT_NE(replaced, 0u);
    EXPECT_FALSE(device->isPlaying(old)) << "the old clip's chunk is gone";
    EXPECT_TRUE(eventually([&] { return !device->isPlaying(replaced); })) << "still the 20-second clip";
    // The new chunk took the old one's place in the cache instead of being added beside it.
    EXPECT_EQ(device->cachedClips(), 1u);
}

}  // namespace
