// The equipment page in the real main scene: a chest opened and an item equipped through the page's own
// controls, and the items with their affixes and equipped flags still there after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/equipment/jiachenglei.h"
#include "game/scenes/主场景夹具.h"
#include "game/state/全局数据.h"
#include "support/样品装备.h"

namespace {

const std::string 页 = "Canvas/装备界面/装备界面1/";

using test_support::样品装备;

// A size mismatch returns at once, so the loops never index past the end of b. Affixes are
// compared in order and their values exactly, so a save that alters 0.07 even slightly fails here.
// A fatal failure ends only this call; the caller still compares the remaining kinds.
void 期望相同(const std::vector<装备>& a, const std::vector<装备>& b, const char* 种类) {
    ASSERT_EQ(a.size(), b.size()) << 种类;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].装备名称, b[i].装备名称) << 种类 << i;
        EXPECT_EQ(a[i].装备图标, b[i].装备图标) << 种类 << i;
        EXPECT_EQ(a[i].装备等级, b[i].装备等级) << 种类 << i;
        EXPECT_EQ(a[i].装备品质, b[i].装备品质) << 种类 << i;
        EXPECT_EQ(a[i].是否装备, b[i].是否装备) << 种类 << i;
        ASSERT_EQ(a[i].装备属性.size(), b[i].装备属性.size()) << 种类 << i;
        for (std::size_t j = 0; j < a[i].装备属性.size(); ++j) {
            EXPECT_EQ(a[i].装备属性[j].词汇类型, b[i].装备属性[j].词汇类型) << 种类 << i << "/" << j;
            EXPECT_EQ(a[i].装备属性[j].属性数值, b[i].装备属性[j].属性数值) << 种类 << i << "/" << j;
        }
    }
}

class 装备界面存档Test : public test_support::主场景夹具 {
protected:
    // The frame after the click lets the page react before the next text or position is read.
    void 点(const std::string& path) {
        ASSERT_TRUE(engine::EventSystem::click(物体(path))) << path;
        engine.frames(1);
    }
    std::string 文字(const std::string& path) { return 组件<engine::Text>(path).text(); }
};

TEST_F(装备界面存档Test, 开箱装备后重启仍在) {
    启动();
    基础& d = 全局数据::数据;
    d.装备是否开放 = true;
    d.魂晶 = 1000;
    d.宝箱等级 = 2;
    d.通关最大关卡数 = 12;
    // One sword and one pair of gloves make the 2/20 read below; the chest item makes it 3/20.
    d.武器 = {样品装备("一把剑", "wuqi/Sword_5", 2, 1, {{0, 77}, {5, 0.07}})};
    d.手套 = {样品装备("一双手套", "shoutao/Gloves_9", 3, 2, {{4, 0.03}, {3, 0.02}, {4, 0.05}})};
    点("Canvas/底部按钮/装备按钮");
    EXPECT_EQ(文字(页 + "魂晶"), "1000");
    EXPECT_EQ(文字(页 + "背包"), "2/20");
    EXPECT_EQ(文字(页 + "宝箱界面/宝箱等级文本"), "宝箱等级:2(12)");

    点(页 + "宝箱界面/黄金宝箱");
    EXPECT_EQ(d.魂晶, 1000 - 40);
    EXPECT_EQ(文字(页 + "背包"), "3/20");
    const engine::Vector3 中心 = 物体(页 + "中心位置").transform().position();
    EXPECT_EQ(物体("Canvas/zhuangbeixianshi").transform().position().x, 中心.x) << "the new item pops up";
    EXPECT_FALSE(文字("Canvas/zhuangbeixianshi/面板/装备属性").empty());
    点("Canvas/zhuangbeixianshi");
    EXPECT_LT(物体("Canvas/zhuangbeixianshi").transform().position().x, 中心.x - 3000);

    // Equip the gloves and the new item wherever it went.
    点(页 + "页签/装备");
    点(页 + "装备列表/种类/手套");
    点(页 + "装备列表/列表/内容/0/装备按钮");
    EXPECT_EQ(文字(页 + "装备列表/列表/内容/0/装备按钮/装备文字"), "已装备");
    // The new item may be of another kind, so these lists are tried too: row 1 for weapons, where
    // the sample sword holds row 0, and row 0 for kinds that began empty. An inactive button means
    // no item there. The std::string makes == compare characters, not pointers.
    for (const char* 种类 : {"武器", "衣服", "裤子", "鞋子"}) {
        点(页 + "装备列表/种类/" + 种类);
        const std::string 最后 = 页 + "装备列表/列表/内容/" + std::to_string(种类 == std::string("武器") ? 1 : 0);
        if (物体(最后 + "/装备按钮").activeSelf()) 点(最后 + "/装备按钮");
    }
    ASSERT_TRUE(d.手套[0].是否装备);
    engine.frames(1);
    // The gloves' two type 4 affixes add up to 0.03 + 0.05 = 0.08, over the limit, while 0.05
    // alone stays under it.
    EXPECT_GT(jiachenglei::Instance()->点击伤害加成, 0.07) << "the totals follow the equipped gloves";

    // A copy, because d and 之后 both name the global data; a reference would compare the reloaded
    // items with themselves.
    const 基础 之前 = d;
    engine.fixedSteps(60);  // the store writes every 51 steps
    重启();
    const 基础& 之后 = 全局数据::数据;
    期望相同(之后.武器, 之前.武器, "武器");
    期望相同(之后.衣服, 之前.衣服, "衣服");
    期望相同(之后.裤子, 之前.裤子, "裤子");
    期望相同(之后.鞋子, 之前.鞋子, "鞋子");
    期望相同(之后.手套, 之前.手套, "手套");
    EXPECT_EQ(之后.魂晶, 960);

    // The checks above read the data; these read what the page shows from it after the restart.
    点("Canvas/底部按钮/装备按钮");
    点(页 + "页签/装备");
    点(页 + "装备列表/种类/手套");
    EXPECT_EQ(文字(页 + "装备列表/列表/内容/0/装备名称"), "一双手套");
    EXPECT_EQ(文字(页 + "装备列表/列表/内容/0/装备按钮/装备文字"), "已装备");
    EXPECT_EQ(之后.已装备[4], 0);
}

}  // namespace
