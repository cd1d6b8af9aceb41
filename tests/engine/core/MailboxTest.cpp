/*
 * Checks a one-slot mailbox in which put overwrites a waiting value and take empties the slot,
 * first on one thread, then with a writer racing the reader.
 */
#include "engine/core/Mailbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Mailbox, HoldsOneValueTakenOnce) {
    engine::Mailbox<std::string> box;
    EXPECT_TRUE(box.empty());
    EXPECT_FALSE(box.take());
    box.put("一");
    box.put("二");  // replaces the one not yet taken
    EXPECT_FALSE(box.empty());
    EXPECT_EQ(box.take(), "二");
    EXPECT_FALSE(box.take());
}

// A writer thread puts while the main thread takes: every value taken is whole and none twice.
TEST(Mailbox, HandsValuesBetweenThreadsWithoutTearingOrRepeats) {
    engine::Mailbox<std::string> box;
    constexpr int kValues = 2000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        // Value 27 is 200 times "b" followed by "27", so a mix of two values shows a second letter
        // before position 200.
        for (int i = 0; i < kValues; ++i) box.put(std::string(200, static_cast<char>('a' + i % 26)) + std::to_string(i));
        done = true;
    });
    std::vector<int> taken;
    // done is read before empty: once it is true the last put has happened. The other way round,
    // that value could arrive between the two checks and be missed.
    while (!done || !box.empty()) {
        if (auto v = box.take()) {
            ASSERT_EQ(v->find_first_not_of(v->front()), 200u) << "a torn value";
            taken.push_back(std::stoi(v->substr(200)));
        }
    }
    writer.join();
    ASSERT_FALSE(taken.empty());
    // Gaps are fine, as unread values get replaced; only the order must rise.
    for (std::size_t i = 1; i < taken.size(); ++i) EXPECT_LT(taken[i - 1], taken[i]) << "taken twice or out of order";
    EXPECT_EQ(taken.back(), kValues - 1) << "the last value is never lost";
}

}  // namespace
