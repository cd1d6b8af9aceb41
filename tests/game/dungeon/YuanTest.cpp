// Dungeon map: layers, identities, links and lines, tags with their A and B, pictures, and climbing by
// node clicks.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/media/Resources.h"
#include "game/dungeon/DrawLine.h"
#include "game/dungeon/Yuan.h"
#include "game/dungeon/anniu.h"
#include "副本夹具.h"

namespace {

using test_support::副本夹具;

class YuanTest : public 副本夹具 {
protected:
    anniu& 节点(std::size_t 层, std::size_t j) { return *地图->事件.at(层).事件.at(j)->GetComponent<anniu>(); }
    bool 可点(std::size_t 层, std::size_t j) {
        return 地图->事件.at(层).事件.at(j)->GetComponent<engine::Button>()->interactable;
    }
    /// Scripts the fourteen layer sizes, then the tag draws of layers 1 to 13.
    static void 层大小(std::vector<double> 大小, std::vector<double> 标签抽取 = {}) {
        大小.insert(大小.end(), 标签抽取.begin(), 标签抽取.end());
        engine::Random::script(std::move(大小));
    }
};

TEST_F(YuanTest, SeededMapsKeepEveryGenerationRule) {
    const std::set<std::string> 中层标签{"商店事件", "随机事件", "喽啰事件"};
    for (std::uint32_t 种子 = 1; 种子 <= 40; ++种子) {
        engine::Random::seed(种子);
        地图->初始化();
        const auto& 层 = 地图->事件;
        ASSERT_EQ(层.size(), 16u);
        EXPECT_EQ(层[0].事件.size(), 1u);
        EXPECT_EQ(层[15].事件.size(), 1u);
        std::size_t 线数 = 0;
        for (std::size_t l = 0; l < 16; ++l) {
            const std::size_t n = 层[l].事件.size();
            ASSERT_GE(n, 1u);
            ASSERT_LE(n, 4u);
            for (std::size_t j = 0; j < n; ++j) {
                const anniu& a = 节点(l, j);
                EXPECT_EQ(a.标识, (std::array<int, 2>{static_cast<int>(l), static_cast<int>(j)}));
                if (l == 0 || l == 14) {
                    EXPECT_EQ(a.触发事件, "休息事件");
                } else if (l == 15) {
                    EXPECT_EQ(a.触发事件, "boss事件");
                } else {
                    EXPECT_TRUE(中层标签.count(a.触发事件)) << a.触发事件;
                }
                EXPECT_EQ(l == 0 && j == 0, 可点(l, j));
                // Links only reach the next layer; every node below the top has one.
                if (l < 15) {
                    EXPECT_FALSE(a.下个点亮.empty());
                }
                for (auto* 上 : a.下个点亮) EXPECT_EQ(上->GetComponent<anniu>()->标识[0], static_cast<int>(l) + 1);
                线数 += a.下个点亮.size();
                // Pictures follow the tags.
                auto* 图 = 地图->事件[l].事件[j]->children().front()->GetComponent<engine::Image>();
                EXPECT_EQ(图->sprite, engine::Resources::Load("fuben1/" + a.触发事件));
            }
            // Every node above the start is reached by some link from below.
            for (std::size_t j = 0; l > 0 && j < 层[l].事件.size(); ++j) {
                bool 有 = false;
                for (auto* 下 : 层[l - 1].事件)
                    for (auto* x : 下->GetComponent<anniu>()->下个点亮) 有 = 有 || x == 层[l].事件[j];
                EXPECT_TRUE(有);
            }
        }
        EXPECT_EQ(地图->线预制体.size(), 线数);
    }
}

TEST_F(YuanTest, LinkTableMatchesTheLayerSizes) {
    using 表 = std::vector<std::array<int, 2>>;
    EXPECT_EQ(Yuan::连线表(1, 4), (表{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(Yuan::连线表(4, 1), (表{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(Yuan::连线表(3, 2), (表{{0, 0}, {1, 0}, {1, 1}, {2, 1}}));
    EXPECT_EQ(Yuan::连线表(2, 3), (表{{0, 0}, {0, 1}, {1, 1}, {1, 2}}));
    EXPECT_EQ(Yuan::连线表(4, 3), (表{{0, 0}, {1, 1}, {2, 1}, {3, 2}}));
    EXPECT_EQ(Yuan::连线表(2, 4), (表{{0, 0}, {0, 1}, {1, 2}, {1, 3}}));
}

TEST_F(YuanTest, SizesOneFourOneGiveEightLinesAndLayout) {
    层大小({1, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    地图->初始化();
    // Layer 1 has one node, layer 2 four, layer 3 one: 4 lines up and 4 down.
    EXPECT_EQ(节点(1, 0).下个点亮.size(), 4u);
    for (std::size_t j = 0; j < 4; ++j) ASSERT_EQ(节点(2, j).下个点亮.size(), 1u);
    // 16 + 3 nodes; lines: 15 single links + 3 extra up + 3 extra down.
    EXPECT_EQ(地图->线预制体.size(), 21u);
    const engine::Vector3 原点 = 地图->总体坐标标识->position();
    const auto& 层二 = 地图->事件[2].事件;
    const float 偏移[] = {-375, -120, 120, 375};
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(层二[j]->transform().position().x, 原点.x + 偏移[j]);
        EXPECT_FLOAT_EQ(层二[j]->transform().position().y, 原点.y + 600);
    }
    EXPECT_FLOAT_EQ(地图->事件[15].事件[0]->transform().position().y, 原点.y + 4500);
}

TEST_F(YuanTest, LineGeometryStretchesAndTurnsBetweenItsEnds) {
    层大小(std::vector<double>(14, 2));
    地图->初始化();
    // The first line runs from the start node up to node 0 of layer 1 (240 left, 300 up).
    engine::RectTransform& 线 = 地图->线预制体.front()->transform();
    EXPECT_FLOAT_EQ(线.size.x, std::sqrt(240.0f * 240 + 300 * 300));
    EXPECT_FLOAT_EQ(线.size.y, 20);
    const double α = std::atan2(-300.0, -240.0) * 180 / 3.14159265358979;  // from a − b = (240, −300) to left
    EXPECT_NEAR(线.localRotation, -α, 1e-3);
    const engine::Vector3 原点 = 地图->总体坐标标识->position();
    EXPECT_FLOAT_EQ(线.position().x, 原点.x - 120);
    EXPECT_FLOAT_EQ(线.position().y, 原点.y + 150);
    EXPECT_EQ(线.gameObject().parent(), &地图->总体坐标标识->gameObject());
}

TEST_F(YuanTest, DrawLineDrawsBetweenItsEndsWhenItStarts) {
    auto& 父 = scene->createObject("线框");
    auto& a = 父.createChild("起点");
    auto& b = 父.createChild("终点");
    a.transform().localPosition = {0, 0, 0};
    b.transform().localPosition = {-300, 400, 0};
    auto& 画线 = 父.createChild("画线").AddComponent<DrawLine>();
    画线.startPoint = &a.transform();
    画线.endPoint = &b.transform();
    画线.linePrefab = [](engine::GameObject& o) { o.AddComponent<engine::Image>(); };
    EXPECT_EQ(画线.lineWidth, 10);
    engine.fixedSteps(1);
    ASSERT_EQ(父.children().size(), 4u);
    const engine::RectTransform& 线 = 父.children().back()->transform();
    EXPECT_FLOAT_EQ(线.size.x, 500);
    EXPECT_FLOAT_EQ(线.size.y, 10);
    EXPECT_FLOAT_EQ(线.localPosition.x, -150);
    EXPECT_FLOAT_EQ(线.localPosition.y, 200);
    // a − b = (300, −400): from there to the left is −126.87°, so the line turns by +126.87°.
    EXPECT_NEAR(线.localRotation, 126.8699, 1e-3);
}

TEST_F(YuanTest, TagDrawsOnTheSmallestMap) {
    // All layers of one node: S = 16, A = 2, B = 4. Layer 1..13 draws: c = 0, r = 0 → shop; c = 0, r = 1 →
    // minion; c = 1, r2 = 1 → random event; c = 2, r2 = 2 → minion.
    std::vector<double> 标签{0, 0, 0, 1, 1, 1, 2, 2};
    for (int i = 4; i < 13; ++i) 标签.insert(标签.end(), {1, 2});
    层大小(std::vector<double>(14, 1), 标签);
    地图->初始化();
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    EXPECT_EQ(节点(1, 0).触发事件, "商店事件");
    EXPECT_EQ(节点(2, 0).触发事件, "喽啰事件");
    EXPECT_EQ(节点(3, 0).触发事件, "随机事件");
    EXPECT_EQ(节点(4, 0).触发事件, "喽啰事件");
    EXPECT_EQ(节点(13, 0).触发事件, "喽啰事件");
    EXPECT_EQ(节点(14, 0).触发事件, "休息事件");
}

TEST_F(YuanTest, ClickingClimbsOneLayerAlongTheLinks) {
    进入();
    // Layer 1 of three nodes, layer 2 of two: links 0→0, 1→0, 1→1, 2→1.
    层大小({3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    地图->初始化();
    节点(0, 0).点击();
    EXPECT_TRUE(副本->事件触发中);
    EXPECT_EQ(副本->小关卡数, 1);
    EXPECT_EQ(副本->总关卡数, 1);
    EXPECT_FALSE(可点(0, 0));
    for (std::size_t j = 0; j < 3; ++j) EXPECT_TRUE(可点(1, j));

    节点(1, 0).点击();  // an event is open: ignored
    EXPECT_EQ(副本->小关卡数, 1);
    EXPECT_TRUE(可点(1, 0));

    副本->事件触发中 = false;
    节点(1, 0).点击();
    for (std::size_t j = 0; j < 3; ++j) EXPECT_FALSE(可点(1, j));
    EXPECT_TRUE(可点(2, 0));
    EXPECT_FALSE(可点(2, 1));
    EXPECT_EQ(副本->总关卡数, 2);
}

TEST_F(YuanTest, BattleNodeStartsTheBattleOnTheCountersAfterTheClick) {
    进入();
    层大小(std::vector<double>(14, 1), std::vector<double>(26, 2));  // c = 2, r2 = 2: minions
    地图->初始化();
    节点(0, 0).点击();
    副本->事件触发中 = false;
    节点(1, 0).点击();
    EXPECT_TRUE(副本->战斗事件->activeSelf());
    EXPECT_TRUE(战斗->战斗是否开启);
    EXPECT_EQ(战斗->敌人.名字, "喽啰");
    EXPECT_EQ(战斗->敌人.最大生命值, 200);  // T = 2 on the first battle of a run
}

TEST_F(YuanTest, NewMapDestroysTheOldOne) {
    地图->初始化();
    auto* 旧 = 地图->事件[0].事件[0];
    地图->初始化();
    EXPECT_TRUE(旧->destroyPending());
    engine.frames(1);
    std::size_t 节点数 = 0;
    for (auto& 层 : 地图->事件) 节点数 += 层.事件.size();
    EXPECT_EQ(地图->预制体父组件->gameObject().children().size(), 节点数);
    EXPECT_EQ(地图->总体坐标标识->gameObject().children().size(), 地图->线预制体.size());
}

}  // namespace
