// The acceptance test of the time endpoint's answer, as a pure function (no engine, no state).
//
// An answer is accepted only when its first `{"t":"` starts at character 75 (0-based, counted in UTF-16
// units, as the text is held on the device) and the characters from 81 up to the first `"}}` are the
// decimal digits of the milliseconds since 1970-01-01 00:00:00 UTC. Anything else is refused: another
// position, no `"}}` after the digits, an empty or non-digit number, bytes that are not UTF-8, or an
// instant past the year 9999 that no save could hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace 时间回复 {

inline constexpr std::size_t 对象位置 = 75;  ///< UTF-16 index where `{"t":"` must start
inline constexpr std::size_t 数字位置 = 81;  ///< UTF-16 index of the first digit
/// 9999-12-30 23:59:59.999 UTC: the latest instant accepted, so that any time zone stays in year 9999.
inline constexpr std::int64_t 最大毫秒 = 253'402'214'399'999;

/// The milliseconds the answer carries, or nullopt when it is refused.
std::optional<std::int64_t> 毫秒(std::string_view 回复);

}  // namespace 时间回复
