/*
 * Plays sounds through AudioSource components against a NullAudioDevice, whose event log and voice
 * list stand for what would be heard. A source starts its clip on the device that is current at
 * Play() and keeps a voice number, which the tests use to read the level or to finish the sound.
 * The current device is shared by the whole process, so the fixture installs its own before each
 * test and takes it away afterwards.
 */
#include "engine/media/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/media/NullAudioDevice.h"

namespace {

using engine::AudioDevice;
using engine::AudioSource;
using engine::NullAudioDevice;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioDevice::setCurrent(device);
        source.clip = "swish";
    }
    void TearDown() override { AudioDevice::setCurrent(nullptr); }

    // Members are built in this order: the scene has to exist before the object made in it, and
    // the object before its component.
    std::shared_ptr<NullAudioDevice> device = std::make_shared<NullAudioDevice>();
    engine::Scene scene{"test"};
    engine::GameObject& object = scene.createObject("sound");
    AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlayStartsTheClipOnTheCurrentDeviceAndStopEndsIt) {
    source.loop = true;
    source.setVolume(0.5f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // An ASSERT, because back() on an empty log would be undefined.
    ASSERT_EQ(device->events().size(), 1u);
    const auto& e = device->events().back();
    EXPECT_EQ(e.kind, NullAudioDevice::Kind::Play);
    EXPECT_EQ(e.clip, "swish");
    EXPECT_TRUE(e.loop);
    EXPECT_FLOAT_EQ(e.level, 0.5f);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device->playingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsWithOneVoicePerSource) {
    // Three starts are logged but one voice is left, so each Play() gives up the voice of the one
    // before.
    for (int i = 0; i < 3; ++i) source.Play();
    EXPECT_EQ(device->playCount("swish"), 3);
    EXPECT_EQ(device->playingCount(), 1u);
}

TEST_F(AudioSourceTest, OneShotEndsWhenTheDeviceFinishesIt) {
    source.Play();
    // The source is not told to stop here; isPlaying() has to notice that the device ended the
    // voice.
    device->finish(source.voice());
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteSilencesAPlayingSound) {
    struct Row {
        float set, kept;
    };
    for (Row r : {Row{-0.5f, 0}, Row{0.25f, 0.25f}, Row{1.5f, 1}}) {
        source.setVolume(r.set);
        EXPECT_FLOAT_EQ(source.volume(), r.kept) << r.set;
    }
    source.setVolume(0.5f);
    source.Play();
    source.setMute(true);
    EXPECT_FLOAT_EQ(device->level(source.voice()), 0);
    EXPECT_TRUE(source.isPlaying());
    // A volume set while muted stays unheard but is kept, so unmuting gives 0.75 and not the
    // earlier 0.5.
    source.setVolume(0.75f);
    EXPECT_FLOAT_EQ(device->level(source.voice()), 0);
    source.setMute(false);
    EXPECT_FLOAT_EQ(device->level(source.voice()), 0.75f);
}

TEST_F(AudioSourceTest, MutedSourceStartsSilent) {
    source.setMute(true);
    source.Play();
    EXPECT_FLOAT_EQ(device->level(source.voice()), 0);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
    object.SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // The object is active again before the clip is cleared, so the second refusal can come from
    // the empty clip alone.
    object.SetActive(true);
    source.clip.clear();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device->events().empty());
}

TEST_F(AudioSourceTest, SoundStaysWithTheDeviceItStartedOn) {
    source.Play();
    auto other = std::make_shared<NullAudioDevice>();
    // Swapping the current device moves nothing: Stop() must still reach the first device, and the
    // new one logs no event.
    AudioDevice::setCurrent(other);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_EQ(device->playingCount(), 0u);
    EXPECT_TRUE(other->events().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSceneActivates) {
    auto& music = scene.createObject("music").AddComponent<AudioSource>();
    music.clip = "bgm";
    music.loop = true;
    music.playOnAwake = true;
    EXPECT_FALSE(music.isPlaying());
    scene.activate();
    EXPECT_TRUE(music.isPlaying());
    // The fixture's source leaves playOnAwake at its default, so activating the scene does not
    // start it.
    EXPECT_FALSE(source.isPlaying());
}

TEST(NullAudioDeviceTest, LogIsBoundedButCountsAreNot) {
    NullAudioDevice device;
    // Each voice is stopped at once, so the loop piles up log entries and not playing voices.
    for (std::size_t i = 0; i < NullAudioDevice::kLogLimit + 10; ++i) device.stop(device.play("tap", false, 1));
    EXPECT_EQ(device.events().size(), NullAudioDevice::kLogLimit);
    EXPECT_EQ(device.playCount("tap"), static_cast<int>(NullAudioDevice::kLogLimit + 10));
    // Voice 0 means nothing was started, here because the clip name is empty.
    EXPECT_EQ(device.play("", false, 1), 0u);
}

TEST(AudioDeviceTest, DefaultDeviceIsSilentNullDevice) {
    AudioDevice::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(&AudioDevice::current()), nullptr);
}

}  // namespace
