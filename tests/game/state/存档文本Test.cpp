#include "game/state/存档文本.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"

namespace {

using namespace 存档文本;

const 秘钥 测试键 = *解析秘钥("ABCDEFG");

基础 新游戏() { return 基础::新存档(*日期时间::从日期(2026, 12, 17, 17, 47, 40)); }

// Written by hand from the record's field list and the value forms, not by running the writer.
constexpr std::string_view 新存档文本 =
    R"({"存档时间":"12/17/2026 17:47:40","广告时间":"12/17/2026 00:00:00","离线奖励获取时间":"01/01/0001 00:00:00",)"
    R"("广告冷却时间":0.0,"金币":1000.0,"钻石":1,"钻石广告观看次数":0,"离线奖励广告观看次数":0,"英雄广告观看次数":0,)"
    R"("装备广告观看次数":0,"商店潜力丹出售次数":0,"商店疾风丹出售次数":0,"商店精魄出售次数":0,"双倍时间":0.0,)"
    R"("招募等级":1,"宝箱等级":1,"游戏礼包":{},"潜力丹":0,"疾风丹":0,"兽肉":1,"魂晶":0,"精魄":0,"关卡":1,)"
    R"("通关最大关卡数":1,"轮回所需关卡":15,"BOSS血条":1,"周目":1,"伤害减免":0.0,"BOSS减伤":0.0,"金币减少":0.0,)"
    R"("BOSS易伤":0,"限制时间":0.0,"背景音乐是否开启":true,"背景音效是否开启":true,"低损耗模式":false,)"
    R"("背景音乐大小":0.5,"背景音效大小":0.5,"凡品混沌之气":0.0,"灵品混沌之气":0.0,"圣品混沌之气":0.0,)"
    R"("仙品混沌之气":0.0,"神品混沌之气":0.0,"混沌之气":0.0,"新手教程":0,"凡品聚灵阵等级":0,"灵品聚灵阵等级":0,)"
    R"("圣品聚灵阵等级":0,"仙品聚灵阵等级":0,"神品聚灵阵等级":0,"混沌聚灵阵等级":0,"BOSS最大血量":1000000.0,)"
    R"("BOSS当前血量":1000000.0,"BOSS图像":"guaiwu/creature_1","角色":[{"名字":"主角","ID":0,"当前升级":0,)"
    R"("升级次数":[0,0,0,0,0,0,0],"等级":0,"攻击力":10.0,"基础攻击速度":4.0,"攻击速度":4.0,"攻击速度成长":0.1,)"
    R"("攻击速度经验":10,"攻击力等级":0,"攻击速度等级":0,"成长值":1.0,"技能一":0,"技能二":-1,"技能三":-1,)"
    R"("技能一更换次数":0,"技能二更换次数":0,"技能三更换次数":0,"副本进入次数":5,"是否上阵":true}],)"
    R"("已装备":[-1,-1,-1,-1,-1],"武器":[],"衣服":[],"裤子":[],"鞋子":[],"手套":[],"英雄是否开放":false,)"
    R"("装备是否开放":false,"英雄合成是否开放":false,"装备升级是否开放":false,"梦境副本是否开放":false,)"
    R"("炼妖是否开放":false,"灵魂加成数组":[0,0,0,0,0]})";

// A record with every kind of value set away from its default.
基础 满记录() {
    基础 r = 新游戏();
    r.金币 = 1234567890123.0;
    r.钻石 = 77;
    r.双倍时间 = -0.01;
    r.BOSS当前血量 = -12.5;
    r.伤害减免 = 0.3;
    r.混沌之气 = 2.0 / 3;
    r.游戏礼包["新手礼包"] = 礼包{true, false};
    r.离线奖励获取时间 = *日期时间::从日期(2026, 1, 2, 3, 4, 5);
    for (int i = 1; i < 20; ++i) {
        角色 h;
        h.名字 = "英雄" + std::to_string(i) + "号·剑";
        h.ID = i;
        h.升级次数 = {i, 0, 1, 2, 3, 4, 5};
        h.攻击力 = i * 1e6;
        h.攻击速度 = 4 - i * 0.1;
        h.技能一 = i % 26;
        h.是否上阵 = i % 2 == 0;
        r.角色.push_back(h);
    }
    for (int i = 0; i < 3; ++i) {
        装备 e;
        e.装备名称 = "青锋剑";
        e.装备图标 = "wuqi/Sword_" + std::to_string(i);
        e.装备等级 = i;
        e.装备品质 = 3;
        e.是否装备 = i == 1;
        e.装备属性 = {{0, 12.5}, {5, 0.07}};
        r.武器.push_back(e);
    }
    r.手套.push_back(装备{});
    r.已装备 = {1, -1, -1, -1, 0};
    r.灵魂加成数组 = {1, 2, 3, 4, 5};
    r.炼妖是否开放 = true;
    return r;
}

TEST(存档文本, 新存档的文本逐字节相同) {
    EXPECT_EQ(写JSON(新游戏()), 新存档文本);
}

TEST(存档文本, 嵌套记录与数值形式) {
    基础 r;
    r.金币 = 1234567890123456789.0;
    r.游戏礼包["新手礼包"] = 礼包{true, false};
    装备 e;
    e.装备名称 = "青锋剑";
    e.装备属性 = {{2, 1e-5}};
    r.武器.push_back(e);
    const std::string t = 写JSON(r);
    EXPECT_NE(t.find(R"("金币":1.23456789012346E+18,)"), std::string::npos);
    EXPECT_NE(t.find(R"("游戏礼包":{"新手礼包":{"是否领取":true,"广告领取":false}},)"), std::string::npos);
    EXPECT_NE(t.find(R"("武器":[{"装备名称":"青锋剑","装备图标":"","装备等级":0,"装备品质":0,"是否装备":false,)"
                     R"("装备属性":[{"词汇类型":2,"属性数值":1E-05}]}],)"),
              std::string::npos);
}

TEST(存档文本, 完整记录往返) {
    const 基础 r = 满记录();
    const std::string 文件 = 编码存档(r, 测试键);
    const auto 读回 = 解码存档(文件, 测试键);
    ASSERT_TRUE(读回) << 读回.错误;
    // The written text is the record's identity: writing the read-back record gives the same bytes.
    EXPECT_EQ(写JSON(*读回.值), 写JSON(r));
    EXPECT_EQ(编码存档(*读回.值, 测试键), 文件);
    EXPECT_EQ(读回.值->角色.size(), 20u);
    EXPECT_EQ(读回.值->角色[7].名字, "英雄7号·剑");
    EXPECT_EQ(读回.值->角色[19].升级次数, (std::vector<int>{19, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(读回.值->武器[2].装备属性[1].属性数值, 0.07);
    EXPECT_EQ(读回.值->混沌之气, 0.666666666666667);  // digits beyond the fifteenth are lost
    EXPECT_EQ(读回.值->已装备, (std::vector<int>{1, -1, -1, -1, 0}));
    EXPECT_TRUE(读回.值->游戏礼包.at("新手礼包").是否领取);
    EXPECT_EQ(读回.值->离线奖励获取时间, r.离线奖励获取时间);
}

TEST(存档文本, 大数按十五位有效数字读回) {
    基础 r;
    r.金币 = 1234567890123456789.0;
    const auto 读回 = 解码存档(编码存档(r, 测试键), 测试键);
    ASSERT_TRUE(读回);
    EXPECT_EQ(读回.值->金币, 1.23456789012346e18);
}

TEST(存档文本, 缺少的键保持构造值_多余的键忽略_类型不对当作缺少) {
    读取报告 报告;
    const auto r = 读JSON(
        R"({"金币":5,"钻石":"很多","关卡":3.0,"未知":{"x":[1,2]},"背景音乐是否开启":1,"已装备":null,)"
        R"("BOSS图像":7,"存档时间":"昨天","广告时间":"12/17/2026 00:00:00","双倍时间":null,)"
        R"("角色":[{"名字":"甲","攻击力":"十"},5,{"ID":2,"旧字段":1}],)"
        R"("灵魂加成数组":[1,2],"BOSS易伤":3000000000})",
        &报告);
    ASSERT_TRUE(r) << r.错误;
    const 基础& b = *r.值;
    EXPECT_EQ(b.金币, 5);  // an integer widens to double
    EXPECT_EQ(b.钻石, 0);
    EXPECT_EQ(b.关卡, 3);
    EXPECT_FALSE(b.背景音乐是否开启);
    EXPECT_EQ(b.已装备, (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(b.BOSS图像, "");
    EXPECT_EQ(b.存档时间, 日期时间{});
    EXPECT_EQ(b.广告时间, *日期时间::从日期(2026, 12, 17));
    EXPECT_EQ(b.双倍时间, 0);
    ASSERT_EQ(b.角色.size(), 3u);  // arrays keep the length found in the text
    EXPECT_EQ(b.角色[0].名字, "甲");
    EXPECT_EQ(b.角色[0].攻击力, 0);
    EXPECT_EQ(b.角色[0].升级次数, std::vector<int>(7, 0));
    EXPECT_EQ(b.角色[1].ID, 0);
    EXPECT_EQ(b.角色[2].ID, 2);
    EXPECT_EQ(b.灵魂加成数组, (std::vector<int>{1, 2}));
    EXPECT_EQ(b.BOSS易伤, 0);
    EXPECT_EQ(b.武器.size(), 0u);
    EXPECT_EQ(报告.类型不对.size(), 9u);
    EXPECT_TRUE(std::any_of(报告.类型不对.begin(), 报告.类型不对.end(),
                            [](const std::string& w) { return w.starts_with("角色[0].攻击力："); }));
    std::sort(报告.未知键.begin(), 报告.未知键.end());
    EXPECT_EQ(报告.未知键, (std::vector<std::string>{"未知", "角色[2].旧字段"}));
}

TEST(存档文本, 旧存档缺字段照样读) {
    const auto r = 读JSON(R"({"金币":1000.0,"角色":[{"名字":"主角"}]})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r.值->角色.at(0).升级次数, std::vector<int>(7, 0));
    EXPECT_EQ(r.值->灵魂加成数组, std::vector<int>(5, 0));
}

TEST(存档文本, 不是JSON或不是对象) {
    for (const char* 坏 : {"", "{", "[1,2]", "{\"金币\":}", "null", "{\"a\":1} x"}) {
        const auto r = 读JSON(坏);
        EXPECT_FALSE(r) << 坏;
        EXPECT_FALSE(r.错误.empty());
    }
}

// Text that is not JSON fails with nlohmann's own message, whichever form it takes, and so does text
// only a strict reader refuses (bad UTF-8, control characters, number forms, a half byte-order mark).
TEST(存档文本, 坏JSON的报告与nlohmann相同) {
    const std::string 深(100000, '[');
    for (const std::string& 坏 : {std::string("\xEF\xBB{}"), std::string("{\"金币\":01}"), std::string("{\"金币\":1.}"),
                                 std::string("{\"金币\":-}"), std::string("{\"金币\":1e}"), std::string("{\"金币\":.5}"),
                                 std::string("{\"a\":\"\x01\"}"), std::string("{\"a\":\"\xC0\x80\"}"),
                                 std::string("{\"a\":\"\xED\xA0\x80\"}"), std::string("{\"a\":\"\xF4\x90\x80\x80\"}"),
                                 std::string("{\"a\":\"\xE4\xB8\"}"), std::string("{\"a\":\"x\\q\"}"),
                                 std::string("{\"a\":\"\\uD800\"}"), std::string("{\"a\":tru}"), std::string("{\"a\":1,}"),
                                 std::string("{\"a\":[1,]}"), std::string("{\"a\":1e400}"), std::string("{\"a\" 1}"),
                                 std::string("{\"a\":\"abc"), std::string("{\"a\":[}"),
                                 std::string("{\"a\":{]}"), "{\"a\":" + 深, std::string(" \n")}) {
        std::string 期望;
        try {
            [[maybe_unused]] const auto j = nlohmann::json::parse(坏);
        } catch (const std::exception& e) {
            期望 = std::string("JSON 有误：") + e.what();
        }
        ASSERT_FALSE(期望.empty()) << 坏;
        const auto r = 读JSON(坏);
        EXPECT_FALSE(r) << 坏;
        EXPECT_EQ(r.错误, 期望);
    }
}

// The rare valid forms: escapes ("\u" too), white space and a byte-order mark, numbers past 64 bits,
// below the smallest double, negative zero, a NUL after the object (nlohmann ends the text there),
// deep nesting in a value the record does not have.
TEST(存档文本, 少见的合法形式照样读) {
    const std::string 深 = std::string(100000, '[') + std::string(100000, ']');
    struct 例 {
        std::string 文本;
        double 金币;
        std::string 图像;
        int 钻石;
    };
    const 例 表[] = {
        {"\xEF\xBB\xBF \t\r\n{ \"金币\" : 2.5 ,\"钻石\":\t3 }\n", 2.5, "", 3},
        {R"({"BOSS图像":"a\"\\\/\b\f\n\r\t\u4e2d\uD83D\uDE00z"})", 0, "a\"\\/\b\f\n\r\t中😀z", 0},
        {R"({"BOSS图像":"中\n文"})", 0, "中\n文", 0},
        {R"({"金币":18446744073709551616,"钻石":-2147483648})", 18446744073709551616.0, "", -2147483648},
        {R"({"金币":-9223372036854775809,"钻石":2147483648})", -9223372036854775809.0, "", 0},
        {R"({"金币":1e-400,"钻石":3.0})", 0, "", 3},
        {R"({"金币":4.9406564584124654E-324})", 4.9406564584124654e-324, "", 0},
        {R"({"金币":0.1,"钻石":-0})", 0.1, "", 0},
        {R"({"金币":-0.0})", -0.0, "", 0},
        {R"({"金币":-0})", 0.0, "", 0},
        {std::string(R"({"钻石":2})") + '\0' + "x", 0, "", 2},
        {R"({"未知":)" + 深 + R"(,"金币":3,"钻石":4})", 3, "", 4},
    };
    for (const 例& e : 表) {
        const auto r = 读JSON(e.文本);
        ASSERT_TRUE(r) << e.文本.substr(0, 80) << ": " << r.错误;
        EXPECT_EQ(r.值->金币, e.金币) << e.文本.substr(0, 80);
        EXPECT_EQ(std::signbit(r.值->金币), std::signbit(e.金币)) << e.文本.substr(0, 80);
        EXPECT_EQ(r.值->BOSS图像, e.图像) << e.文本.substr(0, 80);
        EXPECT_EQ(r.值->钻石, e.钻石) << e.文本.substr(0, 80);
    }
}

TEST(存档文本, 扰码逐个UTF16单元异或) {
    // '{' ^ 'A' = ':', '"' ^ 'B' = '`', 'a' ^ 'C' = '"', '"' ^ 'D' = 'f'; U+4E3B ^ 'E' = U+4E7E.
    EXPECT_EQ(加密(std::string_view("{\"a\"主"), 测试键), std::optional<std::string>(":`\"f\u4E7E"));
    EXPECT_EQ(加密(std::u16string_view(u"{\"a\"主"), u"ABCDEFG"), u":`\"f\u4E7E");
    // A character outside the basic plane is two units and takes two key positions.
    const std::string 混合 = "主角😀·剑x\u00e9";
    const auto 一次 = 加密(混合, 测试键);
    ASSERT_TRUE(一次);
    EXPECT_EQ(一次->size(), 混合.size());
    EXPECT_EQ(加密(*一次, 测试键), 混合);
    std::u16string 单元 = u"主角😀·剑x\u00e9";
    EXPECT_EQ(加密(std::u16string_view(加密(std::u16string_view(单元), u"ABCDEFG")), u"ABCDEFG"), 单元);
    EXPECT_FALSE(加密(std::string_view("a\xff"), 测试键));
}

TEST(存档文本, 整段扰码与逐个UTF16单元异或相同) {
    // Random texts of ASCII, two- and three-byte characters (the three-byte leads E0 and ED with their
    // narrow second bytes, the two-byte ones up to U+07FF), every length up to a few blocks, at every
    // alignment, for keys with their seventh bit set and clear.
    std::mt19937 随机(20261224);
    const char32_t 字符[] = {U'{', U'"', U'0', U'~', 0x80, 0x7FF, 0xE9, 0x800, 0xFFF, 0x4E3B, 0xD7FF, 0xE000, 0xFFFD, 0xFFFF};
    for (const 秘钥& k : {测试键, 默认秘钥(), *解析秘钥("\x01\x7F~ a0Z")})
        for (int 次 = 0; 次 < 400; ++次) {
            std::string 文本;
            const std::size_t 个数 = 随机() % 60;
            for (std::size_t i = 0; i < 个数; ++i) engine::utf8::append(文本, 字符[随机() % std::size(字符)]);
            const std::size_t 偏 = 随机() % 16;
            std::string 缓冲(偏 + 文本.size() + 整段加密余量, '\xAA');
            std::copy(文本.begin(), 文本.end(), 缓冲.begin() + static_cast<std::ptrdiff_t>(偏));
            整段加密(缓冲.data() + 偏, 文本.size(), k);
            const std::u16string 单元 = engine::utf8::toUtf16(文本);
            ASSERT_EQ(缓冲.substr(偏, 文本.size()),
                      engine::utf8::toUtf8(加密(std::u16string_view(单元), std::u16string_view(k.data(), k.size()))).value())
                << 文本;
            ASSERT_EQ(缓冲.substr(0, 偏), std::string(偏, '\xAA'));
        }
}

TEST(存档文本, 边写边扰与写完再扰逐字节相同) {
    基础 怪 = 满记录();
    怪.BOSS图像 = "😀\\u4e3B\"\n\x01\xff·剑";  // astral, an escape, characters escaped, a byte that is not UTF-8
    怪.角色[3].名字 = std::string(300, 'x') + "主";
    怪.金币 = std::numeric_limits<double>::quiet_NaN();
    怪.混沌之气 = 1e-300;
    怪.游戏礼包["😀礼包"] = 礼包{false, true};
    for (const 基础& r : {新游戏(), 满记录(), 怪})
        for (const 秘钥& k : {测试键, 默认秘钥(), *解析秘钥("\x01\x7F~ a0Z")})
            ASSERT_EQ(编码存档(r, k), 加密(写JSON(r), k).value());
    // Written into the memory of a longer save, the bytes are the same.
    std::string 缓冲 = 编码存档(怪, 测试键) + std::string(5000, '#');
    编码存档(新游戏(), 缓冲, 测试键);
    EXPECT_EQ(缓冲, 编码存档(新游戏(), 测试键));
}

TEST(存档文本, 中文名字经过扰码) {
    基础 r = 新游戏();
    r.角色[0].名字 = "齐天大圣·孙悟空😀";
    const std::string 文件 = 编码存档(r, 测试键);
    EXPECT_EQ(文件.find("齐天"), std::string::npos);
    EXPECT_NE(文件.substr(0, 3), "\xEF\xBB\xBF");  // no byte-order mark
    const auto 读回 = 解码存档(文件, 测试键);
    ASSERT_TRUE(读回);
    EXPECT_EQ(读回.值->角色[0].名字, "齐天大圣·孙悟空😀");
}

TEST(存档文本, 字符串里的转义序列还原成字符) {
    EXPECT_EQ(还原转义(R"(a\u4e3Bb\U0041\u12)"), "a主bA\\u12");
    EXPECT_EQ(还原转义(R"(\ud83d\ude00)"), "😀");
    基础 r;
    r.BOSS图像 = R"(guaiwu\u0041)";
    EXPECT_NE(写JSON(r).find(R"("BOSS图像":"guaiwuA")"), std::string::npos);
    // Characters that would break the JSON are escaped rather than written bare.
    r.BOSS图像 = "a\"b\\c\nd\x01";
    const auto 读回 = 读JSON(写JSON(r));
    ASSERT_TRUE(读回);
    EXPECT_EQ(读回.值->BOSS图像, "a\"b\\c\nd\x01");
    r.BOSS图像 = R"(\u0022)";  // spells a quote
    ASSERT_TRUE(读JSON(写JSON(r)));
    EXPECT_EQ(读JSON(写JSON(r)).值->BOSS图像, "\"");
}

TEST(存档文本, 非有限数仍写成可读的存档) {
    基础 r;
    r.金币 = std::numeric_limits<double>::infinity();
    r.BOSS当前血量 = std::numeric_limits<double>::quiet_NaN();
    r.BOSS最大血量 = std::numeric_limits<double>::max();
    const auto 读回 = 读JSON(写JSON(r));
    ASSERT_TRUE(读回) << 读回.错误;
    EXPECT_EQ(读回.值->金币, 1.79769313486231e308);
    EXPECT_EQ(读回.值->BOSS最大血量, 1.79769313486231e308);
    EXPECT_EQ(读回.值->BOSS当前血量, 0);  // NaN is written null: the constructor value
}

TEST(存档文本, 解码失败给出原因) {
    const std::string 好 = 编码存档(新游戏(), 测试键);
    struct 例 {
        std::string 文件;
        const char* 原因;
    };
    const 例 表[] = {
        {"", "空"},
        {"\xC3\x28", "UTF-8"},
        {好, "秘钥不对"},  // read with another key below
        {*加密(std::string_view("{\"金币\":"), 测试键), "JSON"},
    };
    const 秘钥 别的键 = *解析秘钥("zzzzzzz");
    for (const auto& [文件, 原因] : 表) {
        const auto r = 解码存档(文件, &文件 == &表[2].文件 ? 别的键 : 测试键);
        EXPECT_FALSE(r);
        EXPECT_NE(r.错误.find(原因), std::string::npos) << r.错误;
    }
    // A byte-order mark in front is tolerated.
    EXPECT_TRUE(解码存档("\xEF\xBB\xBF" + 好, 测试键));
}

// The file is unscrambled a piece at a time into the reader: whatever the pieces' size (one byte, or
// cut inside Chinese characters, long strings, numbers and key words), a save reads as the whole plain
// text does, and anything else is left to the long way, which gives the reason.
TEST(存档文本, 分块解扰读出同样的记录) {
    基础 r = 新游戏();
    r.BOSS图像 = std::string(3000, 'x') + "中文" + std::string(70000, 'y');
    for (int i = 0; i < 300; ++i) {
        ::角色 h;
        // Escaped quotes, backslashes and tabs at every offset of an eight-byte word.
        h.名字 = std::string(i % 9, 'a') + "英雄" + std::to_string(i) + (i % 4 ? "号" : "\"号\\\t");
        h.攻击力 = 1234.5678 * i;
        h.是否上阵 = i % 3 == 0;
        r.角色.push_back(h);
    }
    const std::string 文件 = 编码存档(r, 测试键);
    const std::string 应为 = 写JSON(r);
    for (std::size_t 块 : {1, 2, 3, 5, 7, 64, 4096, 1 << 16}) {
        const auto 读出 = 边解边读(文件, 测试键, 块);
        ASSERT_TRUE(读出) << 块;
        EXPECT_EQ(写JSON(*读出), 应为) << 块;
    }
    const std::string 短 = 编码存档(新游戏(), 测试键);
    for (const std::string& 坏 : {短 + "\xC3\x28", 短.substr(0, 短.size() - 1), std::string(),
                                 *加密(std::string_view("\xEF\xBB\xBF{}"), 测试键), *加密(std::string_view(" [1]"), 测试键),
                                 *加密(std::string_view(R"({"BOSS图像":"\u4e2d"})"), 测试键)}) {
        for (std::size_t 块 : {1, 3, 4096}) EXPECT_FALSE(边解边读(坏, 测试键, 块)) << 块;
    }
    // Those the pieces leave to the long way read or fail as before.
    EXPECT_NE(解码存档(短 + "\xC3\x28", 测试键).错误.find("UTF-8"), std::string::npos);
    EXPECT_NE(解码存档(*加密(std::string_view(" [1]"), 测试键), 测试键).错误.find("秘钥不对"), std::string::npos);
    const auto 转义 = 解码存档(*加密(std::string_view(R"({"BOSS图像":"\u4e2d"})"), 测试键), 测试键);
    ASSERT_TRUE(转义);
    EXPECT_EQ(转义.值->BOSS图像, "中");
}

TEST(存档文本, 秘钥) {
    EXPECT_TRUE(解析秘钥("xQ7#kP2"));
    EXPECT_FALSE(解析秘钥("short"));
    EXPECT_FALSE(解析秘钥("ÄÖÜabc"));
    EXPECT_FALSE(解析秘钥("12345678"));
    const 秘钥 默认 = 默认秘钥();
    EXPECT_EQ(默认.size(), 7u);
    for (char16_t c : 默认) EXPECT_LT(c, 0x80);
}

TEST(存档文本, 缩进JSON保持键序和中文) {
    const auto t = 缩进JSON(R"({"金币":1000.0,"角色":[{"名字":"主角"}],"钻石":1})");
    ASSERT_TRUE(t) << t.错误;
    EXPECT_EQ(*t.值, "{\n  \"金币\": 1000.0,\n  \"角色\": [\n    {\n      \"名字\": \"主角\"\n    }\n  ],\n  \"钻石\": 1\n}\n");
    EXPECT_FALSE(缩进JSON("{"));
}

}  // namespace

namespace {

// The export text is one line of printable ASCII after the marker, whatever bytes the save holds, and gives
// the save file's bytes back exactly (every length modulo 3 for the padding); white space around it, as a
// paste brings, is ignored.
TEST(存档文本, 导出文字是一行且原样读回) {
    const std::string 文件 = 编码存档(满记录(), 测试键);
    for (std::size_t 截 = 文件.size() - 3; 截 <= 文件.size(); ++截) {
        const std::string 字节 = 文件.substr(0, 截);
        const std::string 文本 = 导出文本(字节);
        ASSERT_TRUE(文本.starts_with(导出标记));
        EXPECT_TRUE(std::all_of(文本.begin() + static_cast<long>(导出标记.size()), 文本.end(),
                                [](char c) { return c > ' ' && c < 0x7F; }));
        const auto 读回 = 读导出文本(" \r\n" + 文本 + "\n");
        ASSERT_TRUE(读回) << 读回.错误;
        EXPECT_EQ(*读回.值, 字节);
        EXPECT_TRUE(像导出文本("\n" + 文本));
    }
    EXPECT_EQ(导出文本("Man"), std::string(导出标记) + "TWFu");
    EXPECT_EQ(导出文本("Ma"), std::string(导出标记) + "TWE=");
    EXPECT_EQ(导出文本("M"), std::string(导出标记) + "TQ==");
}

TEST(存档文本, 读不了的导出文字说明原因) {
    const std::string 好 = 导出文本(编码存档(新游戏(), 测试键));
    const struct {
        const char* 名;
        std::string 文本;
        const char* 原因;
    } 例子[] = {
        {"空", "", "没有存档文字"},
        {"只有空白", " \n\t", "没有存档文字"},
        {"不是UTF-8", std::string(导出标记) + "TWFu\xff", "UTF-8"},
        {"别的游戏", "IdleGame2:eyJnb2xkIjoxMDB9", "不是本游戏"},
        {"存档文件本身", 编码存档(新游戏(), 测试键), "不是本游戏"},
        {"截短", 好.substr(0, 好.size() - 5), "不完整"},
        {"只有标记", std::string(导出标记), "不完整"},
        {"中间有坏字符", 好.substr(0, 好.size() - 8) + "*" + 好.substr(好.size() - 7), "已损坏"},
        {"等号在中间", std::string(导出标记) + "TQ==TWFu", "已损坏"},
    };
    for (const auto& e : 例子) {
        const auto r = 读导出文本(e.文本);
        EXPECT_FALSE(r) << e.名;
        EXPECT_NE(r.错误.find(e.原因), std::string::npos) << e.名 << ": " << r.错误;
    }
}

}  // namespace
