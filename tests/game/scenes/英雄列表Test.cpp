#include "game/scenes/英雄列表.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/idle/TxTshanghaixianshi.h"
#include "game/idle/juese0.h"
#include "game/idle/shanghaijisuan.h"
#include "engine/ui/NumberBatch.h"
#include "game/idle/shoushang.h"
#include "game/idle/英雄夹具.h"
#include "game/state/选中的角色.h"

namespace {

using engine::GameObject;

class 英雄列表Test : public test_support::英雄夹具 {
protected:
    英雄列表Test() {
        页面 = &scene->createObject("页面");
        页面->transform().localPosition = {540, 1260, 0};
        列表 = 英雄列表::构建(*页面, -640, 880, nullptr);
        统计 = &英雄列表::构建伤害统计(*页面, -420, 330, nullptr);
        飘字 = &英雄列表::构建伤害数字(*页面, {-300, -90, 600, 600});
    }
    GameObject* 页面 = nullptr;
    英雄列表::卡片列表 列表;
    shanghaijisuan* 统计 = nullptr;
    shoushang* 飘字 = nullptr;
};

TEST_F(英雄列表Test, 二十张卡片按名字接好字段) {
    ASSERT_NE(列表.列表->GetComponent<engine::ScrollRect>(), nullptr);
    for (int k = 0; k < 英雄列表::卡片数; ++k) {
        juese0* c = 列表.卡片[static_cast<std::size_t>(k)];
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->gameObject().name, std::to_string(k));
        // The fields have different types; casting them to const void* lets one loop check them
        // all and name the card that lacks one.
        for (const void* f : {static_cast<const void*>(c->名称), static_cast<const void*>(c->等级),
                              static_cast<const void*>(c->攻击力), static_cast<const void*>(c->攻击速度),
                              static_cast<const void*>(c->成长值), static_cast<const void*>(c->上阵),
                              static_cast<const void*>(c->升级), static_cast<const void*>(c->出售按钮),
                              static_cast<const void*>(c->canvas), static_cast<const void*>(c->出售),
                              static_cast<const void*>(c->上下阵按钮)})
            EXPECT_NE(f, nullptr) << k;
        // All cards point to the same upgrade panel, the one returned with the list.
        EXPECT_EQ(c->升级, 列表.升级.对象);
    }
    for (const void* f : {static_cast<const void*>(统计->伤害文本), static_cast<const void*>(统计->伤害显示),
                          static_cast<const void*>(统计->中心位置), static_cast<const void*>(统计->开关)})
        EXPECT_NE(f, nullptr);
    // Card 0 is the main character, who can be neither sold nor taken out of the line-up.
    EXPECT_FALSE(列表.卡片[0]->出售->interactable);
    EXPECT_FALSE(列表.卡片[0]->上下阵按钮->interactable);
    EXPECT_TRUE(列表.卡片[1]->上下阵按钮->interactable);
    ASSERT_NE(飘字->数字批, nullptr);
    EXPECT_EQ(&飘字->数字批->gameObject(), &飘字->gameObject());
    EXPECT_EQ(飘字->transform().position().x, 540) << "at the screen's horizontal centre";
}

TEST_F(英雄列表Test, 名单以外的卡片为空主角卡片无出售按钮) {
    engine.fixedSteps(1);
    for (int k = 0; k < 英雄列表::卡片数; ++k) {
        juese0* c = 列表.卡片[static_cast<std::size_t>(k)];
        // Only cards 1 and 2 offer a sale: card 0 is the main character and cards from 3 on have
        // no hero.
        EXPECT_EQ(c->出售按钮->activeSelf(), k == 1 || k == 2) << k;
        EXPECT_EQ(c->名称->text().empty(), k >= 3) << k;
    }
    EXPECT_EQ(列表.卡片[2]->上阵->text(), "未上阵");
    // The click changes the line-up; the label follows in the next step.
    EXPECT_TRUE(列表.卡片[2]->上下阵按钮->click());
    engine.fixedSteps(1);
    EXPECT_EQ(列表.卡片[2]->上阵->text(), "已上阵");
}

TEST_F(英雄列表Test, 点击卡片打开升级面板关闭按钮关上) {
    engine.fixedSteps(1);
    GameObject& 卡 = 列表.卡片[1]->gameObject();
    ASSERT_TRUE(卡.GetComponent<engine::Button>()->click());
    EXPECT_EQ(选中的角色::数组下标, 1);
    EXPECT_TRUE(列表.升级.对象->activeSelf());
    // Opening has to bring the panel to the page's x as well as activate it.
    EXPECT_EQ(列表.升级.对象->transform().position().x, 页面->transform().position().x);
    ASSERT_TRUE(列表.升级.对象->find("关闭")->GetComponent<engine::Button>()->click());
    EXPECT_FALSE(列表.升级.对象->activeSelf());
}

TEST_F(英雄列表Test, 伤害统计面板按钮打开关闭) {
    EXPECT_FALSE(统计->伤害显示->activeSelf());
    ASSERT_TRUE(页面->find("伤害统计按钮")->GetComponent<engine::Button>()->click());
    EXPECT_TRUE(统计->伤害显示->activeSelf());
    EXPECT_EQ(统计->伤害显示->transform().position().x, 540);
    // Reports 42 damage by hero 1 directly, without waiting for an attack, so the text to expect
    // is known exactly.
    战斗->Bosskouxue(1, 42);
    engine.fixedSteps(1);
    EXPECT_EQ(统计->伤害文本->text(), "英雄1造成了:42伤害\n");
    ASSERT_TRUE(统计->伤害显示->find("关闭")->GetComponent<engine::Button>()->click());
    EXPECT_FALSE(统计->伤害显示->activeSelf());
}

TEST_F(英雄列表Test, 英雄攻击飘出数字并消失) {
    角色(1).攻击速度 = 0.2;
    // A reference to the batch's own list, so the size checks below see later additions and
    // removals.
    const auto& 数字 = 飘字->数字批->entries();
    // The speed of 0.2 and the 12 frames are matched to give exactly one attack; changing either
    // one alone can change the count and the number of entries.
    engine.frames(12);
    EXPECT_EQ(角色(1).攻击速度经验, 1);
    ASSERT_EQ(数字.size(), 1u);
    EXPECT_EQ(数字.back().view(), "1000");
    EXPECT_FALSE(飘字->数字批->raycastTarget) << "numbers must not catch taps on the boss";
    // Without this the hero would keep hitting and new numbers would replace the expired ones, so
    // the list might never be seen empty.
    角色(1).是否上阵 = false;
    engine.frames(30);
    EXPECT_TRUE(数字.empty());
}

}  // namespace
