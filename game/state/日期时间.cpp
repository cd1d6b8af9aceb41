/*
 * Turns a tick count into calendar fields or save text and back. The getters and 写文本 derive the
 * day by integer division and run it through 日历 at each call, so the tick count is the only state.
 * Input goes the other way: 解析 checks only the shape of the text and leaves the ranges to 从日期,
 * which builds the ticks through 天数. Device time arrives as Unix milliseconds and is shifted by
 * the local offset before it becomes ticks.
 */
#include "game/state/日期时间.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/core/Application.h"

namespace {

// Days from 0001-01-01 to the given civil date (H. Hinnant's days_from_civil, moved to year 1).
std::int64_t 天数(int y, unsigned m, unsigned d) {
    // January and February count as months of the previous year, so a leap day is the last day of
    // its year and needs no special case.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 306;  // 0000-03-01 -> 0001-01-01
}

struct 年月日 {
    int 年;
    unsigned 月;
    unsigned 日;
};

// Inverse of 天数 (civil_from_days).
年月日 日历(std::int64_t z) {
    z += 306;  // shift epoch from 0001-01-01 to 0000-03-01
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 = 145999, which gives year 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = static_cast<int>(yoe + era * 400);
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

bool 闰年(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned 月天数(int y, unsigned m) {
    static constexpr unsigned 表[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table unchecked.
    return m == 2 && 闰年(y) ? 29 : 表[m - 1];
}

// Reads 1..最多 digits at p; advances p.
std::optional<int> 读数(std::string_view s, std::size_t& p, int 最多) {
    // Stopping at the digit limit keeps the value small and leaves extra digits for the next
    // check: "123/" read with limit 2 yields 12, then the '3' fails as a separator.
    const std::size_t 起 = p;
    int v = 0;
    while (p < s.size() && p - 起 < static_cast<std::size_t>(最多) && s[p] >= '0' && s[p] <= '9') {
        v = v * 10 + (s[p] - '0');
        ++p;
    }
    if (p == 起) return std::nullopt;
    return v;
}

// Moves p only on a match, so a caller can try another character at the same place.
bool 读符(std::string_view s, std::size_t& p, char c) {
    if (p < s.size() && s[p] == c) {
        ++p;
        return true;
    }
    return false;
}

}  // namespace

std::optional<日期时间> 日期时间::从日期(int 年, int 月, int 日, int 时, int 分, int 秒) {
    // The month is tested before 月天数 uses it; the short-circuit order matters.
    if (年 < 1 || 年 > 9999 || 月 < 1 || 月 > 12 || 日 < 1 ||
        static_cast<unsigned>(日) > 月天数(年, static_cast<unsigned>(月)) || 时 < 0 || 时 > 23 || 分 < 0 ||
        分 > 59 || 秒 < 0 || 秒 > 59)
        return std::nullopt;
    const std::int64_t 天 = 天数(年, static_cast<unsigned>(月), static_cast<unsigned>(日));
    // The LL factor makes the sum 64-bit before it is scaled to ticks.
    return 日期时间{天 * 每天刻数 + ((时 * 60LL + 分) * 60 + 秒) * 每秒刻数};
}

日期时间 日期时间::从Unix毫秒(std::int64_t 毫秒) {
    constexpr std::int64_t 纪元 = 719162LL * 每天刻数;  // 1970-01-01 in ticks
    return 日期时间{纪元 + 毫秒 * 每毫秒刻数};
}

日期时间 日期时间::本地(std::int64_t Unix毫秒) {
    return 从Unix毫秒(Unix毫秒 + engine::Application::utcOffsetSeconds(Unix毫秒) * 1000);
}

日期时间 日期时间::设备现在() { return 本地(engine::Application::nowUnixMillis()); }

int 日期时间::年() const { return 日历(刻 / 每天刻数).年; }
int 日期时间::月() const { return static_cast<int>(日历(刻 / 每天刻数).月); }
int 日期时间::日() const { return static_cast<int>(日历(刻 / 每天刻数).日); }
int 日期时间::时() const { return static_cast<int>(刻 % 每天刻数 / (3600 * 每秒刻数)); }
int 日期时间::分() const { return static_cast<int>(刻 % (3600 * 每秒刻数) / (60 * 每秒刻数)); }
int 日期时间::秒() const { return static_cast<int>(刻 % (60 * 每秒刻数) / 每秒刻数); }
日期时间 日期时间::日期() const { return 日期时间{刻 - 刻 % 每天刻数}; }
日期时间 日期时间::加毫秒(std::int64_t 毫秒) const { return 日期时间{刻 + 毫秒 * 每毫秒刻数}; }
日期时间 日期时间::整秒() const { return 日期时间{刻 - 刻 % 每秒刻数}; }

std::string 日期时间::文本() const {
    char buf[32];
    return std::string(buf, 写文本(buf));
}

char* 日期时间::写文本(char* 缓冲) const {
    const 年月日 d = 日历(刻 / 每天刻数);
    // The sign needs its own test: division truncates toward zero, so -1 tick would still land on
    // day 0 of year 1.
    if (刻 < 0 || d.年 < 1 || d.年 > 9999) {
        // Outside the calendar the save knows: the same fields, as wide as they come out.
        const int n = std::snprintf(缓冲, 32, "%02u/%02u/%04d %02d:%02d:%02d", d.月, d.日, d.年, 时(), 分(), 秒());
        // snprintf returns the length it wanted, so the cap keeps the end pointer inside the 32
        // chars.
        return 缓冲 + std::min(n, 31);
    }
    // The save writes three dates each time; fixed-width digits need no formatter.
    auto 两位 = [](char* o, unsigned v) {
        o[0] = static_cast<char>('0' + v / 10 % 10);
        o[1] = static_cast<char>('0' + v % 10);
    };
    const auto 年 = static_cast<unsigned>(d.年);
    两位(缓冲, d.月);
    缓冲[2] = '/';
    两位(缓冲 + 3, d.日);
    缓冲[5] = '/';
    两位(缓冲 + 6, 年 / 100);
    两位(缓冲 + 8, 年 % 100);
    缓冲[10] = ' ';
    两位(缓冲 + 11, static_cast<unsigned>(时()));
    缓冲[13] = ':';
    两位(缓冲 + 14, static_cast<unsigned>(分()));
    缓冲[16] = ':';
    两位(缓冲 + 17, static_cast<unsigned>(秒()));
    // No terminating zero is written here; callers must use the returned end.
    return 缓冲 + 19;
}

std::optional<日期时间> 日期时间::解析(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    std::size_t p = 0;
    std::optional<int> 年, 月, 日, 时 = 0, 分 = 0, 秒 = 0;
    const std::size_t 斜杠 = s.find('/');
    // A slash anywhere selects the month-first form; otherwise the year must come first with
    // exactly four digits.
    if (斜杠 != std::string_view::npos) {
        月 = 读数(s, p, 2);
        if (!月 || !读符(s, p, '/')) return std::nullopt;
        日 = 读数(s, p, 2);
        if (!日 || !读符(s, p, '/')) return std::nullopt;
        年 = 读数(s, p, 4);
        if (!年) return std::nullopt;
        if (p < s.size() && !读符(s, p, ' ')) return std::nullopt;
    } else {
        const std::size_t 年起 = p;
        年 = 读数(s, p, 4);
        if (!年 || p - 年起 != 4 || !读符(s, p, '-')) return std::nullopt;
        月 = 读数(s, p, 2);
        if (!月 || !读符(s, p, '-')) return std::nullopt;
        日 = 读数(s, p, 2);
        if (!日) return std::nullopt;
        if (p < s.size() && !读符(s, p, ' ') && !读符(s, p, 'T')) return std::nullopt;
    }
    if (p < s.size()) {
        时 = 读数(s, p, 2);
        if (!时 || !读符(s, p, ':')) return std::nullopt;
        分 = 读数(s, p, 2);
        if (!分 || !读符(s, p, ':')) return std::nullopt;
        秒 = 读数(s, p, 2);
        // Anything after the seconds, such as a fraction or zone suffix, refuses the whole text.
        if (!秒 || p != s.size()) return std::nullopt;
    }
    return 从日期(*年, *月, *日, *时, *分, *秒);
}
