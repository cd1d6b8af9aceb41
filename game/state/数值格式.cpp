#include "game/state/数值格式.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace 数值格式 {
namespace {

// A finite non-zero value as significant digits d1 d2 ... dn (no trailing zeros) times 10^(指数 - n + 1),
// i.e. d1.d2...dn × 10^指数.
struct 有效数字 {
    bool 负 = false;
    std::string 数字;  // at least one digit; "0" for zero
    int 指数 = 0;
};

// Splits the output of to_chars(scientific) "d.ddde±XX" into digits and exponent.
void 拆分科学记数(std::string_view s, std::string& 数字, int& 指数) {
    数字.clear();
    std::size_t i = 0;
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] != '.') 数字 += s[i];
    指数 = 0;
    std::from_chars(s.data() + i + 1 + (s[i + 1] == '+'), s.data() + s.size(), 指数);
}

// Rounds |数值| (finite, non-zero) to `位数` significant digits, to the nearest and exact halves away
// from zero. to_chars rounds exact halves to even, so those (rare: the value must be exactly a decimal
// with 位数+1 digits ending in 5) are found and rounded up here.
有效数字 取有效数字(double 数值, int 位数) {
    有效数字 r;
    r.负 = std::signbit(数值);
    const double a = std::fabs(数值);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 位数 - 1);
    拆分科学记数(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), r.数字, r.指数);

    // Look one digit further: a tie is a '5' there with nothing after it in the exact value.
    res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 位数);
    std::string 多一位;
    int 多一位指数 = 0;
    拆分科学记数(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), 多一位, 多一位指数);
    if (多一位.back() == '5') {
        double 回读 = 0;
        std::from_chars(buf, res.ptr, 回读);
        bool 恰好一半 = false;
        if (回读 == a) {
            // The decimal reads back as the value; confirm that it is the exact value (a double has at
            // most 767 significant digits).
            static thread_local char 长[900];
            auto 长res = std::to_chars(长, 长 + sizeof 长, a, std::chars_format::scientific, 800);
            std::string 全部;
            int 全部指数 = 0;
            拆分科学记数(std::string_view(长, static_cast<std::size_t>(长res.ptr - 长)), 全部, 全部指数);
            恰好一半 = 全部.find_first_not_of('0', static_cast<std::size_t>(位数) + 1) == std::string::npos;
        }
        if (恰好一半) {
            // Round the first 位数 digits of 多一位 up.
            std::string d = 多一位.substr(0, static_cast<std::size_t>(位数));
            int e = 多一位指数;
            int i = 位数 - 1;
            while (i >= 0 && d[static_cast<std::size_t>(i)] == '9') d[static_cast<std::size_t>(i--)] = '0';
            if (i < 0) {
                d.insert(d.begin(), '1');
                d.pop_back();
                ++e;
            } else {
                ++d[static_cast<std::size_t>(i)];
            }
            r.数字 = d;
            r.指数 = e;
        }
    }
    while (r.数字.size() > 1 && r.数字.back() == '0') r.数字.pop_back();
    return r;
}

std::string 非有限(double 数值) {
    if (std::isnan(数值)) return "NaN";
    return 数值 < 0 ? "-Infinity" : "Infinity";
}

std::string 通用形式(double 数值, int 位数) {
    if (!std::isfinite(数值)) return 非有限(数值);
    if (数值 == 0) return "0";
    const 有效数字 v = 取有效数字(数值, 位数);
    std::string s = v.负 ? "-" : "";
    const int n = static_cast<int>(v.数字.size());
    if (v.指数 >= 位数 || v.指数 <= -5) {
        s += v.数字[0];
        if (n > 1) {
            s += '.';
            s.append(v.数字, 1);
        }
        s += 'E';
        s += v.指数 < 0 ? '-' : '+';
        const int e = std::abs(v.指数);
        if (e < 10) s += '0';
        s += std::to_string(e);
    } else if (v.指数 >= 0) {
        const int 整数位 = v.指数 + 1;
        if (n <= 整数位) {
            s += v.数字;
            s.append(static_cast<std::size_t>(整数位 - n), '0');
        } else {
            s.append(v.数字, 0, static_cast<std::size_t>(整数位));
            s += '.';
            s.append(v.数字, static_cast<std::size_t>(整数位));
        }
    } else {
        s += "0.";
        s.append(static_cast<std::size_t>(-v.指数 - 1), '0');
        s += v.数字;
    }
    return s;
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

std::string 存档(double 数值) {
    std::string s = 通用(数值);
    if (s.find('.') == std::string::npos && s.find('E') == std::string::npos) s += ".0";
    return s;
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
        std::string d = v.数字;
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
    if (!std::isfinite(数值)) return 数值;
    const double 下 = std::floor(数值);
    const double 差 = 数值 - 下;  // exact for doubles
    if (差 < 0.5) return 下;
    if (差 > 0.5) return 下 + 1;
    return std::fmod(下, 2.0) == 0 ? 下 : 下 + 1;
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
