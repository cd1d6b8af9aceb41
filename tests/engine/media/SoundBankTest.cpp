/*
 * Tests the process-wide store of decoded clips: add() files a clip under a name, find() returns
 * that same pointer or null, and clear() empties it, which the fixture does after each test.
 * Adding something that cannot be played removes the name.
 */
#include "engine/media/SoundBank.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SoundBank;

// The sample count covers all channels together, and the sample rate keeps its default.
std::shared_ptr<const SoundBank::Clip> clipOf(int channels, std::size_t samples) {
    auto clip = std::make_shared<SoundBank::Clip>();
    clip->channels = channels;
    clip->samples.assign(samples, 100);
    return clip;
}

class SoundBankTest : public ::testing::Test {
protected:
    void TearDown() override { SoundBank::clear(); }
};

TEST_F(SoundBankTest, FindsClipsByNameAndReplacesThemUnderTheSameName) {
    auto first = clipOf(1, 10);
    auto second = clipOf(2, 10);
    SoundBank::add("swish", first);
    EXPECT_EQ(SoundBank::find("swish"), first);
    const std::string longer = "swish-and-more";
    EXPECT_EQ(SoundBank::find(std::string_view(longer).substr(0, 5)), first);  // a view, not a C string
    EXPECT_EQ(SoundBank::find("bgm"), nullptr);

    SoundBank::add("swish", second);
    EXPECT_EQ(SoundBank::find("swish"), second);
    // Ten samples in two channels make five frames.
    EXPECT_EQ(SoundBank::find("swish")->frames(), 5u);
}

TEST_F(SoundBankTest, NullOrUnplayableClipsRemoveTheName) {
    struct Row {
        const char* what;
        std::shared_ptr<SoundBank::Clip> clip;
    };
    // Copied because clipOf() returns a pointer to const, while this clip's rate has to change.
    auto noRate = std::make_shared<SoundBank::Clip>(*clipOf(1, 4));
    noRate->sampleRate = 0;
    const Row rows[] = {
        {"null", nullptr},
        {"empty", std::make_shared<SoundBank::Clip>()},
        {"three channels", std::make_shared<SoundBank::Clip>(*clipOf(3, 9))},
        {"half a stereo frame", std::make_shared<SoundBank::Clip>(*clipOf(2, 5))},
        {"no sample rate", noRate},
    };
    for (const Row& row : rows) {
        // A good clip goes in first, so finding null afterwards proves that the bad one removed it
        // and was not merely ignored.
        SoundBank::add("swish", clipOf(1, 4));
        SoundBank::add("swish", row.clip);
        EXPECT_EQ(SoundBank::find("swish"), nullptr) << row.what;
    }
}

TEST_F(SoundBankTest, ClearForgetsEveryClip) {
    SoundBank::add("swish", clipOf(1, 4));
    SoundBank::add("bgm", clipOf(2, 4));
    SoundBank::clear();
    EXPECT_EQ(SoundBank::find("swish"), nullptr);
    EXPECT_EQ(SoundBank::find("bgm"), nullptr);
}

}  // namespace
