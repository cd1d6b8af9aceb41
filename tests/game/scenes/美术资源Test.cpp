/*
 * Checks the table that maps the game's sprite paths to icons. One test compares the icons the
 * table uses with the list in the assets folder, in both directions; the other asks for sprite
 * paths by number and checks which icons may repeat and which paths have none. No scene or engine
 * is started.
 */
#include "game/scenes/美术资源.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

// Reads one icon name per line, passing over empty lines and those starting with '#'. A file that
// can't be opened gives an empty set, which the caller must reject, or the loop over the list
// would pass without checking anything.
std::set<std::string> 清单() {
    std::set<std::string> names;
    std::ifstream in(std::string(GUAJI_SOURCE_DIR) + "/assets/game-icons.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.insert(line);
    return names;
}

TEST(美术资源, 图标表的每个图标都在下载清单里) {
    std::set<std::string> list = 清单();
    ASSERT_FALSE(list.empty());
    std::set<std::string> used;
    for (std::string_view name : 美术资源::用到的图标()) {
        EXPECT_TRUE(engine::IconSet::validName(name)) << name;
        EXPECT_TRUE(list.contains(std::string(name))) << name << " is drawn but not fetched";
        used.insert(std::string(name));
    }
    for (const std::string& name : list) EXPECT_TRUE(used.contains(name)) << name << " is fetched but never drawn";
}

TEST(美术资源, 每关的怪物各不相同且装备五类互不相混) {
    std::set<std::string> 怪物;
    for (int stage = 1; stage <= 49; ++stage) {
        auto icon = 美术资源::图标("guaiwu/creature_" + std::to_string(stage));
        ASSERT_TRUE(icon) << stage;
        EXPECT_TRUE(怪物.insert(icon->name).second) << "stage " << stage << " repeats " << icon->name;
    }
    // Stage numbers start at 1, and a suffix that is no number has no icon either.
    EXPECT_FALSE(美术资源::图标("guaiwu/creature_0"));
    EXPECT_FALSE(美术资源::图标("guaiwu/creature_x"));

    // Every number of a kind gets one of the kind's own silhouettes, never another kind's, and
    // neighbouring numbers differ.
    const std::pair<const char*, int> 种类[] = {{"wuqi/Sword_", 61}, {"yifu/Chest_", 61}, {"kuzi/Pants_", 42},
                                               {"xiezi/Boots_", 56}, {"shoutao/Gloves_", 28}};
    // Maps each icon name to the prefix that drew it first. emplace leaves an existing entry
    // alone, so a second kind using the same icon finds the other prefix there and fails.
    std::map<std::string, std::string> 归属;
    for (auto [前缀, 数量] : 种类)
        for (int n = 0; n < 数量; ++n) {
            auto icon = 美术资源::图标(前缀 + std::to_string(n));
            ASSERT_TRUE(icon) << 前缀 << n;
            auto [it, fresh] = 归属.emplace(icon->name, 前缀);
            EXPECT_EQ(it->second, 前缀) << icon->name << " drawn for two kinds";
            // The last round asks for one number past the count, such as Sword_61 after n = 60, so
            // the mapping must give an icon there too.
            EXPECT_NE(icon->name, 美术资源::图标(前缀 + std::to_string(n + 1))->name) << 前缀 << n;
        }

    auto up = 美术资源::图标("UI/UI_Icon_ArrowUp"), down = 美术资源::图标("UI/UI_Icon_ArrowDown");
    ASSERT_TRUE(up && down);
    // The names are not compared: the two arrows may share a silhouette as long as turn and tint
    // tell them apart.
    EXPECT_NE(up->turn, down->turn);
    EXPECT_NE(up->tint, down->tint);
    EXPECT_FALSE(美术资源::图标("UI/UI_Button_Orange")) << "button backgrounds are drawn by the game";
}

}  // namespace
