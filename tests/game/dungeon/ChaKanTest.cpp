// Viewer and entry page: rows of skills and treasures, hero cards and entries.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/state/全局技能.h"
#include "副本夹具.h"

namespace {

using test_support::副本夹具;

// Starts a run through the fixture, adds skills or treasures to the run fighter, opens the viewer
// and reads the texts of the rows it spawned. The helper fetches the row components in display
// order, so the index checks also prove the sorting. The entry page case goes the other way: a
// card click spends an entry and starts the run. A fixed step follows each page load before texts
// are read.
class ChaKanTest : public 副本夹具 {
protected:
    std::vector<ChaKanAssts*> 行() {
        std::vector<ChaKanAssts*> v;
        for (auto* o : 查看->显示的预制体) v.push_back(o->GetComponent<ChaKanAssts>());
        return v;
    }
};

TEST_F(ChaKanTest, SkillRowsByKindThenOrderGained) {
    进入();
    // Gained first but expected second: kind 1 rows come before kind 3 rows. The two gains of (1,
    // 3) share one row at LV2.
    副本->获得技能(3, 0);
    副本->获得技能(1, 3);
    副本->获得技能(1, 3);
    副本->查看技能();
    engine.fixedSteps(1);
    auto r = 行();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->技能名称文本->text(), "累积毒素");
    EXPECT_EQ(r[0]->技能等级文本->text(), "LV2");
    EXPECT_EQ(r[1]->技能名称文本->text(), "致命一击");
    EXPECT_EQ(r[1]->技能等级文本->text(), "LV1");
    EXPECT_EQ(r[1]->技能描述文本->text(), "每次攻击有10%的几率额外造成【攻击力x技能等级】的伤害。");
    EXPECT_FLOAT_EQ(r[0]->transform().position().y - r[1]->transform().position().y, 160);
    EXPECT_TRUE(副本->查看技能宝物->activeSelf());

    查看->退出();
    engine.frames(1);
    EXPECT_TRUE(查看->显示的预制体.empty());
    EXPECT_FALSE(副本->查看技能宝物->activeSelf());
}

TEST_F(ChaKanTest, TreasureRowsStartingTreasureFirst) {
    进入();
    副本->宝物选择先发制人();
    // The list holds catalogue positions; the starting treasure already put 0 there.
    跑者().宝物->push_back(12);
    副本->查看宝物();
    engine.fixedSteps(1);
    auto r = 行();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->技能名称文本->text(), "先发制人");
    EXPECT_EQ(r[1]->技能名称文本->text(), "杀意波动");
    EXPECT_EQ(r[1]->技能等级文本->text(), "");
}

TEST_F(ChaKanTest, RunStartLeavesTheViewerHiddenAndEmpty) {
    进入();
    EXPECT_FALSE(副本->查看技能宝物->activeSelf());
    EXPECT_TRUE(查看->显示的预制体.empty());
}

TEST_F(ChaKanTest, EntryPageListsEveryHeroWithItsEntries) {
    全局技能::技能初始化();
    auto& 名单 = 数据().角色;
    名单.resize(3, 名单[0]);
    名单[1].名字 = "乙";
    名单[1].ID = 1;
    名单[2].名字 = "丙";
    名单[2].ID = 2;
    名单[2].副本进入次数 = 1;
    名单[0].技能一 = 0;
    名单[0].技能二 = -1;
    入口->载入页面();
    engine.fixedSteps(1);
    ASSERT_EQ(入口->预制体数组.size(), 3u);
    // Looks the card up on each call, so after the page is loaded again it reads the new cards.
    auto 卡 = [&](std::size_t i) { return 入口->预制体数组[i]->GetComponent<XieRuShuJu>(); };
    EXPECT_EQ(卡(0)->英雄名->text(), "英雄名:" + 名单[0].名字);
    EXPECT_EQ(卡(1)->英雄名->text(), "英雄名:乙");
    EXPECT_EQ(卡(2)->副本进入次数->text(), "副本进入次数:1");
    EXPECT_EQ(卡(0)->技能一->text(), "技能一:" + 全局技能::技能.at(0).技能名称);
    EXPECT_FLOAT_EQ(卡(0)->transform().position().y - 卡(1)->transform().position().y, 230);
    EXPECT_TRUE(卡(2)->选择按钮->interactable);

    卡(2)->传入角色();
    EXPECT_EQ(名单[2].副本进入次数, 0);
    EXPECT_EQ(副本->传入角色下标, 2);
    EXPECT_EQ(跑者().名字, "丙");
    EXPECT_FALSE(入口->gameObject().activeSelf());
    副本->中途退出副本();

    // The next time the page opens (the main screen's button shows the dungeon screen first) the hero
    // shows 0 entries and cannot start a run.
    根->SetActive(true);
    入口->载入页面();
    engine.fixedSteps(1);
    EXPECT_EQ(卡(2)->副本进入次数->text(), "副本进入次数:0");
    EXPECT_FALSE(卡(2)->选择按钮->interactable);
    // The first run left 2 here; -1 makes it visible if the refused click still passes its hero
    // on.
    副本->传入角色下标 = -1;
    卡(2)->传入角色();
    EXPECT_EQ(副本->传入角色下标, -1);
    EXPECT_EQ(名单[2].副本进入次数, 0);
    EXPECT_TRUE(入口->gameObject().activeSelf());
}

}  // namespace
