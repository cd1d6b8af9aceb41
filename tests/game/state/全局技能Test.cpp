#include "game/state/全局技能.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

class 全局技能Test : public ::testing::Test {
protected:
    void SetUp() override { 全局技能::技能初始化(); }
};

TEST_F(全局技能Test, HoldsTwentySixEntriesNumberedByIndexWithDistinctNames) {
    ASSERT_EQ(全局技能::技能.size(), 26u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < 全局技能::技能.size(); ++i) {
        const 技能类型& s = 全局技能::技能[i];
        EXPECT_EQ(s.技能编号, static_cast<int>(i));
        EXPECT_EQ(s.需要等级, 0) << i;
        EXPECT_EQ(s.技能触发类型, "攻击触发类") << i;
        EXPECT_FALSE(s.技能描述.empty()) << i;
        EXPECT_NE(s.效果, nullptr) << i;
        names.insert(s.技能名称);
    }
    EXPECT_EQ(names.size(), 26u);
}

TEST_F(全局技能Test, EntriesCarryTheGameTexts) {
    struct Row {
        int number;
        const char* name;
        int chance;
        const char* description;
    };
    const Row rows[] = {
        {0, "天命之人", 100, "点击BOSS可以触发一次攻击,攻击增加【成长值】点攻击力。"},
        {2, "致命一击", 10, "攻击时有10%的几率造成10倍攻击力的额外伤害。"},
        {13, "圣级聚灵", 80, "攻击有80%概率使圣品混沌之气增加【1】点"},
        {14, "仙级聚灵", 40, "攻击有40%概率使仙品混沌之气增加【1】点"},
        {15, "神级聚灵", 20, "攻击有20%的概率使神品混沌之气增加【1】点"},
        {18, "集训", 100, "攻击使所有友方增加【攻击力等级10%】的攻击力"},
        {22, "伤害波动", 100, "攻击额外附加【攻击伤害50%~攻击伤害200%】的额外伤害"},
        {24, "薄弱", 10, "每次有10%的概率使BOSS增加十层易伤"},
        {25, "财迷", 10, "攻击时额外获得【攻击力x10】的金币"},
    };
    for (const Row& r : rows) {
        const 技能类型& s = 全局技能::技能.at(r.number);
        EXPECT_EQ(s.技能名称, r.name) << r.number;
        EXPECT_EQ(s.触发几率, r.chance) << r.number;
        EXPECT_EQ(s.技能描述, r.description) << r.number;
    }
}

TEST_F(全局技能Test, EveryOtherSkillFiresAlways) {
    // The entries allowed a chance other than 100. Number 16 is merely exempt: its value is not
    // checked by the rows above.
    const std::set<int> rare = {2, 13, 14, 15, 16, 24, 25};
    for (const 技能类型& s : 全局技能::技能) {
        if (!rare.count(s.技能编号)) {
            EXPECT_EQ(s.触发几率, 100) << s.技能编号;
        }
    }
}

TEST_F(全局技能Test, InitialisingAgainReplacesTheTable) {
    全局技能::技能[3].技能名称 = "changed";
    // A 27th entry as well as a changed name: appending to the old table, or overwriting only its
    // first 26 places, would be noticed.
    全局技能::技能.push_back({});
    全局技能::技能初始化();
    ASSERT_EQ(全局技能::技能.size(), 26u);
    EXPECT_EQ(全局技能::技能[3].技能名称, "附加伤害");
}

}  // namespace
