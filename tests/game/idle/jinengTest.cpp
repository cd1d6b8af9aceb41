#include "game/idle/jineng.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "engine/core/Random.h"
#include "game/idle/juese0.h"
#include "game/idle/英雄夹具.h"

namespace {

using engine::Random;

/// What a skill can change, taken before and after it runs.
struct 快照 {
    std::vector<double> 攻击力;
    std::vector<double> 混沌;  // 凡品 .. 混沌之气
    int 易伤 = 0;
    double 金币 = 0;
    double BOSS血量 = 0;
    int 经验 = 0;           // hero 1's attack-speed experience: one per hit
    double 统计 = 0;        // hero 1's tally entry

    friend bool operator==(const 快照&, const 快照&) = default;
    friend std::ostream& operator<<(std::ostream& o, const 快照& s) {
        o << "攻击力";
        for (double a : s.攻击力) o << ' ' << a;
        o << " 混沌";
        for (double q : s.混沌) o << ' ' << q;
        return o << " 易伤 " << s.易伤 << " 金币 " << s.金币 << " 血量 " << s.BOSS血量 << " 经验 " << s.经验 << " 统计 "
                 << s.统计;
    }
};

快照 拍(const zhandou& 战斗) {
    const 基础& d = 全局数据::数据;
    快照 s;
    for (const auto& h : d.角色) s.攻击力.push_back(h.攻击力);
    s.混沌 = {d.凡品混沌之气, d.灵品混沌之气, d.圣品混沌之气, d.仙品混沌之气, d.神品混沌之气, d.混沌之气};
    s.易伤 = d.BOSS易伤;
    s.金币 = d.金币;
    s.BOSS血量 = d.BOSS当前血量;
    s.经验 = d.角色[1].攻击速度经验;
    for (const auto& e : 战斗.伤害计算)
        if (e.名字 == "英雄1") s.统计 += e.伤害;
    return s;
}

/// An extra hit of hero 1 with no boss reduction, no gold bonus: the whole road of damage.
void 额外(快照& s, double k) {
    s.金币 += k;
    s.BOSS血量 -= k;
    s.经验 += 1;
    s.统计 += k;
}

struct 技能例 {
    int 编号;
    int 几率;
    std::function<void(快照&)> 效果;  // applied to the snapshot before the skill, gives the one after
};

class jinengTest : public test_support::英雄夹具 {
protected:
    jinengTest() {
        // Hero 1 attacks with damage 100; the others watch.
        角色(1).攻击力 = 1000;
        角色(1).成长值 = 2.5;
        角色(1).攻击力等级 = 5;
        角色(1).攻击速度等级 = 3;
        角色(1).攻击速度 = 4;
        全局属性加成::攻击速度加成 = 100;  // the stored interval counts, not the effective one
        数据().凡品混沌之气 = 7;
        数据().灵品混沌之气 = 7;
        数据().圣品混沌之气 = 7;
        数据().仙品混沌之气 = 7;
        数据().神品混沌之气 = 7;
        数据().混沌之气 = 7;
        数据().BOSS易伤 = 3;
        数据().金币 = 50;
    }
};

const std::vector<技能例>& 技能表() {
    static const std::vector<技能例> 表 = {
        {0, 100, [](快照& s) { s.攻击力[1] += 2.5; }},
        {1, 100, [](快照& s) { s.攻击力[1] += 5; }},
        {2, 10, [](快照& s) { 额外(s, 1000); }},
        {3, 100, [](快照& s) { 额外(s, 100); }},
        {4, 100, [](快照& s) { s.攻击力[1] += 30; }},
        {5, 100, [](快照& s) { 额外(s, 14); }},
        {6, 100, [](快照& s) { 额外(s, 70); }},
        {7, 100, [](快照& s) { 额外(s, 210); }},
        {8, 100, [](快照& s) { 额外(s, 560); }},
        {9, 100, [](快照& s) { 额外(s, 1400); }},
        {10, 100, [](快照& s) { 额外(s, 3500); }},
        {11, 100, [](快照& s) { s.混沌[0] += 10; }},
        {12, 100, [](快照& s) { s.混沌[1] += 2; }},
        {13, 80, [](快照& s) { s.混沌[2] += 1; }},
        {14, 40, [](快照& s) { s.混沌[3] += 1; }},
        {15, 20, [](快照& s) { s.混沌[4] += 1; }},
        {16, 10, [](快照& s) { s.混沌[5] += 1; }},
        {17, 100, [](快照& s) { s.攻击力[1] += 4 * 5; }},
        {18, 100, [](快照& s) { for (double& a : s.攻击力) a += 0.5; }},
        {19, 100, [](快照& s) { for (double& a : s.攻击力) a += 0.25; }},
        {20, 100, [](快照& s) { s.攻击力[1] += 2.5; }},
        {21, 100, [](快照& s) { s.易伤 += 1; }},
        {22, 100, [](快照& s) { 额外(s, 150); }},  // second draw scripted to 150
        {23, 100, [](快照& s) { s.攻击力[1] += 2.5 * 4; }},
        {24, 10, [](快照& s) { s.易伤 += 10; }},
        {25, 10, [](快照& s) { s.金币 += s.攻击力[1] * 10; }},  // no gold bonus, no rounding
    };
    return 表;
}

TEST_F(jinengTest, 每个技能在抽到几率以内时生效抽到几率以上时无效) {
    ASSERT_EQ(技能表().size(), 26u);
    for (const auto& 例 : 技能表()) {
        SCOPED_TRACE(例.编号);
        EXPECT_EQ(全局技能::技能[static_cast<std::size_t>(例.编号)].触发几率, 例.几率);

        const 快照 前 = 拍(*战斗);
        Random::script({static_cast<double>(例.几率), 150});
        jineng::技能触发(1, 例.编号, 100);
        快照 预期 = 前;
        例.效果(预期);
        EXPECT_EQ(拍(*战斗), 预期);
        EXPECT_EQ(Random::scriptedLeft(), 例.编号 == 22 ? 0u : 1u) << "one roll, and 伤害波动 one more";
        Random::clearScript();

        if (例.几率 < 100) {
            const 快照 未变 = 拍(*战斗);
            Random::script({static_cast<double>(例.几率 + 1)});
            jineng::技能触发(1, 例.编号, 100);
            EXPECT_EQ(拍(*战斗), 未变);
            EXPECT_EQ(Random::scriptedLeft(), 0u);
        }
    }
}

TEST_F(jinengTest, 十分之一的技能只在抽到一到十时生效) {
    for (int r = 1; r <= 100; ++r) {
        数据().BOSS易伤 = 0;
        Random::script({static_cast<double>(r)});
        jineng::技能触发(1, 24, 100);
        EXPECT_EQ(数据().BOSS易伤, r <= 10 ? 10 : 0) << r;
    }
}

TEST_F(jinengTest, 伤害波动的倍数从零点五到一点九九) {
    for (auto [p, 伤害] : std::vector<std::pair<int, double>>{{50, 50}, {199, 199}, {123, 123}}) {
        战斗->伤害计算.clear();
        Random::script({1, static_cast<double>(p)});
        jineng::技能触发(1, 22, 100);
        ASSERT_EQ(战斗->伤害计算.size(), 1u);
        EXPECT_DOUBLE_EQ(战斗->伤害计算[0].伤害, 伤害) << p;
    }
    // Unscripted, the multiplier never reaches 2: a thousand rolls of damage 100 stay below 200.
    Random::seed(7);
    for (int i = 0; i < 1000; ++i) {
        战斗->伤害计算.clear();
        jineng::技能效果(1, 22, 100);
        ASSERT_GE(战斗->伤害计算[0].伤害, 50);
        ASSERT_LT(战斗->伤害计算[0].伤害, 200);
    }
}

TEST_F(jinengTest, 额外伤害不取整) {
    Random::script({1});
    jineng::技能触发(1, 3, 2.5);
    ASSERT_EQ(战斗->伤害计算.size(), 1u);
    EXPECT_EQ(战斗->伤害计算[0].伤害, 2.5);
    EXPECT_EQ(数据().BOSS当前血量, 1e15 - 2);  // the boss loses the rounded hit (halves to even)
}

TEST_F(jinengTest, 没有混沌之气时之力技能不造成伤害) {
    数据().凡品混沌之气 = 0;
    数据().混沌之气 = 0;
    for (int 编号 : {5, 10}) {
        Random::script({1});
        jineng::技能触发(1, 编号, 100);
    }
    EXPECT_TRUE(战斗->伤害计算.empty()) << "no hit at all, not a hit of 0";
    EXPECT_EQ(角色(1).攻击速度经验, 0);
}

TEST_F(jinengTest, 集训的小数攻击力卡片上取整显示) {
    Random::script({1});
    jineng::技能触发(1, 18, 100);
    EXPECT_DOUBLE_EQ(角色(0).攻击力, 10.5);
    EXPECT_DOUBLE_EQ(角色(2).攻击力, 500.5);
    EXPECT_DOUBLE_EQ(角色(1).攻击力, 1000.5);
}

TEST_F(jinengTest, 目录以外的技能号不抽签也不改变) {
    const 快照 前 = 拍(*战斗);
    const auto 抽签 = Random::draws();
    for (int 编号 : {26, 1000, -1}) jineng::技能触发(1, 编号, 100);
    EXPECT_EQ(Random::draws(), 抽签);
    EXPECT_EQ(拍(*战斗), 前);
    EXPECT_FALSE(jineng::技能效果(1, 26, 100));
}

TEST_F(jinengTest, 非攻击触发类的技能不抽签) {
    全局技能::技能[3].技能触发类型 = "被动";
    const auto 抽签 = Random::draws();
    jineng::技能触发(1, 3, 100);
    EXPECT_EQ(Random::draws(), 抽签);
    EXPECT_TRUE(战斗->伤害计算.empty());
}

// The attack's own hit comes first, then skills one, two, three: here the own hit leaves 500 HP, skill
// one's extra hit kills, skill two's vulnerability lands on the next boss and skill three hits that one.
// In any other order the vulnerability would be wiped by the kill. Extra hits roll no skills.
TEST_F(jinengTest, 英雄攻击先自己的伤害再依次三个技能) {
    角色(1).技能一 = 3;   // extra hit of the damage
    角色(1).技能二 = 21;  // vulnerability + 1
    角色(1).技能三 = 3;
    数据().BOSS易伤 = 0;
    数据().BOSS当前血量 = 1500;
    Random::script({1, 1, 1, 55});

    auto& 卡 = scene->createObject("1").AddComponent<juese0>();
    卡.速度 = 4;
    engine.fixedSteps(1);

    EXPECT_EQ(数据().关卡, 2);
    EXPECT_EQ(数据().BOSS易伤, 1);
    EXPECT_EQ(数据().BOSS当前血量, 300000 - 1000);
    EXPECT_EQ(Random::scriptedLeft(), 1u) << "three rolls: the extra hits roll nothing";
    EXPECT_EQ(角色(1).攻击速度经验, 3);
    ASSERT_EQ(战斗->伤害计算.size(), 1u);
    EXPECT_EQ(战斗->伤害计算[0].伤害, 3000);
}

TEST_F(jinengTest, 点击触发主角技能并用点击伤害) {
    角色(0).技能一 = 0;   // attack += growth
    角色(0).技能二 = 3;   // extra hit of the tap damage
    角色(0).成长值 = 2;
    数据().BOSS易伤 = 5;
    战斗->点击间隔 = 1;
    Random::script({1, 1});
    战斗->dianji();
    EXPECT_EQ(角色(0).攻击力, 12);
    ASSERT_EQ(战斗->伤害计算.size(), 1u);
    EXPECT_EQ(战斗->伤害计算[0].伤害, 30) << "tap of 10 + 5 vulnerability, twice";
}

}  // namespace
