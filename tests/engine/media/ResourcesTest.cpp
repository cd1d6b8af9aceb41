/*
 * Tests how Resources turns a path into a sprite: it asks its providers in the order they were
 * added, takes the first answer and remembers it, misses included. The registry and its cache are
 * static, so the fixture clears them around each test. A counting provider shows whether a load
 * reached it or was answered from the cache.
 */
#include "engine/media/Resources.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

using engine::ResourceProvider;
using engine::Resources;
using engine::Sprite;

/// Knows a fixed set of paths and counts how often it is asked.
class FixedProvider : public ResourceProvider {
public:
    explicit FixedProvider(std::map<std::string, int> widths) : widths_(std::move(widths)) {}
    std::shared_ptr<Sprite> load(std::string_view path) override {
        // Counted before the lookup, so that misses show up as well.
        ++asked[std::string(path)];
        auto it = widths_.find(std::string(path));
        if (it == widths_.end()) return nullptr;
        // The width is just a mark by which a test can tell which provider answered.
        return std::make_shared<Sprite>(std::string(path), it->second, 1);
    }
    std::map<std::string, int> asked;

private:
    std::map<std::string, int> widths_;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::clear(); }
    void TearDown() override { Resources::clear(); }
};

TEST_F(ResourcesTest, FirstProviderThatKnowsThePathWins) {
    auto first = std::make_shared<FixedProvider>(std::map<std::string, int>{{"UI/a", 1}});
    auto second = std::make_shared<FixedProvider>(std::map<std::string, int>{{"UI/a", 2}, {"UI/b", 3}});
    Resources::addProvider(first);
    Resources::addProvider(second);

    ASSERT_NE(Resources::Load("UI/a"), nullptr);
    EXPECT_EQ(Resources::Load("UI/a")->width, 1);
    // The first provider's answer ends the search, so the second is never asked for this path.
    EXPECT_EQ(second->asked["UI/a"], 0);
    ASSERT_NE(Resources::Load("UI/b"), nullptr);
    EXPECT_EQ(Resources::Load("UI/b")->width, 3);
    EXPECT_EQ(Resources::Load("UI/b")->path, "UI/b");
}

TEST_F(ResourcesTest, PathThatNamesNothingGivesNull) {
    Resources::addProvider(std::make_shared<FixedProvider>(std::map<std::string, int>{{"UI/a", 1}}));
    EXPECT_EQ(Resources::Load("guaiwu/creature_7"), nullptr);
    EXPECT_EQ(Resources::Load(""), nullptr);
    // Drops the providers, so a path that one of them knew now names nothing.
    Resources::clear();
    EXPECT_EQ(Resources::Load("UI/a"), nullptr);
}

TEST_F(ResourcesTest, LoadsAreCachedSoEveryLoadGivesTheSameSprite) {
    auto provider = std::make_shared<FixedProvider>(std::map<std::string, int>{{"UI/a", 1}});
    Resources::addProvider(provider);
    auto a = Resources::Load("UI/a");
    EXPECT_EQ(Resources::Load("UI/a"), a);
    // Two loads of an unknown path reach the provider once: the null result is cached too.
    Resources::Load("UI/missing");
    Resources::Load("UI/missing");
    EXPECT_EQ(provider->asked["UI/a"], 1);
    EXPECT_EQ(provider->asked["UI/missing"], 1);

    Resources::clearCache();
    // The old sprite is still held by a, so the new one cannot share its address and the
    // comparison is meaningful.
    EXPECT_NE(Resources::Load("UI/a"), a);
    EXPECT_EQ(provider->asked["UI/a"], 2);
}

TEST_F(ResourcesTest, ProviderAddedLaterIsAskedForEarlierMisses) {
    Resources::addProvider(std::make_shared<FixedProvider>(std::map<std::string, int>{}));
    EXPECT_EQ(Resources::Load("UI/late"), nullptr);
    // Adding a provider must discard the remembered miss, or the load below would still give null.
    Resources::addProvider(std::make_shared<FixedProvider>(std::map<std::string, int>{{"UI/late", 5}}));
    ASSERT_NE(Resources::Load("UI/late"), nullptr);
    EXPECT_EQ(Resources::Load("UI/late")->width, 5);
}

}  // namespace
