#include "game/state/数值格式.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct 例 {
    double 值;
    const char* 文本;
};

TEST(数值格式, 双精度通用形式最多十五位有效数字) {
    // Plain digits run from 0.0001 up to just below 1E+15; outside that range the exponent form
    // takes over. The choice follows the rounded number, which is why 999999999999999.5 prints as
    // 1E+15.
    const 例 表[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1000, "1000"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.07 * 100, "7"},  // 7.000000000000001
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345.6, "123456789012346"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {1.5e20, "1.5E+20"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {1e-5, "1E-05"},
        {1.2345e-5, "1.2345E-05"},
        {-1e-7, "-1E-07"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        // Exact halves at the sixteenth digit go away from zero, also when that carries into a new digit.
        {1234567890123445.0, "1.23456789012345E+15"},
        {100000000000000.5, "100000000000001"},
        {999999999999999.5, "1E+15"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [值, 文本] : 表) EXPECT_EQ(数值格式::通用(值), 文本) << 文本;
}

// The general form the slow, obvious way: all exact digits of the double, rounded half up at the
// sixteenth, laid out by the exponent rule.
std::string 参考通用形式(double v) {
    if (v == 0) return "0";
    char buf[1000];
    // 780 places are more than any double needs, so the digits are exact and nothing has been
    // rounded before the sixteenth digit is examined. The sign is dropped here and put back when
    // the text is laid out.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 780);
    *r.ptr = 0;
    std::string d;
    const char* p = buf;
    // Collects the digits without the point. The loop ends only at an 'e', so v must be finite:
    // the text for infinity or NaN has none.
    for (; *p != 'e'; ++p)
        if (*p != '.') d += *p;
    int e = std::atoi(p + 1);
    // One digit decides, because the digits are exact: whatever follows a 5 can only lift the
    // value above the half. 1234567890123445 has 5 in sixteenth place, so its fifteenth digit goes
    // from 4 to 5.
    const bool 进 = d[15] >= '5';
    d.resize(15);
    if (进) {
        int i = 14;
        while (i >= 0 && d[static_cast<std::size_t>(i)] == '9') d[static_cast<std::size_t>(i--)] = '0';
        // All fifteen digits were 9. For 999999999999999.5 they have become zeros, so the digits
        // restart as 1 and fourteen zeros and the exponent goes from 14 to 15.
        if (i < 0) {
            d = "1" + d.substr(0, 14);
            ++e;
        } else {
            ++d[static_cast<std::size_t>(i)];
        }
    }
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    std::string s = v < 0 ? "-" : "";
    // Must come after the carry, which can raise e to 15 and so change the form.
    if (e >= 15 || e <= -5) {
        s += d.substr(0, 1);
        if (d.size() > 1) s += "." + d.substr(1);
        s += e < 0 ? "E-" : "E+";
        // The exponent has at least two digits: 1E-05, but 1E+100.
        if (std::abs(e) < 10) s += "0";
        s += std::to_string(std::abs(e));
    } else if (e >= 0) {
        // The digits end before the units place, so zeros fill the gap: 1000 has d = "1" and e = 3
        // and gets three zeros.
        if (d.size() <= static_cast<std::size_t>(e) + 1) {
            s += d + std::string(static_cast<std::size_t>(e) + 1 - d.size(), '0');
        } else {
            s += d.substr(0, static_cast<std::size_t>(e) + 1) + "." + d.substr(static_cast<std::size_t>(e) + 1);
        }
    } else {
        // 0.00012345 has e = -4, so three zeros stand between the point and the digits.
        s += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
    }
    return s;
}

TEST(数值格式, 通用形式与逐位舍入一致) {
    std::mt19937_64 随机(12345);
    std::vector<double> 值;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t 位 = 随机();
        double v;
        std::memcpy(&v, &位, sizeof v);
        if (std::isfinite(v)) 值.push_back(v);
    }
    // Values as the game makes them: products and sums of short decimals, and whole numbers whose
    // sixteenth digit is a 5.
    for (int i = 1; i < 3000; ++i) {
        值.push_back(0.07 * i);
        值.push_back(4 - 0.1 * i);
        值.push_back(i * 1.37 * 1e10);
        值.push_back(1e15 + i * 10 + 5);
        值.push_back(static_cast<double>(随机() % 100000000000000000ull));
        值.push_back(static_cast<double>(随机() % 1000000) / 1000);
    }
    // Every scale the save writes with fractions, 1e-5 to 1e15, and exact halves at the sixteenth digit
    // (a whole number and a binary fraction with 16 digits ending in 5), also next to powers of ten.
    std::uniform_real_distribution<double> 指数(-5.5, 15.5);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::pow(10.0, 指数(随机));
        值.push_back(v);
        值.push_back(-v);
        值.push_back(std::nextafter(v, 0.0));
    }
    for (int p = -5; p <= 15; ++p) {
        const double t = std::pow(10.0, p);
        值.insert(值.end(), {t, std::nextafter(t, 0.0), std::nextafter(t, 1e300), t * 0.9999999999999995});
    }
    for (int i = 0; i < 3000; ++i) {
        值.push_back(static_cast<double>(随机() % 100000000000000ull) + 0.5);
        值.push_back(static_cast<double>(随机() % 10000000000000ull) + 0.25);
        值.push_back(static_cast<double>(随机() % 1000000000000ull) + 0.125);
        值.push_back(static_cast<double>(随机() % 100000000000ull) + 0.0625);
    }
    for (double v : 值) {
        const std::string 通用 = 参考通用形式(v);
        ASSERT_EQ(数值格式::通用(v), 通用) << v;
        // The save form is the general form with ".0" where it has neither '.' nor 'E'.
        ASSERT_EQ(数值格式::存档(v), 通用.find_first_of(".E") == std::string::npos ? 通用 + ".0" : 通用) << v;
    }
}

TEST(数值格式, 单精度通用形式七位有效数字) {
    // The values stay float up to the call. Widened to double, 0.1f would show as
    // 0.100000001490116. With seven digits, the exponent form already starts at 1E+07.
    const std::pair<float, const char*> 表[] = {
        {0.1f, "0.1"},
        {0.02f, "0.02"},
        {1.0f / 3, "0.3333333"},
        {1234567.0f, "1234567"},
        {16777216.0f, "1.677722E+07"},
        {1e-5f, "1E-05"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {0.02f * 3, "0.06"},
    };
    for (const auto& [值, 文本] : 表) EXPECT_EQ(数值格式::通用(值), 文本) << 文本;
    EXPECT_EQ(数值格式::通用(std::int32_t{-15}), "-15");
}

TEST(数值格式, 存档形式没有小数点就补点零) {
    // The added ".0" goes only on text with neither a point nor an exponent, so 1E+15 stays as it
    // is.
    const 例 表[] = {
        {1000, "1000.0"},
        {0, "0.0"},
        {-1, "-1.0"},
        {0.5, "0.5"},
        {123456789012345.6, "123456789012346.0"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {1e15, "1E+15"},
        {1e-5, "1E-05"},
    };
    for (const auto& [值, 文本] : 表) EXPECT_EQ(数值格式::存档(值), 文本) << 文本;
    // An integer gets no ".0", unlike the double -1 above.
    EXPECT_EQ(数值格式::存档(std::int32_t{-1}), "-1");
}

TEST(数值格式, 定点先取十五位再远离零舍入) {
    struct 定点例 {
        double 值;
        int 小数位;
        const char* 文本;
    };
    // Digits beyond the fifteenth print as zeros, so 123456789012345678 ends in 6000. A value that
    // rounds to zero loses its minus sign, as -0.004 does.
    const 定点例 表[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {0.4, 0, "0"},
        {0.125, 2, "0.13"},
        {2.345, 2, "2.35"},
        {1.005, 2, "1.01"},  // 1.00499999999999989... is 1.00500000000000 at 15 digits
        {0.005, 2, "0.01"},
        {0.004, 2, "0.00"},
        {-0.004, 2, "0.00"},
        {9.9999, 2, "10.00"},
        {0.07 * 100, 2, "7.00"},
        {1234.5678, 4, "1234.5678"},
        {1e-10, 2, "0.00"},
        {0, 3, "0.000"},
        {1.5e20, 0, "150000000000000000000"},
        {123456789012345678.0, 0, "123456789012346000"},
    };
    for (const auto& [值, 小数位, 文本] : 表) EXPECT_EQ(数值格式::定点(值, 小数位), 文本) << 文本;
}

TEST(数值格式, 游戏用到的格式串) {
    // Halves go away from zero here too; half to even would give 1234.
    EXPECT_EQ(数值格式::格式化(1234.5, "f0"), "1235");
    EXPECT_EQ(数值格式::格式化(2.0 / 3, "F3"), "0.667");
    EXPECT_EQ(数值格式::格式化(2.5, "0"), "3");
    EXPECT_EQ(数值格式::格式化(0.125, "0.00"), "0.13");
    EXPECT_EQ(数值格式::格式化(3.14159, "#0.00"), "3.14");
    EXPECT_EQ(数值格式::格式化(0.123456, "0.0000"), "0.1235");
    EXPECT_EQ(数值格式::格式化(0.07 * 100, ""), "7");
}

TEST(数值格式, 取整一半取偶) {
    const std::pair<double, double> 表[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-1.5, -2}, {-2.5, -2},
                                            {2.4, 2},  {2.6, 3}, {-0.4, 0}, {1e300, 1e300}, {4503599627370497.0, 4503599627370497.0}};
    for (const auto& [值, 结果] : 表) EXPECT_EQ(数值格式::取整(值), 结果) << 值;
    // Bit for bit what the floor, the distance to it and a look at its parity give, signed zeros too.
    const auto 参考 = [](double v) {
        if (!std::isfinite(v)) return v;
        const double 下 = std::floor(v), 差 = v - 下;
        if (差 < 0.5) return 下;
        if (差 > 0.5) return 下 + 1;
        return std::fmod(下, 2.0) == 0 ? 下 : 下 + 1;
    };
    std::mt19937_64 随机(77);
    std::vector<double> 值 = {0.0, -0.0, -0.5, 0.5, -1e-300, 4503599627370495.5, -4503599627370495.5,
                              std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 20000; ++i) {
        值.push_back(std::ldexp(static_cast<double>(随机() % 4096) - 2048, -static_cast<int>(随机() % 12)));
        值.push_back(std::pow(10.0, std::uniform_real_distribution<double>(-3, 17)(随机)) * (i % 2 ? 1 : -1));
    }
    for (double v : 值) {
        const double 得 = 数值格式::取整(v), 要 = 参考(v);
        ASSERT_EQ(std::memcmp(&得, &要, sizeof 得) == 0 || (std::isnan(得) && std::isnan(要)), true) << v;
    }
}

TEST(数值格式, 四舍五入按放大后的双精度值取偶) {
    EXPECT_EQ(数值格式::四舍五入(0.125, 2), 0.12);  // 12.5 goes to the even 12
    EXPECT_EQ(数值格式::四舍五入(2.345, 2), 2.35);  // 2.345 * 100 is a little above 234.5
    EXPECT_EQ(数值格式::四舍五入(1.23455, 4), 1.2346);
    EXPECT_EQ(数值格式::四舍五入(2.5, 0), 2);
    EXPECT_EQ(数值格式::四舍五入(-0.125, 2), -0.12);
}

TEST(数值格式, 限制小数位经由定点文本) {
    // The comparison is exact: the result must be the very double that the literal 2.35 stands
    // for.
    EXPECT_EQ(数值格式::限制小数位(2.345, 2), 2.35);
    EXPECT_EQ(数值格式::限制小数位(0.125, 2), 0.13);  // away from zero, unlike 四舍五入
    EXPECT_EQ(数值格式::限制小数位(1.005, 2), 1.01);
    EXPECT_EQ(数值格式::限制小数位(0.12345, 4), 0.1235);
}

TEST(数值格式, 解析) {
    EXPECT_EQ(数值格式::解析("1.5E+20"), 1.5e20);
    EXPECT_EQ(数值格式::解析(" 12 "), 12);
    EXPECT_EQ(数值格式::解析("+3"), 3);
    EXPECT_EQ(数值格式::解析("-0.5"), -0.5);
    EXPECT_EQ(数值格式::解析(".5"), 0.5);
    EXPECT_EQ(数值格式::解析("1.23456789012346E+18"), 1.23456789012346e18);
    // A well-formed number out of range is not an error: too large gives infinity, too small gives
    // zero.
    EXPECT_EQ(数值格式::解析("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(数值格式::解析("1e-400"), 0.0);
    for (const char* 坏 : {"", "abc", "1.2.3", "1,5", "--1", "1e", "0x10"}) EXPECT_FALSE(数值格式::解析(坏)) << 坏;
    EXPECT_EQ(数值格式::解析整数("-15"), -15);
    // One above the largest 32-bit integer is refused, neither wrapped nor clamped.
    EXPECT_FALSE(数值格式::解析整数("2147483648"));
    EXPECT_FALSE(数值格式::解析整数("1.0"));
}

}  // namespace

// Both notations over the general form's edge values: the game's own form is the general form exactly;
// the grouped form rounds to five significant digits (halves away from zero), carrying into the next unit.
TEST(数值格式, 显示形式的两种记数法) {
    struct 行 {
        double 值;
        const char* 原样;
        const char* 分组;
    };
    const double 无穷 = std::numeric_limits<double>::infinity();
    const 行 表[] = {
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {2.5, "2.5", "2.5"},
        {-1234.5, "-1234.5", "-1234.5"},
        {9999, "9999", "9999"},
        {9999.99, "9999.99", "9999.99"},
        {10000, "10000", "1万"},
        {12345, "12345", "1.2345万"},
        {123456, "123456", "12.346万"},
        {-123456, "-123456", "-12.346万"},
        {99999.5, "99999.5", "10万"},
        {99999999, "99999999", "1亿"},
        {100000000, "100000000", "1亿"},
        {123456789, "123456789", "1.2346亿"},
        {999999999999, "999999999999", "1万亿"},
        {1e12, "1000000000000", "1万亿"},
        {1.38859793379949E+15, "1.38859793379949E+15", "1388.6万亿"},
        {1e15, "1E+15", "1000万亿"},
        {9999.94e12, "9.99994E+15", "9999.9万亿"},
        {9999.95e12, "9.99995E+15", "1E+16"},
        {123456789012342000.0, "1.23456789012342E+17", "1.2346E+17"},
        {-1.5e20, "-1.5E+20", "-1.5E+20"},
        {无穷, "Infinity", "Infinity"},
        {-无穷, "-Infinity", "-Infinity"},
        {std::nan(""), "NaN", "NaN"},
    };
    for (const 行& r : 表) {
        数值格式::设记数法(数值格式::记数法::原样);
        EXPECT_EQ(数值格式::显示(r.值), r.原样) << r.原样;
        EXPECT_EQ(数值格式::显示(r.值), 数值格式::通用(r.值));
        数值格式::设记数法(数值格式::记数法::万亿);
        EXPECT_EQ(数值格式::显示(r.值), r.分组) << r.原样;
        EXPECT_EQ(数值格式::万亿分组(r.值), r.分组);
    }
    // Whole counts and the game's fixed formats follow the same choice; files never see it.
    EXPECT_EQ(数值格式::显示(std::int32_t{987654}), "98.765万");
    EXPECT_EQ(数值格式::显示(std::int64_t{-3000000000}), "-30亿");
    EXPECT_EQ(数值格式::显示(123456789012342000.0, "f0"), "1.2346E+17");
    EXPECT_EQ(数值格式::显示(9999.6, "f0"), "10000") << "below 10^4 the format of the game holds";
    EXPECT_EQ(数值格式::存档(123456.0), "123456.0");
    数值格式::设记数法(数值格式::记数法::原样);
    EXPECT_EQ(数值格式::显示(123456789012342000.0, "f0"), "123456789012342000");
    EXPECT_EQ(数值格式::显示(std::int32_t{987654}), "987654");
}
