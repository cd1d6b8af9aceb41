// UTF-8 and UTF-16 for every text of the engine and the game, with one rule for malformed input: a
// code point is well formed only in its shortest form, outside the surrogates and at most U+10FFFF;
// anything else is read one byte at a time, each such byte standing for U+FFFD.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Decodes the code point at `p` (before `end`) into `cp`; returns its length in bytes, or 0 when the
/// bytes there are not well-formed UTF-8.
int decode(const unsigned char* p, const unsigned char* end, char32_t& cp);

/// The code point at `s[i]`, moving `i` past it; a malformed byte gives U+FFFD and moves `i` by one.
char32_t next(std::string_view s, std::size_t& i);

/// Appends the UTF-8 form of `cp` (at most U+10FFFF, not a surrogate) to `out`.
template <class Out>
void append(Out& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

/// Index of the first byte that is not part of well-formed UTF-8, or npos.
std::size_t firstInvalid(std::string_view s);

/// UTF-16 of `s`; malformed bytes become U+FFFD each.
std::u16string toUtf16(std::string_view s);
/// UTF-8 of `s`; nullopt when it holds a surrogate that is not part of a pair.
std::optional<std::string> toUtf8(std::u16string_view s);

/// `bytes` (from outside: a network reply) as valid UTF-8, every malformed byte replaced by U+FFFD.
std::string decodeLossy(std::string_view bytes);

/// `text` (a path, a URL, anything from outside) as it may be quoted in a one-line message: the
/// backslash and every control character (C0, DEL, C1) written as an escape (`\\`, `\0`, `\n`, `\r`,
/// `\t`, else `\xHH`, or `\u0085` for a C1 control), and every malformed byte as `\xHH`; other characters
/// stay as they are.
std::string oneLine(std::string_view text);

/// The last code point of valid UTF-8 text; empty for empty text.
std::string_view lastCharacter(std::string_view text);

}  // namespace engine::utf8
