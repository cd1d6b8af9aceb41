#include "game/state/数值格式.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <system_error>

namespace 数值格式 {
namespace {

// A finite non-zero value as significant digits d1 d2 ... dn (no trailing zeros): d1.d2...dn × 10^指数.
struct 有效数字 {
    bool 负 = false;
    char 数字[32] = {};
    int 位数 = 0;
    int 指数 = 0;

    void 去尾零() {
        while (位数 > 1 && 数字[位数 - 1] == '0') --位数;
    }
    /// Adds one in the last kept digit, carrying (9.99 becomes 10.0, one more in the exponent).
    void 末位进一() {
        int i = 位数 - 1;
        while (i >= 0 && 数字[i] == '9') 数字[i--] = '0';
        if (i < 0) {
            数字[0] = '1';
            ++指数;
        } else {
            ++数字[i];
        }
    }
};

// Reads the output of to_chars(scientific) "d.ddde±XX" into digits and exponent.
void 拆分科学记数(const char* b, const char* e, 有效数字& r) {
    r.位数 = 0;
    const char* p = b;
    for (; p < e && *p != 'e'; ++p)
        if (*p != '.' && r.位数 < static_cast<int>(sizeof r.数字)) r.数字[r.位数++] = *p;
    r.指数 = 0;
    if (p + 1 < e) std::from_chars(p + 1 + (p[1] == '+'), e, r.指数);
}

有效数字 按精度(double a, int 位数) {
    有效数字 r;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 位数 - 1);
    拆分科学记数(buf, res.ptr, r);
    return r;
}

#if defined(__SIZEOF_INT128__)
// |a| in [1e-5, 1e15) rounded to 15 significant digits exactly with integers: the double is m / 2^s
// (m < 2^53, s > 0 here), so m × 10^k shifted right by s is a × 10^k cut to a whole number, and the
// bits shifted out say whether the dropped part is below, at or above one half. k is the power that
// leaves 15 digits before rounding (estimated from the binary exponent, corrected by one when the cut
// has 14 or 16). This is the save writer's common case; it spares the shortest-digits search and the
// text it would be read from.
bool 十五位整数(double a, std::uint64_t& 数, int& 指数) {
    __extension__ using u128 = unsigned __int128;
    static constexpr auto 十的幂表 = [] {
        std::array<u128, 22> t{};
        t[0] = 1;
        for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
        return t;
    }();
    constexpr std::uint64_t 下限 = 100000000000000ull;  // 10^14: the smallest 15-digit number
    // A normal double's bits: a = (2^52 + fraction) × 2^(biased exponent - 1075).
    const auto 位 = std::bit_cast<std::uint64_t>(a);
    const int 偏指数 = static_cast<int>(位 >> 52);
    const std::uint64_t m = (位 & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int 移位 = 1075 - 偏指数;  // a = m / 2^移位; 3 to 69 in this range
    if (移位 <= 0 || 移位 > 120) return false;
    // a lies in [2^(52-移位), 2^(53-移位)), so its decimal exponent is floor((52-移位) × log10 2) or one
    // more (1233 / 4096 is log10 2 closely enough for these exponents).
    int k = 14 - ((52 - 移位) * 1233 >> 12);
    for (int 试 = 0; 试 < 3; ++试) {
        if (k < 0 || k >= static_cast<int>(十的幂表.size())) return false;
        const u128 积 = static_cast<u128>(m) * 十的幂表[static_cast<std::size_t>(k)];
        auto n = static_cast<std::uint64_t>(积 >> 移位);  // the digits cut, not yet rounded
        if (n >= 下限 * 10) {
            --k;
        } else if (n < 下限) {
            ++k;
        } else {
            指数 = 14 - k;
            const u128 余 = 积 & ((static_cast<u128>(1) << 移位) - 1);
            if (余 >= (static_cast<u128>(1) << (移位 - 1))) ++n;  // halves away from zero (a is positive)
            if (n == 下限 * 10) {  // 999...9.5 and up carry into a new digit
                n = 下限;
                ++指数;
            }
            数 = n;
            return true;
        }
    }
    return false;
}

/// The 15 digits without their trailing zeros; returns how many were dropped.
int 去尾零(std::uint64_t& n) {
    int 零 = 0;
    if (n % 100000000 == 0) n /= 100000000, 零 += 8;
    if (n % 10000 == 0) n /= 10000, 零 += 4;
    if (n % 100 == 0) n /= 100, 零 += 2;
    if (n % 10 == 0) n /= 10, 零 += 1;
    return 零;
}

bool 十五位整数舍入(double a, 有效数字& r) {
    std::uint64_t n;
    if (!十五位整数(a, n, r.指数)) return false;
    去尾零(n);
    const char* e = std::to_chars(r.数字, r.数字 + sizeof r.数字, n).ptr;
    r.位数 = static_cast<int>(e - r.数字);
    return true;
}
#endif

// Rounds |数值| (finite, non-zero) to `位数` significant digits, to the nearest and exact halves away
// from zero. to_chars rounds exact halves to even; those (the value must be exactly a decimal of
// 位数+1 digits ending in 5) are found and rounded up here.
有效数字 取有效数字(double 数值, int 位数) {
    const double a = std::fabs(数值);
#if defined(__SIZEOF_INT128__)
    if (位数 == 15 && a >= 1e-5 && a < 1e15) {
        有效数字 r;
        r.负 = std::signbit(数值);
        if (十五位整数舍入(a, r)) return r;
    }
#endif
    if (位数 == 15 && a >= std::numeric_limits<double>::min()) {
        // (Normal doubles only: a subnormal's shortest digits can be far coarser than its value.)
        // The shortest digits that read back as the value are the answer when there are at most 15 of
        // them: the value lies within half a unit in the last place (about 1e-16 relative) of them, far
        // closer than the half step of a 15-digit grid. With 16 or 17 digits an exact half is possible
        // only for 16 digits ending in 5.
        有效数字 r;
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
        拆分科学记数(buf, res.ptr, r);
        r.负 = std::signbit(数值);
        if (r.位数 <= 位数) {
            r.去尾零();
            return r;
        }
        if (!(r.位数 == 16 && r.数字[15] == '5')) {
            // 16 or 17 digits: no 15-digit half-way point lies between them and the value (it would be
            // a closer or shorter representation), so rounding these digits at the sixteenth is
            // rounding the value.
            const bool 进位 = r.数字[位数] >= '5';
            r.位数 = 位数;
            if (进位) r.末位进一();
            r.去尾零();
            return r;
        }
    }
    有效数字 r = 按精度(a, 位数);
    r.负 = std::signbit(数值);
    // Look one digit further: a tie is a '5' there with nothing after it in the exact value.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 位数);
    有效数字 多一位;
    拆分科学记数(buf, res.ptr, 多一位);
    if (多一位.数字[位数] == '5') {
        double 回读 = 0;
        std::from_chars(buf, res.ptr, 回读);
        bool 恰好一半 = false;
        if (回读 == a) {
            // The decimal reads back as the value; confirm that it is the exact value (a double has at
            // most 767 significant digits).
            char 长[900];
            const auto 长res = std::to_chars(长, 长 + sizeof 长, a, std::chars_format::scientific, 800);
            const char* p = 长;
            int 数到 = 0;
            恰好一半 = true;
            for (; p < 长res.ptr && *p != 'e'; ++p) {
                if (*p == '.') continue;
                if (数到++ > 位数 && *p != '0') {
                    恰好一半 = false;
                    break;
                }
            }
        }
        if (恰好一半) {
            // Round the first 位数 digits of 多一位 up.
            r = 多一位;
            r.负 = std::signbit(数值);
            r.位数 = 位数;
            r.末位进一();
        }
    }
    r.去尾零();
    return r;
}

const char* 非有限(double 数值) {
    if (std::isnan(数值)) return "NaN";
    return 数值 < 0 ? "-Infinity" : "Infinity";
}

char* 写入(char* o, const char* s) {
    while (*s) *o++ = *s++;
    return o;
}

// The general form into o (room for 40 chars); returns the end.
char* 写通用(char* o, double 数值, int 位数) {
    if (!std::isfinite(数值)) return 写入(o, 非有限(数值));
    if (数值 == 0) {
        *o++ = '0';
        return o;
    }
    const 有效数字 v = 取有效数字(数值, 位数);
    if (v.负) *o++ = '-';
    const int n = v.位数;
    if (v.指数 >= 位数 || v.指数 <= -5) {
        *o++ = v.数字[0];
        if (n > 1) {
            *o++ = '.';
            for (int i = 1; i < n; ++i) *o++ = v.数字[i];
        }
        *o++ = 'E';
        *o++ = v.指数 < 0 ? '-' : '+';
        const int e = std::abs(v.指数);
        if (e < 10) *o++ = '0';
        o = std::to_chars(o, o + 8, e).ptr;
    } else if (v.指数 >= 0) {
        const int 整数位 = v.指数 + 1;
        for (int i = 0; i < 整数位; ++i) *o++ = i < n ? v.数字[i] : '0';
        if (n > 整数位) {
            *o++ = '.';
            for (int i = 整数位; i < n; ++i) *o++ = v.数字[i];
        }
    } else {
        *o++ = '0';
        *o++ = '.';
        for (int i = 0; i < -v.指数 - 1; ++i) *o++ = '0';
        for (int i = 0; i < n; ++i) *o++ = v.数字[i];
    }
    return o;
}

std::string 通用形式(double 数值, int 位数) {
    char buf[48];
    return std::string(buf, 写通用(buf, 数值, 位数));
}

constexpr double 十的幂[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double 十的次方(int n) {
    if (n >= 0 && n <= 22) return 十的幂[n];
    return std::pow(10.0, n);
}

}  // namespace

std::string 通用(double 数值) { return 通用形式(数值, 15); }
std::string 通用(float 数值) { return 通用形式(static_cast<double>(数值), 7); }
std::string 通用(std::int32_t 数值) { return std::to_string(数值); }
std::string 通用(std::int64_t 数值) { return std::to_string(数值); }

namespace {
记数法 记数法_ = 记数法::原样;
}  // namespace

记数法 当前记数法() { return 记数法_; }
void 设记数法(记数法 方式) { 记数法_ = 方式; }

std::string 显示(double 数值) { return 记数法_ == 记数法::万亿 ? 万亿分组(数值) : 通用(数值); }
std::string 显示(std::int32_t 数值) { return 记数法_ == 记数法::万亿 ? 万亿分组(数值) : 通用(数值); }
std::string 显示(std::int64_t 数值) {
    return 记数法_ == 记数法::万亿 ? 万亿分组(static_cast<double>(数值)) : 通用(数值);
}
std::string 显示(double 数值, std::string_view 格式) {
    if (记数法_ == 记数法::万亿 && std::isfinite(数值) && std::fabs(数值) >= 1e4) return 万亿分组(数值);
    return 格式化(数值, 格式);
}

std::string 万亿分组(double 数值) {
    constexpr int 位数 = 5;
    if (!std::isfinite(数值) || std::fabs(数值) < 1e4) return 通用(数值);
    char buf[48];
    char* o = buf;
    const 有效数字 v = 取有效数字(数值, 位数);
    if (v.指数 >= 16) return std::string(buf, 写通用(buf, 数值, 位数));
    const int 单位 = v.指数 >= 12 ? 12 : v.指数 >= 8 ? 8 : 4;
    const int 整数位 = v.指数 - 单位 + 1;
    if (v.负) *o++ = '-';
    for (int i = 0; i < 整数位; ++i) *o++ = i < v.位数 ? v.数字[i] : '0';
    if (v.位数 > 整数位) {
        *o++ = '.';
        for (int i = 整数位; i < v.位数; ++i) *o++ = v.数字[i];
    }
    return std::string(buf, o) + (单位 == 12 ? "万亿" : 单位 == 8 ? "亿" : "万");
}

char* 写存档(char* 缓冲, double 数值) {
    // Whole numbers below 1e15 (gold, hit points, attack) are plain digits and ".0".
    if (数值 == std::trunc(数值) && std::fabs(数值) < 1e15) {
        char* o = std::to_chars(缓冲, 缓冲 + 24, static_cast<long long>(数值)).ptr;
        *o++ = '.';
        *o++ = '0';
        return o;
    }
#if defined(__SIZEOF_INT128__)
    // The common rest, fractions between 1e-4 and 1e15, straight from the rounded digits (what 写通用
    // writes for them, without the general search).
    if (const double a = std::fabs(数值); a >= 1e-4 && a < 1e15) {
        std::uint64_t n;
        int 指数;
        if (十五位整数(a, n, 指数) && 指数 < 15 && 指数 > -5) {
            去尾零(n);
            char 数[24];
            const int 位数 = static_cast<int>(std::to_chars(数, 数 + sizeof 数, n).ptr - 数);
            char* o = 缓冲;
            if (std::signbit(数值)) *o++ = '-';
            if (指数 >= 0) {
                const int 整数位 = 指数 + 1;
                for (int i = 0; i < 整数位; ++i) *o++ = i < 位数 ? 数[i] : '0';
                *o++ = '.';
                if (位数 > 整数位) {
                    for (int i = 整数位; i < 位数; ++i) *o++ = 数[i];
                } else {
                    *o++ = '0';
                }
            } else {
                *o++ = '0';
                *o++ = '.';
                for (int i = 0; i < -指数 - 1; ++i) *o++ = '0';
                for (int i = 0; i < 位数; ++i) *o++ = 数[i];
            }
            return o;
        }
    }
#endif
    char* const 起 = 缓冲;
    char* o = 写通用(缓冲, 数值, 15);
    if (std::isfinite(数值)) {
        bool 有点 = false;
        for (const char* p = 起; p < o; ++p) 有点 = 有点 || *p == '.' || *p == 'E';
        if (!有点) {
            *o++ = '.';
            *o++ = '0';
        }
    }
    return o;
}

std::string 存档(double 数值) {
    char buf[48];
    return std::string(buf, 写存档(buf, 数值));
}

std::string 存档(std::int32_t 数值) { return std::to_string(数值); }

std::string 定点(double 数值, int 小数位) {
    if (小数位 < 0) 小数位 = 0;
    if (!std::isfinite(数值)) return 非有限(数值);
    // Digits of the value rounded to 15 significant digits, placed against the decimal point.
    std::string 数字;  // integer part followed by exactly 小数位 decimals
    bool 负 = false;
    if (数值 != 0) {
        const 有效数字 v = 取有效数字(数值, 15);
        负 = v.负;
        // Position (count of digits up to and including the last kept decimal) relative to v.数字.
        const int 保留 = v.指数 + 1 + 小数位;
        std::string d(v.数字, static_cast<std::size_t>(v.位数));
        if (保留 <= 0) {
            // Everything is below the last decimal: only a first digit that lands right after it can
            // round up (0.005 -> 0.01 for two decimals).
            const bool 进位 = 保留 == 0 && d[0] >= '5';
            数字 = std::string(static_cast<std::size_t>(小数位), '0');
            数字.insert(数字.begin(), '0');
            if (进位) 数字.back() = '1';
        } else {
            const bool 进位 = static_cast<int>(d.size()) > 保留 && d[static_cast<std::size_t>(保留)] >= '5';
            if (static_cast<int>(d.size()) > 保留) d.resize(static_cast<std::size_t>(保留));
            d.append(static_cast<std::size_t>(保留 - static_cast<int>(d.size())), '0');
            if (进位) {
                int i = 保留 - 1;
                while (i >= 0 && d[static_cast<std::size_t>(i)] == '9') d[static_cast<std::size_t>(i--)] = '0';
                if (i < 0)
                    d.insert(d.begin(), '1');
                else
                    ++d[static_cast<std::size_t>(i)];
            }
            // Make sure there is at least one integer digit.
            const int 整数位 = static_cast<int>(d.size()) - 小数位;
            if (整数位 <= 0) d.insert(0, static_cast<std::size_t>(1 - 整数位), '0');
            数字 = d;
        }
    } else {
        数字 = std::string(static_cast<std::size_t>(小数位) + 1, '0');
    }
    // A value that rounds to zero is written without a sign.
    if (数字.find_first_not_of('0') == std::string::npos) 负 = false;
    std::string s = 负 ? "-" : "";
    const std::size_t 整数位 = 数字.size() - static_cast<std::size_t>(小数位);
    s.append(数字, 0, 整数位);
    if (小数位 > 0) {
        s += '.';
        s.append(数字, 整数位);
    }
    return s;
}

std::string 格式化(double 数值, std::string_view 格式) {
    if ((格式.size() >= 2 && (格式[0] == 'f' || 格式[0] == 'F'))) {
        int n = 0;
        auto [p, ec] = std::from_chars(格式.data() + 1, 格式.data() + 格式.size(), n);
        if (ec == std::errc{} && p == 格式.data() + 格式.size()) return 定点(数值, n);
        return 通用(数值);
    }
    if (格式 == "f" || 格式 == "F") return 定点(数值, 2);
    if (!格式.empty() && (格式[0] == '0' || 格式[0] == '#')) {
        const std::size_t 点 = 格式.find('.');
        const std::string_view 整数 = 格式.substr(0, 点);
        if (整数.find_first_not_of("#0") != std::string_view::npos) return 通用(数值);
        if (点 == std::string_view::npos) return 定点(数值, 0);
        const std::string_view 小数 = 格式.substr(点 + 1);
        if (小数.find_first_not_of('0') != std::string_view::npos) return 通用(数值);
        return 定点(数值, static_cast<int>(小数.size()));
    }
    return 通用(数值);
}

double 取整(double 数值) {
    // Below 2^52 adding 2^52 leaves no fraction, and the addition rounds to the nearest with halves to
    // even: the rounding asked for, without a library call. From 2^52 on every double is whole.
    constexpr double 二的五十二次方 = 4503599627370496.0;
    const double a = std::fabs(数值);
    if (!(a < 二的五十二次方)) return 数值;  // whole already, infinite or NaN
    const double r = (a + 二的五十二次方) - 二的五十二次方;
    if (r == 0) return 数值 == 0 ? 数值 : 0.0;  // -0.4 rounds to +0, -0 stays -0
    return 数值 < 0 ? -r : r;
}

double 四舍五入(double 数值, int 保留小数位) {
    const double 倍数 = 十的次方(保留小数位);
    return 取整(数值 * 倍数) / 倍数;
}

double 限制小数位(double 数值, int 小数位) {
    return 解析(定点(数值, 小数位)).value_or(数值);
}

std::optional<double> 解析(std::string_view 文本) {
    while (!文本.empty() && (文本.front() == ' ' || 文本.front() == '\t')) 文本.remove_prefix(1);
    while (!文本.empty() && (文本.back() == ' ' || 文本.back() == '\t')) 文本.remove_suffix(1);
    bool 负 = false;
    if (!文本.empty() && (文本.front() == '+' || 文本.front() == '-')) {
        负 = 文本.front() == '-';
        文本.remove_prefix(1);
    }
    if (文本.empty() || !(文本.front() == '.' || (文本.front() >= '0' && 文本.front() <= '9'))) return std::nullopt;
    double v = 0;
    auto [p, ec] = std::from_chars(文本.data(), 文本.data() + 文本.size(), v, std::chars_format::general);
    if (p != 文本.data() + 文本.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero (what the C library does too).
        const std::size_t e = 文本.find_first_of("eE");
        const bool 下溢 = e != std::string_view::npos
                              ? e + 1 < 文本.size() && 文本[e + 1] == '-'
                              : 文本.find_first_of("123456789") > 文本.find('.');
        v = 下溢 ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc{}) {
        return std::nullopt;
    }
    return 负 ? -v : v;
}

std::optional<std::int32_t> 解析整数(std::string_view 文本) {
    while (!文本.empty() && (文本.front() == ' ' || 文本.front() == '\t')) 文本.remove_prefix(1);
    while (!文本.empty() && (文本.back() == ' ' || 文本.back() == '\t')) 文本.remove_suffix(1);
    if (!文本.empty() && 文本.front() == '+') 文本.remove_prefix(1);
    std::int32_t v = 0;
    auto [p, ec] = std::from_chars(文本.data(), 文本.data() + 文本.size(), v);
    if (ec != std::errc{} || p != 文本.data() + 文本.size() || 文本.empty()) return std::nullopt;
    return v;
}

}  // namespace 数值格式
