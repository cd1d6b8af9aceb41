// The dungeon's pages between battles: skill cards on the victory page, the random event's two options
// (the elite battle among them), the rest site and the shop.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/dungeon/ShanDian.h"
#include "game/dungeon/SuiJi.h"
#include "game/dungeon/XiuXI.h"
#include "副本夹具.h"

namespace {

using test_support::副本夹具;

class 副本事件Test : public 副本夹具 {
protected:
    副本事件Test() {
        随机 = 找<SuiJi>(*根);
        休息 = 找<XiuXI>(*根);
        商店 = 找<ShanDian>(*根);
        for (engine::GameObject* 页 : {副本->随机事件, 副本->休息事件, 副本->商店事件}) 页->SetActive(true);
        engine::Random::script({1, 1, 1});  // the random page draws its options once when it starts
        engine.frames(1);
        engine::Random::clearScript();
        进入();
    }
    /// A skill card of the victory page's own template.
    ZhandouJiNeng* 新卡() {
        return scene->instantiate(战斗->技能预制体, 根, "卡").GetComponent<ZhandouJiNeng>();
    }
    static std::string 文本(engine::Text* t) { return t->text(); }
    static std::string 子文本(engine::GameObject* o, const char* 名) { return o->find(名)->GetComponent<engine::Text>()->text(); }

    SuiJi* 随机 = nullptr;
    XiuXI* 休息 = nullptr;
    ShanDian* 商店 = nullptr;
};

// ---- skill cards ----

TEST_F(副本事件Test, CardsRaiseSkillsUntilTheChoicesAreUsed) {
    // Nine cards of kind 1 as a victory lays them out: two of "吐纳术" (index 1), the rest "愈战愈强".
    跑者().技能表(1)->提升(1);
    战斗->技能的选择次数 = 3;
    std::vector<ZhandouJiNeng*> 卡;
    for (int i = 0; i < 9; ++i) {
        auto* c = 新卡();
        c->技能类型 = 1;
        c->技能下标 = i < 2 ? 1 : 0;
        卡.push_back(c);
    }
    engine.frames(1);  // the cards fill their labels when they start
    EXPECT_EQ(文本(卡[0]->技能名文本), "吐纳术");
    EXPECT_EQ(文本(卡[2]->技能说明文本), "战斗中每秒增加【技能等级x2】的当局攻击力。");
    卡[0]->选择技能();
    卡[0]->选择技能();  // a taken card stays taken
    卡[1]->选择技能();
    EXPECT_EQ(跑者().技能表(1)->等级(1), 3) << "level 1 before, then two cards of the same skill";
    EXPECT_FALSE(卡[0]->选择按钮->interactable);
    卡[2]->选择技能();
    EXPECT_EQ(跑者().技能表(1)->等级(0), 1) << "a new skill joins at level 1";
    EXPECT_EQ(文本(战斗->技能选择次数), "可选择次数0");
    卡[3]->选择技能();
    EXPECT_EQ(跑者().技能表(1)->等级(0), 1) << "no choices left";
    EXPECT_TRUE(卡[3]->选择按钮->interactable) << "untaken cards stay clickable but do nothing";
}

TEST_F(副本事件Test, ACardOfAnUnknownKindStillUsesAChoice) {
    战斗->技能的选择次数 = 1;
    auto& 卡 = *新卡();
    卡.技能类型 = 7;
    卡.选择技能();
    EXPECT_EQ(战斗->技能的选择次数, 0);
    EXPECT_TRUE(卡.是否选择);
}

// ---- random events ----

TEST_F(副本事件Test, FirstOptionsTradeOneBonusForAnother) {
    // a and b are the first two draws: a picks the bonus that rises, b the one that falls. The
    // meaning of b depends on a: b = 1 lowers attack when a = 1, but health when a = 2. The four
    // numbers are the run fighter's expected bonuses, with 0 for those that must stay untouched.
    struct 例 {
        int a, b;
        const char* 键;
        double 生命, 攻击, 攻速, 防御;
        const char* 结果;
    };
    const 例 例们[] = {
        {1, 3, "增生命减防御", 0.2, 0, 0, -0.03, "成功增加20%的生命值增幅，减少3%的防御力增幅"},
        {1, 2, "增生命减攻速", 0.2, 0, -0.05, 0, "成功增加20%的生命值增幅，减少5%的攻击速度"},
        {1, 1, "增生命减攻击", 0.2, -0.05, 0, 0, "成功增加20%的生命值增幅，减少了5%的攻击力增幅"},
        {2, 3, "增攻击减防御", 0, 0.1, 0, -0.03, "增加10%的攻击力增幅，减少3%的防御力增幅"},
        {2, 2, "增攻击减攻速", 0, 0.1, -0.05, 0, "增加10%的攻击力增幅，减少5%的攻击速度"},
        {2, 1, "增攻击减生命", -0.1, 0.1, 0, 0, "增加10%的攻击力增幅，减少10%的生命值增幅"},
        {3, 3, "增攻速减防御", 0, 0, 0.1, -0.03, "增加10%的攻击速度，减少3%的防御力增幅"},
        {3, 2, "增攻速减攻击", 0, -0.05, 0.1, 0, "增加10%的攻击速度，减少5%的攻击力增幅"},
        {3, 1, "增攻速减生命", -0.1, 0, 0.1, 0, "增加10%的攻击速度，减少10%的生命值增幅"},
        {4, 3, "增防御减攻速", 0, 0, -0.05, 0.03, "增加3%的防御力增幅，减少5%的攻击速度"},
        {4, 2, "增防御减攻击", 0, -0.05, 0, 0.03, "增加3%的防御力增幅，减少5%的攻击力增幅"},
        {4, 1, "增防御减生命", -0.1, 0, 0, 0.03, "增加3%的防御力增幅，减少10%的生命值增幅"},
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.键);
        // Resets the run fighter so that bonuses start from zero. Without it the first two rows
        // would add up to a health bonus of 0.4 where 0.2 is expected.
        副本->角色数据初始化(0);
        // One initialisation draws for both buttons: a and b for the first option, then a third
        // number for the second. That third draw must be scripted although only button 1 is used
        // here.
        engine::Random::script({static_cast<double>(e.a), static_cast<double>(e.b), 2});
        随机->随机事件初始化();
        EXPECT_EQ(随机->随机事件一触发事件, e.键);
        EXPECT_EQ(子文本(&随机->随机事件一按钮->gameObject(), "Text"), SuiJi::第一选项(e.a, e.b).标签);
        随机->随机事件触发(1);
        EXPECT_DOUBLE_EQ(跑者().增加生命值百分比, e.生命);
        EXPECT_DOUBLE_EQ(跑者().增加攻击力百分比, e.攻击);
        EXPECT_DOUBLE_EQ(跑者().增加攻击速度百分比, e.攻速);
        EXPECT_DOUBLE_EQ(跑者().增加防御力百分比, e.防御);
        EXPECT_EQ(文本(随机->触发事件), e.结果);
    }
    // The loop compares labels with whatever 第一选项 returns, so this line ties one of them to a
    // literal text.
    EXPECT_EQ(std::string(SuiJi::第一选项(4, 3).标签), "增加6%的防御力增幅，减少5%的攻击速度(绿字)");
}

TEST_F(副本事件Test, SecondOptionsAndTheLock) {
    // 字段 is a pointer to member, which lets one loop check a different bonus per row: the row with
    // c = 2 reads 增加生命值百分比 and expects 0.1.
    struct 例 {
        int c;
        const char* 键;
        const char* 标签;
        double 副本角色::*字段;
        double 增量;
        const char* 结果;
    };
    const 例 例们[] = {
        {2, "增加生命值", "增加10%的生命值增幅(绿字)", &副本角色::增加生命值百分比, 0.1, "增加10%生命值增幅"},
        {3, "增加攻击力", "增加5%的攻击增幅(绿字)", &副本角色::增加攻击力百分比, 0.05, "增加当5%的攻击增幅"},
        {4, "增加攻击速度", "增加5%的攻击速度(绿字)", &副本角色::增加攻击速度百分比, 0.05, "增加5%的攻击速度"},
        {5, "增加防御力", "增加3%的防御力增幅(绿字)", &副本角色::增加防御力百分比, 0.03, "增加3%的防御力增幅"},
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.键);
        副本->角色数据初始化(0);
        engine::Random::script({1, 1, static_cast<double>(e.c)});
        随机->随机事件初始化();
        EXPECT_EQ(子文本(&随机->随机事件二按钮->gameObject(), "Text"), e.标签);
        EXPECT_TRUE(随机->随机事件二按钮->interactable);
        随机->随机事件触发(2);
        EXPECT_DOUBLE_EQ(跑者().*e.字段, e.增量);
        EXPECT_EQ(文本(随机->触发事件), e.结果);
        EXPECT_FALSE(随机->随机事件一按钮->interactable);
        EXPECT_FALSE(随机->随机事件二按钮->interactable);
    }
    // The level-up writes its own message, exactly as a victory's.
    副本->角色数据初始化(0);
    engine::Random::script({1, 1, 1});
    随机->随机事件初始化();
    随机->随机事件触发(2);
    EXPECT_EQ(跑者().等级, 2);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test; the gains listed after the heading are not compared.
    EXPECT_EQ(文本(随机->触发事件).rfind("等级提升获得以下属性\n", 0), 0u);
    // Any other button number chooses nothing but still locks.
    engine::Random::script({1, 1, 2});
    随机->随机事件初始化();
    随机->随机事件触发(3);
    // The offered options would have raised the health bonus by 0.2 or 0.1, so a zero shows that
    // neither was applied.
    EXPECT_DOUBLE_EQ(跑者().增加生命值百分比, 0);
    EXPECT_FALSE(随机->随机事件一按钮->interactable);
}

TEST_F(副本事件Test, EliteBattleFromARandomEventAndItsDefeatClosesThePage) {
    // These counters drive the enemy checked below: T = 3 and B = 2 give 3 + 2 × 2 = 7 skill
    // levels and 150 × 3 × 2 = 900 maximum health.
    副本->总关卡数 = 3;
    副本->大关卡数 = 2;
    副本->事件触发中 = true;
    副本->随机事件->SetActive(true);
    engine::Random::script({1, 1, 6});
    随机->随机事件初始化();
    EXPECT_EQ(子文本(&随机->随机事件二按钮->gameObject(), "Text"), "战斗【一个强大的敌人】");
    std::vector<double> 抽取{3};  // interval, then T + B × B = 7 skill levels
    // Each level takes two draws, kind 1 and index 0, so all seven land on the same skill and it
    // must end at level 7. With the interval in front the script holds 15 numbers.
    for (int i = 0; i < 7; ++i) 抽取.insert(抽取.end(), {1, 0});
    engine::Random::script(抽取);
    随机->随机事件触发(2);
    EXPECT_EQ(文本(随机->触发事件), "精英战");
    EXPECT_TRUE(副本->战斗事件->activeSelf());
    EXPECT_EQ(战斗->敌人.名字, "精英");
    EXPECT_DOUBLE_EQ(战斗->敌人.最大生命值, 150.0 * 3 * 2);
    EXPECT_EQ(战斗->敌人.技能表(1)->等级(0), 7);
    // The hero falls: the defeat exit ends the run and closes the random page too.
    战斗->角色.当前生命值 = 1;
    engine::Random::script({0, 0, 0, 0});
    // With 1 health left and an attack this large, the single blow is fatal whatever the hero's
    // defence or damage reduction.
    战斗->敌人.攻击力 = 1e9;
    战斗->敌人攻击();
    // The defeat page is checked only after some game time has passed, not straight after the
    // fatal blow.
    engine.run(0.6);
    ASSERT_TRUE(战斗->战斗失败页面->activeSelf());
    战斗->战斗失败退出事件();
    EXPECT_FALSE(副本->随机事件->activeSelf());
    EXPECT_EQ(文本(随机->触发事件), "");
    EXPECT_FALSE(副本->事件触发中);
}

// ---- rest site ----

TEST_F(副本事件Test, RestHealsHalfAndGivesOneBoost) {
    跑者().最大生命值 = 1000;
    跑者().当前生命值 = 100;
    休息->按钮禁用(true);
    休息->回复生命值();
    // The heal is half of the current health, not of the maximum: 100 + 50 = 150.
    EXPECT_DOUBLE_EQ(跑者().当前生命值, 150);
    EXPECT_FALSE(休息->增加攻击力按钮->interactable) << "any option locks the boosts";
    EXPECT_TRUE(休息->恢复生命值按钮->interactable) << "the heal is never locked";
    跑者().当前生命值 = 800;
    休息->回复生命值();
    // 800 + 400 would be 1200, so the result is cut to the maximum of 1000.
    EXPECT_DOUBLE_EQ(跑者().当前生命值, 1000);
    EXPECT_EQ(文本(休息->触发事件), "恢复生命值成功！");

    跑者().攻击力 = 55;
    跑者().防御力 = 10;
    休息->按钮禁用(true);
    休息->增加攻击力百分比();
    EXPECT_DOUBLE_EQ(跑者().攻击力, 60.5);
    EXPECT_EQ(文本(休息->触发事件), "成功增加10%攻击力！");
    EXPECT_FALSE(休息->增加防御力按钮->interactable);
    // The lock sits on the buttons, not in the handlers: called directly, the health and defence
    // boosts still apply after the attack boost. Each changes the stat itself rather than a
    // percentage bonus. Health was full at 1000, so maximum and current both reach 1200.
    休息->增加生命值百分比();
    EXPECT_DOUBLE_EQ(跑者().最大生命值, 1200);
    EXPECT_DOUBLE_EQ(跑者().当前生命值, 1200);
    EXPECT_EQ(文本(休息->触发事件), "成功增加20%生命值！");
    休息->增加防御力百分比();
    EXPECT_DOUBLE_EQ(跑者().防御力, 11);
    EXPECT_EQ(文本(休息->触发事件), "成功增加10%防御力！");

    副本->事件触发中 = true;
    副本->休息事件->SetActive(true);
    休息->退出事件();
    EXPECT_FALSE(副本->事件触发中);
    EXPECT_FALSE(副本->休息事件->activeSelf());
    EXPECT_EQ(文本(休息->触发事件), "");
}

// ---- shop ----

/// The draws of one stocking: for each of the eight goods its price draw, kind and index.
std::vector<double> 进货抽取(double 价格, int 类型 = 1, int 下标 = 0) {
    std::vector<double> v;
    // Three numbers for each of eight goods make 24 draws, in the order price, kind, index.
    for (int i = 0; i < 8; ++i) v.insert(v.end(), {价格, static_cast<double>(类型), static_cast<double>(下标)});
    return v;
}

TEST_F(副本事件Test, StockingPricesFollowTheMap) {
    for (auto [大关, 最低, 最高] : {std::tuple{1, 51, 100}, std::tuple{6, 56, 105}}) {
        副本->大关卡数 = 大关;
        for (int 价 : {最低, 最高}) {
            engine::Random::script(进货抽取(价));
            商店->商店商品载入();
            // The scripted draw is the price itself. The map number shifts the bounds of the draw
            // and is not added afterwards.
            EXPECT_EQ(商店->出售的技能[0].商品价格, 价);
            EXPECT_EQ(商店->额外出售的技能[3].商品价格, 价);
            // Nothing left over means that stocking consumed all 24 draws, so the goods and the
            // script are in step.
            EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
        }
    }
    // The draw range itself: from 大关 + 50 to 大关 + 99, both ends included.
    engine::Random::clearScript();
    副本->大关卡数 = 6;
    for (int i = 0; i < 200; ++i) {
        商店->商店商品载入();
        for (const auto& 物 : 商店->出售的技能) {
            EXPECT_GE(物.商品价格, 56);
            EXPECT_LE(物.商品价格, 105);
        }
    }
}

TEST_F(副本事件Test, SkillGoodsSellOnceAndRefuseWithoutSoulPower) {
    engine::Random::script(进货抽取(60, 3, 7));  // "攻击叠加"
    商店->商店商品载入();
    商店->商店神秘大礼包载入();
    // After the refresh the first good is already selected: its description shows, and 确定购买 below
    // works without any selection call.
    商店->技能文本刷新();
    EXPECT_EQ(文本(商店->商品说明文本), "商品说明:\n攻击叠加\n每次攻击增加【技能等级x1】的当局攻击力");
    EXPECT_EQ(子文本(商店->出售技能一, "技能价格"), "价格:60");
    // One short of the price of 60. The refusal keeps the selection, so the next purchase goes
    // through once there are 100, leaving 40.
    跑者().魂力 = 59;
    商店->确定购买();
    EXPECT_EQ(文本(商店->商品说明文本), ShanDian::没钱文本);
    跑者().魂力 = 100;
    商店->确定购买();
    EXPECT_EQ(跑者().魂力, 40);
    EXPECT_EQ(跑者().技能表(3)->等级(7), 1);
    EXPECT_EQ(文本(商店->商品说明文本), "攻击叠加购买成功！");
    EXPECT_EQ(子文本(商店->出售技能一, "技能名字"), "暂无商品");
    EXPECT_EQ(文本(商店->魂力文本), "魂力：40");
    商店->确定购买();  // the sold place cannot be bought again
    EXPECT_EQ(跑者().魂力, 40);
    // The index counts from zero, so 3 is the fourth extra good. Its description uses a different
    // layout from the one the refresh writes.
    商店->额外选中技能(3);
    EXPECT_EQ(文本(商店->商品说明文本), "技能说明\n技能名称：攻击叠加\n技能描述：每次攻击增加【技能等级x1】的当局攻击力");
    商店->确定购买();
    EXPECT_EQ(跑者().技能表(3)->等级(7), 1) << "40 is short of 60";
}

TEST_F(副本事件Test, StatGoodsAndTheirGrowingPrices) {
    engine::Random::script(进货抽取(60));
    商店->商店商品载入();
    商店->商店神秘大礼包载入();
    跑者().魂力 = 1000;
    跑者().攻击速度 = 4;
    商店->增加属性选中(4);
    // The selection survives each purchase, while the price climbs by 100: 100 + 200 + 300 leaves
    // 400. 攻击速度 holds an interval, so each purchase lowers it by 0.1, from 4 to 3.7.
    for (int i = 0; i < 3; ++i) 商店->确定购买();
    EXPECT_DOUBLE_EQ(跑者().魂力, 1000 - 100 - 200 - 300);
    EXPECT_NEAR(跑者().攻击速度, 3.7, 1e-12);
    EXPECT_EQ(子文本(商店->增加攻击速度物体, "价格"), "价格:400");
    engine::Random::script(进货抽取(60));
    商店->商店商品载入();
    商店->商店神秘大礼包载入();
    商店->技能文本刷新();
    EXPECT_EQ(子文本(商店->增加攻击速度物体, "价格"), "价格:100") << "a new shop starts again at 100";

    跑者().魂力 = 1000;
    跑者().攻击速度 = 0.3;
    商店->增加属性选中(4);
    商店->确定购买();
    EXPECT_EQ(文本(商店->商品说明文本), "攻击速度已达到上限。");
    EXPECT_DOUBLE_EQ(跑者().魂力, 1000) << "nothing charged at the limit";

    struct 例 {
        int ID;
        const char* 消息;
    };
    for (const 例 e : {例{1, "购买成功，攻击力增加10点！"}, 例{2, "购买成功，防御力增加10点！"},
                       例{3, "购买成功，生命值增加50点！"}, 例{5, "购买成功，攻击间隔增加0.1！"}}) {
        商店->增加属性选中(e.ID);
        商店->确定购买();
        EXPECT_EQ(文本(商店->商品说明文本), e.消息);
    }
    // Four purchases at 100 each take 400 from 1000. Prices therefore rise separately for each
    // good; a shared rise would have cost 100 + 200 + 300 + 400.
    EXPECT_DOUBLE_EQ(跑者().魂力, 600);
    EXPECT_DOUBLE_EQ(跑者().防御力, 0.5 * 跑者().成长值 + 5) << "the defence good gives 5";
    // 99 is below even the starting price, so the refusal does not depend on how far this good's
    // price has risen.
    跑者().魂力 = 99;
    商店->增加属性选中(1);
    商店->确定购买();
    EXPECT_EQ(文本(商店->商品说明文本), ShanDian::没钱文本);
}

TEST_F(副本事件Test, MysteryPacksAreShownButNotForSale) {
    商店->商店神秘大礼包载入();
    EXPECT_EQ(子文本(商店->神秘礼包, "礼包名字"), "神秘礼包");
    EXPECT_EQ(子文本(商店->神秘礼包, "礼包价格"), "价格:300");
    EXPECT_EQ(子文本(商店->额外神秘礼包, "礼包名字"), "暂无商品");
    EXPECT_EQ(子文本(商店->额外神秘礼包, "礼包价格"), "价格:0");
    // The extra pack depends on this count, which is read while the packs load, so the load has to
    // run again before the label changes.
    跑者().商店额外出售宝物 = 1;
    商店->商店神秘大礼包载入();
    EXPECT_EQ(子文本(商店->额外神秘礼包, "礼包名字"), "神秘礼包");

    跑者().魂力 = 1000;
    商店->增加属性选中(6);
    const std::string 说明 = 文本(商店->商品说明文本);
    EXPECT_EQ(说明.rfind("????:\n神秘大礼包", 0), 0u);
    EXPECT_FALSE(商店->购买按钮->interactable);
    EXPECT_EQ(子文本(&商店->购买按钮->gameObject(), "文字"), ShanDian::非卖品文本);
    // Called directly, past the disabled button. 1000 would cover the price of 300, so the
    // unchanged text and balance show that the pack itself is refused, not the buyer's funds.
    商店->确定购买();
    EXPECT_EQ(文本(商店->商品说明文本), 说明);
    EXPECT_DOUBLE_EQ(跑者().魂力, 1000);
    商店->增加属性选中(1);
    EXPECT_TRUE(商店->购买按钮->interactable);
}

}  // namespace
