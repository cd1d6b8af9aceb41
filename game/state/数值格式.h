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
//  - Shown form (values on screen where the general form is used): the general form, or, when the player
//    chose the grouped notation, large values in 万 (10^4), 亿 (10^8) and 万亿 (10^12) units with five
//    significant digits ("1388.6万亿"); below 10^4 it is the general form, from 10^16 the exponent form
//    with five significant digits ("1.2346E+17"). Files, logs and reports always use the general form.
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

/// How the screens show values: the game's own general form, or large values grouped in 万 / 亿 / 万亿.
enum class 记数法 { 原样, 万亿 };
/// The notation of the shown form (原样 until the player's setting is applied).
记数法 当前记数法();
void 设记数法(记数法 方式);
/// A value as the screens show it: 通用 under 原样, 万亿分组 under 万亿.
std::string 显示(double 数值);
std::string 显示(std::int32_t 数值);
std::string 显示(std::int64_t 数值);
/// A value the screens show in a format of the game (格式化): so under 原样; under 万亿 a value from
/// 10^4 up takes the grouped form instead.
std::string 显示(double 数值, std::string_view 格式);
/// The grouped form, whatever the setting: |value| below 10^4 in the general form; up to 10^16 five
/// significant digits (halves away from zero, trailing zeros dropped) before 万, 亿 or 万亿, a value
/// that rounds up to the next unit taking it ("10万" for 99999.5); from 10^16 the exponent form with five
/// significant digits. Infinities and NaN as in the general form.
std::string 万亿分组(double 数值);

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
