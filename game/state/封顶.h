// Arithmetic on stocks, prices and counters that an edited save or a very long game can push past what
// the types hold. Everything here is computed wide and held at the type's limit instead of wrapping
// (undefined for signed int) or becoming infinite or NaN (a non-finite gold would be lost on the next
// save). A price that cannot be represented is held at INT64_MAX, which no stock ever reaches, so it is
// never affordable.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace 封顶 {

/// The largest finite double: where gold and chaos qi stop.
inline constexpr double 最大金额 = std::numeric_limits<double>::max();

/// `x` held to int's range.
constexpr int 整数(std::int64_t x) {
    if (x > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (x < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

/// `x` cut toward zero and held to int's range; NaN gives 0.
inline int 整数(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

/// A price from a double: cut toward zero, at least 0; NaN and values past 2^63 give INT64_MAX.
inline std::int64_t 价格(double x) {
    if (std::isnan(x) || x >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (x <= 0) return 0;
    return static_cast<std::int64_t>(x);
}

/// a × b held to int64's range (a price from a level and a unit price).
constexpr std::int64_t 乘(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return r;
}

/// 存量 += 增量, held to int's range.
constexpr void 加(int& 存量, std::int64_t 增量) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(static_cast<std::int64_t>(存量), 增量, &r))
        r = 增量 < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    存量 = 整数(r);
}

/// `x` held to the finite doubles: ±infinity gives ±最大金额, NaN gives `否则`.
inline double 有限(double x, double 否则 = 0) {
    if (std::isnan(x)) return 否则;
    if (x > 最大金额) return 最大金额;
    if (x < -最大金额) return -最大金额;
    return x;
}

/// 存量 += 增量, held to the finite doubles; a NaN sum leaves the stock as it was.
inline void 加(double& 存量, double 增量) { 存量 = 有限(存量 + 增量, 存量); }

}  // namespace 封顶
