// A calendar date and time of day with no time zone, counted in ticks of 100 ns from
// 0001-01-01 00:00:00 of the proleptic Gregorian calendar. The zero value is that first instant, which
// a new save uses as "never". The save file keeps whole seconds only ("MM/dd/yyyy HH:mm:ss").
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct 日期时间 {
    static constexpr std::int64_t 每秒刻数 = 10'000'000;
    static constexpr std::int64_t 每毫秒刻数 = 10'000;
    static constexpr std::int64_t 每天刻数 = 86'400 * 每秒刻数;

    std::int64_t 刻 = 0;  ///< ticks since 0001-01-01 00:00:00

    /// The instant of the given calendar fields; nullopt when a field is out of range.
    static std::optional<日期时间> 从日期(int 年, int 月, int 日, int 时 = 0, int 分 = 0, int 秒 = 0);
    /// 1970-01-01 00:00:00 plus the given milliseconds (no time zone is applied).
    static 日期时间 从Unix毫秒(std::int64_t 毫秒);
    /// The device's local wall-clock time at the given instant (milliseconds since 1970 UTC).
    static 日期时间 本地(std::int64_t Unix毫秒);
    /// The device clock now, as local wall-clock time: the form the save keeps its times in.
    static 日期时间 设备现在();

    int 年() const;
    int 月() const;
    int 日() const;
    int 时() const;
    int 分() const;
    int 秒() const;
    /// The same day at 00:00:00.
    日期时间 日期() const;
    /// This instant moved by the given milliseconds.
    日期时间 加毫秒(std::int64_t 毫秒) const;
    /// This instant with the fraction of a second dropped.
    日期时间 整秒() const;

    /// "MM/dd/yyyy HH:mm:ss", the form the save file uses; the zero value is "01/01/0001 00:00:00".
    std::string 文本() const;
    /// 文本() written at 缓冲 (room for 32 chars); returns the end of what was written.
    char* 写文本(char* 缓冲) const;
    /// Reads "M/d/yyyy H:m:s" (one or two digits for all but the year; the time may be left out) and
    /// "yyyy-MM-dd HH:mm:ss" / "yyyy-MM-ddTHH:mm:ss". nullopt for anything else or an impossible date.
    static std::optional<日期时间> 解析(std::string_view 文本);

    friend auto operator<=>(const 日期时间&, const 日期时间&) = default;
};
