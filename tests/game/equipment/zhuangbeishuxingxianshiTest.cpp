#include "game/equipment/zhuangbeishuxingxianshi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/equipment/装备卡片夹具.h"
#include "support/LogCapture.h"

namespace {

class 详情卡 : public test_support::装备卡片夹具 {
protected:
    /// Three weapons of levels 1, 2, 3 (quality 0), the one at `已装备` equipped (-1: none).
    void 三把武器(int 已装备) {
        基础& d = 全局数据::数据;
        for (int i = 0; i < 3; ++i) {
            // The level doubles as an identity: after a sale, the remaining levels tell which
            // items are left.
            d.武器.push_back(物品(i + 1, 0, {{0, 10.0 * (i + 1)}}));
            d.武器.back().是否装备 = i == 已装备;
        }
        d.已装备[0] = 已装备;
    }
    std::vector<int> 剩余等级() const {
        std::vector<int> r;
        for (const 装备& e : 全局数据::数据.武器) r.push_back(e.装备等级);
        return r;
    }
    test_support::LogCapture 日志静音;  ///< every sale writes its index to the log
};

TEST_F(详情卡, 显示等级价值属性与品质颜色) {
    全局数据::数据.衣服.push_back(物品(12, 2, {{1, 0.35}, {0, 700}, {5, 0.1}}, "一件衣服", "yifu/Chest_8"));
    详情->装备显示(0, "衣服");
    EXPECT_EQ(详情->装备的类型, "衣服");
    EXPECT_EQ(详情->装备的下标, 0);
    EXPECT_EQ(详情->transform().position(), (engine::Vector3{540, 1170, 0}));
    EXPECT_EQ(详情->装备名称->text(), "一件衣服");
    EXPECT_EQ(详情->装备等级->text(), "LV：12");
    // Level 12 times quality 2 plus one: 12 · 3 = 36.
    EXPECT_EQ(详情->装备价值->text(), "装备价值：36");
    // Lines follow the order in which the affixes are stored, not their codes.
    EXPECT_EQ(详情->装备属性->text(), "伤害加深：+35%\n攻击力：+700\n金币加成：+10%\n");
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{详情->装备框, 详情->装备图片, 详情->装备名称,
                                                                      详情->装备等级, 详情->装备属性})
        EXPECT_EQ(g->color(), 新装备->蓝色) << g->gameObject().name;
    ASSERT_NE(详情->装备图片->sprite, nullptr);
    EXPECT_EQ(详情->装备图片->sprite->path, "yifu/Chest_8");
}

TEST_F(详情卡, 出售价格为等级乘品质加一) {
    struct Case {
        int 等级, 品质, 价格;
    };
    // In the last case 2000000000 · 4 does not fit in an int, and the price stops at its maximum
    // instead of wrapping.
    for (Case c : {Case{12, 3, 48}, Case{12, 2, 36}, Case{7, 0, 7}, Case{1, 1, 2}, Case{2000000000, 3, 2147483647}})
        EXPECT_EQ(zhuangbeishuxingxianshi::出售价格(物品(c.等级, c.品质, {})), c.价格) << c.等级 << " " << c.品质;
}

TEST_F(详情卡, 出售移动已装备下标或保持不变) {
    struct Case {
        int 已装备, 出售;
        int 之后已装备;
        std::vector<int> 剩余;
    };
    const std::vector<Case> 表 = {
        {2, 0, 1, {2, 3}},   // an earlier item: the equipped one moves a place to the front
        {2, 1, 1, {1, 3}},
        {0, 2, 0, {1, 2}},   // a later item: unchanged
        {-1, 1, -1, {1, 3}}, // none equipped
    };
    for (const Case& c : 表) {
        // 三把武器 appends to the list, so the save has to be emptied between cases.
        全局数据::数据 = 基础{};
        全局数据::数据.魂晶 = 5;
        三把武器(c.已装备);
        详情->装备显示(c.出售, "武器");
        详情->出售装备();
        EXPECT_EQ(全局数据::数据.已装备[0], c.之后已装备) << c.已装备 << "/" << c.出售;
        EXPECT_EQ(剩余等级(), c.剩余) << c.已装备 << "/" << c.出售;
        // These weapons have quality 0, so the price equals the level, which is the sold index
        // plus one.
        EXPECT_EQ(全局数据::数据.魂晶, 5 + c.出售 + 1);
        if (c.之后已装备 >= 0) {
            EXPECT_TRUE(全局数据::数据.武器[static_cast<std::size_t>(c.之后已装备)].是否装备) << "the same item stays equipped";
            // In the first case the level 3 weapon moves from index 2 to 1, and 已装备 follows it.
            EXPECT_EQ(全局数据::数据.武器[static_cast<std::size_t>(c.之后已装备)].装备等级, c.已装备 + 1);
        }
        // Hiding moves the card 5000 to the left: 540 - 5000 = -4460.
        EXPECT_EQ(详情->transform().position(), (engine::Vector3{-4460, 1170, 0})) << "a sale hides the card";
    }
}

TEST_F(详情卡, 已装备的不能出售并提示) {
    // A capture of its own, so that the lines of this one sale can be compared.
    test_support::LogCapture 日志;
    三把武器(1);
    全局数据::数据.魂晶 = 5;
    详情->装备显示(1, "武器");
    详情->出售装备();
    EXPECT_EQ(剩余等级(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(全局数据::数据.魂晶, 5);
    EXPECT_EQ(全局数据::数据.已装备[0], 1);
    EXPECT_EQ(提示行->文本->text(), zhuangbeishuxingxianshi::已装备不能出售);
    EXPECT_TRUE(提示行->文本->gameObject().activeSelf());
    EXPECT_EQ(详情->transform().position(), (engine::Vector3{540, 1170, 0})) << "the card stays open";
    EXPECT_EQ(日志.lines, (std::vector<std::string>{"1"})) << "the index goes to the log";

    // An edited save whose 已装备 disagrees with the flags: the flagged item is still refused.
    全局数据::数据.已装备[0] = -1;
    详情->出售装备();
    EXPECT_EQ(剩余等级(), (std::vector<int>{1, 2, 3}));
}

TEST_F(详情卡, 卡片之外的下标与种类什么也不卖) {
    // Nothing is equipped, so a refusal below can come only from the index or the kind.
    三把武器(-1);
    全局数据::数据.魂晶 = 5;
    for (auto [下标, 种类] : std::vector<std::pair<int, std::string>>{{3, "武器"}, {-1, "武器"}, {0, "帽子"}, {0, ""}}) {
        // The fields are set directly, bypassing 装备显示, to reach combinations such as one past the
        // end or an empty kind.
        详情->装备的下标 = 下标;
        详情->装备的类型 = 种类;
        详情->出售装备();
        EXPECT_EQ(剩余等级(), (std::vector<int>{1, 2, 3})) << 下标 << 种类;
        EXPECT_EQ(全局数据::数据.魂晶, 5);
    }
}

TEST_F(详情卡, 隐藏左移五千深度归零) {
    详情->transform().setPosition({100, 200, 7});
    详情->隐藏();
    EXPECT_EQ(详情->transform().position(), (engine::Vector3{-4900, 200, 0}));
}

}  // namespace
