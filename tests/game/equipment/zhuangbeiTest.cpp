#include "game/equipment/zhuangbei.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/equipment/zhuangbeixianshi.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "game/state/装备.h"
#include "game/scenes/装备界面.h"
#include "game/scenes/提示行.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

/// A chest card with the prompt line and the new-item card, on a fresh save at chest level 1.
class 宝箱 : public test_support::EngineFixture {
protected:
    宝箱() {
        全局数据::数据 = 基础{};
        全局数据::数据.宝箱等级 = 1;
        全局数据::数据.通关最大关卡数 = 1;
        auto& 画布 = scene->createObject("Canvas");
        画布.transform().localPosition = {540, 1170, 0};
        提示行 = &提示行::构建(画布);
        新装备 = 装备界面::构建卡片(画布.createChild("装备界面")).新装备;
        卡 = &scene->createObject("0").AddComponent<zhuangbei>();
    }
    ~宝箱() override {
        全局数据::数据 = 基础{};
        engine::Random::clearScript();
    }

    /// Fills the five lists with `n` plain items, weapons first.
    static void 放入(int n) {
        // Items are dealt round the five lists, so 19 of them give 4, 4, 4, 4 and 3.
        for (int i = 0; i < n; ++i) zhuangbei::装备列表(i % 5)->push_back(装备{});
    }
    std::string 提示文字() const { return 提示行->文本->text(); }

    TXTwenben* 提示行 = nullptr;
    zhuangbeixianshi* 新装备 = nullptr;
    zhuangbei* 卡 = nullptr;
    test_support::LogCapture 日志;
};

TEST_F(宝箱, 抽取顺序为种类词汇数量基础数值图标再逐条词汇) {
    基础& d = 全局数据::数据;
    // Level and highest stage differ on purpose, so the item's level shows which of them was used.
    d.宝箱等级 = 5;
    d.通关最大关卡数 = 9;
    d.魂晶 = 60;
    // kind 3 (shoes), a = 100 (three affixes from a wooden chest), base speed r = 4, icon 17,
    // then (code 0, attack 1234), (code 3, r = 2), (code 5, real 0.333).
    engine::Random::script({3, 100, 4, 17, 0, 1234, 3, 2, 5, 0.333});
    const auto 之前 = engine::Random::draws();
    卡->选择得宝箱(0);
    // Four fixed draws (kind, a, base value, icon) plus two for each of the three random affixes
    // make 10.
    EXPECT_EQ(engine::Random::draws() - 之前, 10u);
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);

    ASSERT_EQ(d.鞋子.size(), 1u);
    const 装备& e = d.鞋子[0];
    EXPECT_EQ(e.装备名称, "一双鞋子");
    EXPECT_EQ(e.装备图标, "xiezi/Boots_17");
    EXPECT_EQ(e.装备等级, 5);
    EXPECT_EQ(e.装备品质, 3);
    EXPECT_FALSE(e.是否装备);
    // The base affix comes first. Speed draws are hundredths, so 4 becomes 0.04 and 2 becomes
    // 0.02, while 0.333 is rounded to 0.33.
    const std::vector<std::pair<int, double>> 期望 = {{3, 0.04}, {0, 1234}, {3, 0.02}, {5, 0.33}};
    ASSERT_EQ(e.装备属性.size(), 期望.size());
    for (std::size_t i = 0; i < 期望.size(); ++i) {
        EXPECT_EQ(e.装备属性[i].词汇类型, 期望[i].first) << i;
        EXPECT_EQ(e.装备属性[i].属性数值, 期望[i].second) << i;
    }
    EXPECT_EQ(d.魂晶, 10);  // 10 × chest level 5
    // Speed values are the ones written to the log, for the base affix as well as for a random
    // one.
    EXPECT_EQ(日志.lines, (std::vector<std::string>{"攻速：0.04", "攻速：0.02"}));
    // The new-item card shows it at once.
    EXPECT_EQ(新装备->装备名称->text(), "一双鞋子");
    EXPECT_EQ(新装备->transform().position(), (engine::Vector3{540, 1170, 0}));
}

TEST_F(宝箱, 新物品追加在其种类列表末尾并以该下标显示) {
    全局数据::数据.魂晶 = 100;
    全局数据::数据.武器.push_back(装备{});
    全局数据::数据.武器.back().装备名称 = "旧剑";
    // With a = 1 there are no random affixes, so four values are enough for the whole chest.
    engine::Random::script({0, 1, 55, 61});  // weapon, no random affix, attack 55, icon 61
    卡->选择得宝箱(0);
    ASSERT_EQ(全局数据::数据.武器.size(), 2u);
    const 装备& e = 全局数据::数据.武器[1];
    EXPECT_EQ(e.装备图标, "wuqi/Sword_61");
    EXPECT_EQ(e.装备品质, 0);
    ASSERT_EQ(e.装备属性.size(), 1u);
    EXPECT_EQ(e.装备属性[0].词汇类型, 0);
    EXPECT_EQ(e.装备属性[0].属性数值, 55);
    EXPECT_EQ(新装备->装备名称->text(), "一把剑");  // index 1, not the old sword at 0
    EXPECT_TRUE(日志.lines.empty());
}

TEST_F(宝箱, 种类表名称图标与基础词汇) {
    struct Case {
        int 种类;
        const char* 列表, *名称, *前缀;
        int 最大图标;
    };
    for (Case c : {Case{0, "武器", "一把剑", "wuqi/Sword_", 61}, Case{1, "衣服", "一件衣服", "yifu/Chest_", 61},
                   Case{2, "裤子", "一件裤子", "kuzi/Pants_", 42}, Case{3, "鞋子", "一双鞋子", "xiezi/Boots_", 56},
                   Case{4, "手套", "一双手套", "shoutao/Gloves_", 28}}) {
        // A fresh save per kind keeps the item at index 0, and 10 魂晶 pay for exactly one level 1
        // wooden chest.
        全局数据::数据 = 基础{};
        全局数据::数据.宝箱等级 = 1;
        全局数据::数据.魂晶 = 10;
        // The icon draw is the highest number of the kind, which shows that the upper end is
        // included.
        engine::Random::script({static_cast<double>(c.种类), 1, 1, static_cast<double>(c.最大图标)});
        卡->选择得宝箱(0);
        EXPECT_EQ(zhuangbei::类型下标(c.列表), c.种类);
        const std::vector<装备>& 列表 = *zhuangbei::装备列表(c.种类);
        ASSERT_EQ(列表.size(), 1u) << c.列表;
        EXPECT_EQ(列表[0].装备名称, c.名称);
        EXPECT_EQ(列表[0].装备图标, std::string(c.前缀) + std::to_string(c.最大图标));
        EXPECT_EQ(列表[0].装备属性[0].词汇类型, c.种类) << "base affix code";
    }
    EXPECT_EQ(zhuangbei::类型下标("宝石"), -1);
    EXPECT_EQ(zhuangbei::装备列表(5), nullptr);
}

/// Unscripted chests over several seeds: every item is unequipped, has its base affix first, quality
/// equal to its random-affix count, and an icon number inside its kind's range; all kinds come up.
TEST_F(宝箱, 随机开箱的物品总满足规则) {
    // Collected over all the seeds, since a single run of 20 chests need not produce each kind and
    // quality.
    std::set<int> 种类出现;
    std::set<int> 品质出现;
    for (std::uint32_t seed = 1; seed <= 15; ++seed) {
        engine::Random::seed(seed);
        全局数据::数据 = 基础{};
        全局数据::数据.宝箱等级 = 3;
        全局数据::数据.魂晶 = 1000000;
        // Filling exactly to the limit avoids a refusal. At level 3 these chests cost 75 each, so
        // 20 of them take 1500 and the currency cannot run out.
        for (int i = 0; i < zhuangbei::装备上限; ++i) 卡->选择得宝箱(3);
        EXPECT_EQ(zhuangbei::装备总数(), zhuangbei::装备上限);
        for (int k = 0; k < 5; ++k) {
            const auto& 种 = zhuangbei::种类表()[static_cast<std::size_t>(k)];
            for (const 装备& e : *zhuangbei::装备列表(k)) {
                种类出现.insert(k);
                品质出现.insert(e.装备品质);
                EXPECT_FALSE(e.是否装备);
                ASSERT_FALSE(e.装备属性.empty());
                EXPECT_EQ(e.装备属性[0].词汇类型, 种.基础词汇);
                // The base affix is not counted, so an item with four affixes has quality 3.
                EXPECT_EQ(e.装备品质, static_cast<int>(e.装备属性.size()) - 1);
                EXPECT_EQ(e.装备等级, 3);
                const std::string 前缀 = 种.图标前缀;
                // rfind with position 0 matches only at the start of the string, which makes it a
                // prefix test.
                ASSERT_EQ(e.装备图标.rfind(前缀, 0), 0u) << e.装备图标;
                const int 号 = std::stoi(e.装备图标.substr(前缀.size()));
                EXPECT_GE(号, 1);
                EXPECT_LE(号, 种.图标个数);
                // Rebuilding the path from the parsed number also catches trailing characters,
                // which stoi would ignore.
                EXPECT_EQ(e.装备图标, 前缀 + std::to_string(号)) << "no leading zeros";
            }
        }
    }
    EXPECT_EQ(种类出现.size(), 5u);
    EXPECT_EQ(品质出现, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(宝箱, 数值范围_等级1) {
    engine::Random::seed(7);
    for (int i = 0; i < 3000; ++i) {
        const double 攻击 = zhuangbei::词汇数值(0, 1);
        EXPECT_GE(攻击, 10);
        // Attack is a whole number in [10·L², 100·L²); at level 1 that is 10 to 99.
        EXPECT_LE(攻击, 99);
        EXPECT_EQ(攻击, std::floor(攻击));
        EXPECT_EQ(zhuangbei::词汇数值(3, 1), 0.01);  // r = 1 when the range [1, 1) is empty
        for (int code : {1, 2, 4, 5}) {
            const double v = zhuangbei::词汇数值(code, 1);
            // The remaining codes draw a real number from L/100 to L/10, here 0.01 to 0.1, and
            // both ends can be reached after rounding.
            EXPECT_GE(v, 0.01) << code;
            EXPECT_LE(v, 0.1) << code;
            EXPECT_EQ(v, TXTwenben::限制小数点(v)) << code << " has two decimals";
        }
    }
    // Codes beyond 5 have no range and give 0.
    EXPECT_EQ(zhuangbei::词汇数值(6, 1), 0);
}

TEST_F(宝箱, 数值范围_高等级) {
    engine::Random::seed(11);
    constexpr int L = 40;
    std::set<double> 攻速;
    for (int i = 0; i < 3000; ++i) {
        const double 攻击 = zhuangbei::词汇数值(0, L);
        // 40² is 1600, so the bounds are 16000 and 160000, with the upper one excluded.
        EXPECT_GE(攻击, 16000);
        EXPECT_LT(攻击, 160000);
        EXPECT_EQ(攻击, std::floor(攻击));
        const double 速 = zhuangbei::词汇数值(3, L);
        攻速.insert(速);
        for (int code : {1, 2, 4, 5}) {
            const double v = zhuangbei::词汇数值(code, L);
            EXPECT_GE(v, 0.4) << code;
            EXPECT_LE(v, 4.0) << code;
            EXPECT_EQ(v, TXTwenben::限制小数点(v)) << code;
        }
    }
    // r / 100 for r in 1 .. 39: exactly the 39 two-decimal values, none of them 0.4.
    ASSERT_EQ(攻速.size(), 39u);
    // The level itself is excluded from the speed draw, so level 40 tops out at 39 hundredths.
    EXPECT_EQ(*攻速.begin(), 0.01);
    EXPECT_EQ(*攻速.rbegin(), 0.39);
}

TEST_F(宝箱, 单精度实数与四舍五入到两位) {
    // The draw is single precision, widened and then cut to two decimals: 0.015f is 0.0149999997…
    struct Case {
        double 抽到;
        double 数值;
    };
    // The last two cases show rounding in both directions: 0.0549 goes down to 0.05 and 0.0951 up
    // to 0.1.
    for (Case c : {Case{0.015, 0.01}, Case{0.01, 0.01}, Case{0.1, 0.1}, Case{0.0549, 0.05}, Case{0.0951, 0.1}}) {
        engine::Random::script({c.抽到});
        EXPECT_EQ(zhuangbei::词汇数值(1, 1), c.数值) << c.抽到;
    }
    // Speed uses a whole-number draw instead, so 7 is simply divided by 100.
    engine::Random::script({7});
    EXPECT_EQ(zhuangbei::词汇数值(3, 9), 0.07);
}

TEST_F(宝箱, 攻击力上下限以64位计算) {
    struct Case {
        int 等级;
        std::int64_t 低, 高;
    };
    // Level 4634 is the last whose upper bound fits in 32 bits: 100 · 4634² is 2147395600, while
    // 4635 gives 2148322500. Negative levels are squared like any other, so -3 gives 90 to 900.
    // For INT_MAX even the lower bound exceeds 64 bits, and both ends stop at INT64_MAX.
    for (Case c : {Case{1, 10, 100}, Case{2, 40, 400}, Case{0, 0, 0}, Case{-3, 90, 900},
                   Case{4634, 214739560, 2147395600}, Case{4635, 214832250, 2148322500},
                   Case{100000, 100000000000, 1000000000000}, Case{INT_MAX, INT64_MAX, INT64_MAX}}) {
        const auto [低, 高] = zhuangbei::攻击力范围(c.等级);
        EXPECT_EQ(低, c.低) << c.等级;
        EXPECT_EQ(高, c.高) << c.等级;
    }
    // Beyond 32 bits the value is still one integer draw inside [10·L², 100·L²).
    engine::Random::script({0});
    EXPECT_EQ(zhuangbei::词汇数值(0, 100000), 1e11);
    // The largest 30-bit draw. The range is 9e11 wide, so one of 2^30 steps covers about 838, and
    // the result may fall up to 1000 short of the excluded end.
    engine::Random::script({(1 << 30) - 1});
    const double 最大 = zhuangbei::词汇数值(0, 100000);
    EXPECT_LT(最大, 1e12);
    EXPECT_GT(最大, 1e12 - 1000);
    engine::Random::seed(3);
    for (int i = 0; i < 500; ++i) {
        const double v = zhuangbei::词汇数值(0, 100000);
        EXPECT_GE(v, 1e11);
        EXPECT_LT(v, 1e12);
        // Values below 1e12 are far under 2^53, so a double holds them exactly and the
        // whole-number check is meaningful.
        EXPECT_EQ(v, std::floor(v));
    }
    const auto 之前 = engine::Random::draws();
    zhuangbei::词汇数值(0, INT_MAX);
    // Even with both bounds equal one draw is used up, so the draws that follow keep their place
    // in the sequence.
    EXPECT_EQ(engine::Random::draws() - 之前, 1u);
}

TEST_F(宝箱, 背包上限先于价格检查) {
    基础& d = 全局数据::数据;
    d.魂晶 = 1000;
    // One below the limit: the next chest must still open, and the one after it must not.
    放入(19);
    卡->选择得宝箱(0);
    EXPECT_EQ(zhuangbei::装备总数(), 20);
    EXPECT_EQ(d.魂晶, 990);

    struct Case {
        int 类型;
        const char* 货币;
        int 魂晶;
    };
    // The cases mix affordable, unaffordable, free and unknown chests. All get the full-bag
    // message, so with 0 魂晶 the price refusal never comes first.
    for (Case c : {Case{0, "魂晶", 1000}, Case{3, "魂晶", 1000}, Case{3, "钻石", 0}, Case{3, "免费", 1000},
                   Case{9, "魂晶", 0}}) {
        d.魂晶 = c.魂晶;
        // Cleared so that each case has to write the message itself.
        提示行->文本->setText("");
        const auto 之前 = engine::Random::draws();
        卡->开启宝箱(c.类型, c.货币);
        EXPECT_EQ(提示文字(), zhuangbei::装备已满提示) << c.类型 << c.货币;
        EXPECT_STREQ(zhuangbei::装备已满提示, "装备已到上限，请先出售多余的装备。");
        EXPECT_EQ(d.魂晶, c.魂晶);
        EXPECT_EQ(zhuangbei::装备总数(), 20);
        EXPECT_EQ(engine::Random::draws(), 之前) << "nothing drawn";
    }
    EXPECT_EQ(提示行->时间, 3);
}

TEST_F(宝箱, 价格与货币标签) {
    struct Case {
        int 类型;
        const char* 货币;
        int 魂晶;
        bool 开启;
        int 剩余;
        int 等级;
    };
    // Chest level 3, highest stage 7.
    for (Case c : {Case{0, "魂晶", 30, true, 0, 3}, Case{0, "魂晶", 29, false, 29, 0}, Case{1, "魂晶", 45, true, 0, 3},
                   Case{1, "魂晶", 44, false, 44, 0}, Case{2, "魂晶", 61, true, 1, 3}, Case{3, "魂晶", 75, true, 0, 3},
                   Case{3, "魂晶", 74, false, 74, 0}, Case{3, "钻石", 0, true, 0, 7}, Case{0, "钻石", 30, true, 0, 7},
                   Case{0, "钻石", 29, false, 29, 0}, Case{3, "免费", 0, true, 0, 3}, Case{3, "免费", 74, true, 74, 3},
                   Case{4, "魂晶", 999999999, true, 0, 3}, Case{-1, "钻石", 999999998, false, 999999998, 0}}) {
        全局数据::数据 = 基础{};
        基础& d = 全局数据::数据;
        d.宝箱等级 = 3;
        d.通关最大关卡数 = 7;
        d.魂晶 = c.魂晶;
        提示行->文本->setText("");
        卡->开启宝箱(c.类型, c.货币);
        const std::string 名 = std::to_string(c.类型) + c.货币 + std::to_string(c.魂晶);
        EXPECT_EQ(d.魂晶, c.剩余) << 名;
        ASSERT_EQ(zhuangbei::装备总数(), c.开启 ? 1 : 0) << 名;
        if (!c.开启) {
            EXPECT_EQ(提示文字(), "购买失败，魂晶不足！") << 名;
            continue;
        }
        EXPECT_EQ(提示文字(), "") << 名;
        // The kind is random here, so the single new item may be in any of the five lists.
        for (int k = 0; k < 5; ++k)
            for (const 装备& e : *zhuangbei::装备列表(k)) {
                EXPECT_EQ(e.装备等级, c.等级) << 名;
                if (c.类型 < 0 || c.类型 > 3) {
                    EXPECT_EQ(e.装备属性.size(), 1u) << "no random affix";
                }
            }
    }
    EXPECT_EQ(zhuangbei::宝箱价格(2, 1000000000), 20000000000) << "no 32-bit wrap";
}

TEST_F(宝箱, 词汇数量按宝箱品级) {
    struct Case {
        int 类型, a, 数量;
    };
    // Each pair of neighbouring rows straddles a threshold. The last a for 0, 1 and 2 affixes is
    // 90, 95, 99 for type 0; 60, 85, 95 for type 1; 30, 60, 85 for type 2; and 10, 30, 70 for type
    // 3. Unknown types give none.
    for (Case c : {Case{0, 1, 0},   Case{0, 90, 0},  Case{0, 91, 1},  Case{0, 95, 1},  Case{0, 96, 2},  Case{0, 99, 2},
                   Case{0, 100, 3}, Case{1, 60, 0},  Case{1, 61, 1},  Case{1, 85, 1},  Case{1, 86, 2},  Case{1, 95, 2},
                   Case{1, 96, 3},  Case{2, 30, 0},  Case{2, 31, 1},  Case{2, 60, 1},  Case{2, 61, 2},  Case{2, 85, 2},
                   Case{2, 86, 3},  Case{3, 10, 0},  Case{3, 11, 1},  Case{3, 30, 1},  Case{3, 31, 2},  Case{3, 70, 2},
                   Case{3, 71, 3},  Case{3, 100, 3}, Case{4, 100, 0}, Case{-1, 100, 0}}) {
        engine::Random::script({static_cast<double>(c.a)});
        EXPECT_EQ(卡->返回词汇数量(c.类型), c.数量) << c.类型 << " a=" << c.a;
        EXPECT_EQ(engine::Random::scriptedLeft(), 0u) << "a is drawn for every type";
    }
}

TEST_F(宝箱, 品质规则) {
    // Counts 1 to 3 are the quality itself; anything else, above or below, falls back to 0.
    for (auto [数量, 品质] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}, {100, 0}})
        EXPECT_EQ(卡->返回装备品质(数量), 品质) << 数量;
}

TEST_F(宝箱, 随机词汇先抽代码再抽数值) {
    engine::Random::script({4, 0.25});
    const 装备属性 a = 卡->返回装备属性(10);
    EXPECT_EQ(a.词汇类型, 4);
    EXPECT_EQ(a.属性数值, 0.25);
    EXPECT_TRUE(日志.lines.empty());
    // A speed code is followed by a whole-number draw, and its value is logged, unlike code 4
    // above.
    engine::Random::script({3, 9});
    EXPECT_EQ(卡->返回装备属性(10).属性数值, 0.09);
    EXPECT_EQ(日志.lines, (std::vector<std::string>{"攻速：0.09"}));
}

TEST_F(宝箱, 宝箱等级增减) {
    struct Case {
        int 等级, 最大关卡;
        bool 增加;
        int 结果;
    };
    // Raising works only while the level is below the highest stage: 3 becomes 4, 7 stays, and 8
    // is not pulled down to 7. Lowering stops at 1 and leaves 0 as it is.
    for (Case c : {Case{3, 7, true, 4}, Case{7, 7, true, 7}, Case{8, 7, true, 8}, Case{3, 7, false, 2}, Case{1, 7, false, 1},
                   Case{0, 7, false, 0}}) {
        全局数据::数据.宝箱等级 = c.等级;
        全局数据::数据.通关最大关卡数 = c.最大关卡;
        if (c.增加) {
            卡->增加宝箱等级();
        } else {
            卡->减少宝箱等级();
        }
        EXPECT_EQ(全局数据::数据.宝箱等级, c.结果) << c.等级 << (c.增加 ? "+" : "-");
    }
}

TEST_F(宝箱, 最后醒来的卡片是实例且无卡片时宝箱方法仍可调用) {
    auto& 第二张 = scene->createObject("1").AddComponent<zhuangbei>();
    EXPECT_EQ(zhuangbei::Instance(), &第二张);
    EXPECT_EQ(第二张.下标, 1);
    第二张.gameObject().Destroy();
    engine.frames(1);
    EXPECT_EQ(zhuangbei::Instance(), nullptr);
    // Without the prompt line and the new-item card a chest still opens (and a refusal says nothing).
    提示行->gameObject().Destroy();
    新装备->gameObject().Destroy();
    engine.frames(1);
    全局数据::数据.魂晶 = 10;
    卡->选择得宝箱(0);
    EXPECT_EQ(zhuangbei::装备总数(), 1);
    卡->选择得宝箱(0);
    EXPECT_EQ(zhuangbei::装备总数(), 1);
}

}  // namespace
