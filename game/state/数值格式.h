// Every number-to-text rule of the game in one place. All forms are culture-invariant ('.' as the
// decimal point, no group separators).
//
//  - General form (numbers shown without a format): doubles with at most 15 significant digits, floats
//    with 7; trailing zeros dropped; exponent form "1.5E+20" / "1E-05" (at least two exponent digits)
//    when the decimal exponent is at least the digit count or -5 and below.
//  - Save form: the general form with ".0" appended when it holds neither '.' nor 'E' (1000 -> "1000.0").
//  - Fixed forms ("f0", "F3", "0", "0.00", "#0.00", "0.0000"): first rounded to 15 significant digits,
//    then to the format's decimals with halves away from zero.
//  - Rounding to 15 (or 7) significant digits is to the nearest, exact halves away from zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace 数值格式 {

/// General form of a double: 15 significant digits.
std::string 通用(double 数值);
/// General form of a float: 7 significant digits.
std::string 通用(float 数值);
/// Plain decimal.
std::string 通用(std::int32_t 数值);
std::string 通用(std::int64_t 数值);

/// The form a double takes in the save file.
std::string 存档(double 数值);
/// The save form written at 缓冲 (room for 48 chars); returns the end of what was written.
char* 写存档(char* 缓冲, double 数值);
/// The form an int takes in the save file (plain decimal).
std::string 存档(std::int32_t 数值);

/// Fixed decimals: rounded to 15 significant digits, then to `小数位` decimals, halves away from zero.
std::string 定点(double 数值, int 小数位);
/// A format string of the game: "fN"/"FN", or a pattern of '#'/'0' with an optional '.' followed by N
/// '0's ("0", "0.00", "#0.00", "0.0000"). An empty format or "G" gives the general form. Any other
/// format falls back to the general form as well.
std::string 格式化(double 数值, std::string_view 格式);

/// The game's *Rounded*: nearest whole number, halves to the even neighbour; stays a double.
double 取整(double 数值);
/// `数值` × 10^`保留小数位`, rounded to whole with halves to even, divided by 10^`保留小数位`
/// (0.125 -> 0.12; 2.345 -> 2.35 because 2.345 × 100 is slightly above 234.5).
double 四舍五入(double 数值, int 保留小数位);
/// `数值` written with `小数位` fixed decimals and read back (how the game limits decimals).
double 限制小数位(double 数值, int 小数位);

/// Reads a decimal number (optional sign, digits, '.', exponent), surrounding blanks allowed.
std::optional<double> 解析(std::string_view 文本);
/// Reads a whole number in the range of int.
std::optional<std::int32_t> 解析整数(std::string_view 文本);

}  // namespace 数值格式
