/*
 * Checks how a batch of rising numbers filters its text, moves its entries and drops them when
 * their time is up. A real engine with a headless backend steps the time, and the tests read the
 * entries back after adding them or after running frames.
 */
#include "engine/ui/NumberBatch.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

using engine::NumberBatch;

class NumberBatchTest : public ::testing::Test {
protected:
    NumberBatchTest() {
        engine.scenes().registerScene("test", [this](engine::Scene& s) {
            // Runs while the scene loads in this constructor. The member initialisers are done by
            // then, so the null default cannot overwrite the pointer.
            batch = &s.createObject("numbers").AddComponent<NumberBatch>();
        });
        engine.scenes().loadScene("test");
    }
    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};
    NumberBatch* batch = nullptr;
};

TEST_F(NumberBatchTest, KeepsOnlyItsAlphabetUpToTheLongestText) {
    // The space and the Chinese characters are left out, while the digits around them close up to
    // 12345.
    batch->add({}, 0, 1, "12 345伤害");
    batch->add({}, 0, 1, "-1.5E+20");
    batch->add({}, 0, 1, std::string(40, '9'));
    ASSERT_EQ(batch->entries().size(), 3u);
    EXPECT_EQ(batch->entries()[0].view(), "12345");
    EXPECT_EQ(batch->entries()[1].view(), "-1.5E+20");
    EXPECT_EQ(batch->entries()[2].view(), std::string(NumberBatch::kMaxLength, '9'));
}

// Pruning keeps the drawing order of what stays; each entry rises at its own speed.
TEST_F(NumberBatchTest, ExpiredEntriesLeaveInOnePassAndTheRestKeepTheirOrder) {
    batch->add({0, 0}, 100, 0.1f, "1");
    batch->add({0, 0}, 50, 1, "2");
    batch->add({0, 0}, 100, 0.1f, "3");
    batch->add({0, 0}, 0, 1, "4");
    const auto revision = batch->revision();
    engine.frames(1);
    EXPECT_NE(batch->revision(), revision);
    // One frame is 0.02 s, so a speed of 50 has lifted this entry by 1.
    EXPECT_FLOAT_EQ(batch->entries()[1].position.y, 50 * 0.02f);
    engine.frames(5);  // 0.1 s after the first frame
    // Six frames make 0.12 s, past the 0.1 s that the first and third entries live; the other two
    // live 1 s.
    ASSERT_EQ(batch->entries().size(), 2u);
    EXPECT_EQ(batch->entries()[0].view(), "2");
    EXPECT_EQ(batch->entries()[1].view(), "4");
    EXPECT_FLOAT_EQ(batch->entries()[1].position.y, 0);
}

}  // namespace
