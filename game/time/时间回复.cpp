#include "game/time/时间回复.h"

namespace 时间回复 {

namespace {

bool 续字节(unsigned char c) { return (c & 0xC0) == 0x80; }

/// Length in bytes of the UTF-8 sequence at `i` (well-formed: no overlong forms, no surrogates, at most
/// U+10FFFF); 0 when the bytes there are not UTF-8.
std::size_t 序列长(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    const std::size_t left = s.size() - i;
    if (c >= 0xC2 && c <= 0xDF) return left >= 2 && 续字节(b(1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !续字节(b(1)) || !续字节(b(2))) return 0;
        if (c == 0xE0 && b(1) < 0xA0) return 0;   // overlong
        if (c == 0xED && b(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !续字节(b(1)) || !续字节(b(2)) || !续字节(b(3))) return 0;
        if (c == 0xF0 && b(1) < 0x90) return 0;   // overlong
        if (c == 0xF4 && b(1) >= 0x90) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

std::optional<std::int64_t> 毫秒(std::string_view 回复) {
    constexpr std::string_view 开头 = R"({"t":")";
    constexpr std::string_view 结尾 = R"("}})";

    // One walk: UTF-16 index of every byte position, checking the text is UTF-8 throughout.
    std::size_t 单元 = 0;
    std::optional<std::size_t> 开头单元, 开头字节, 结尾单元, 结尾字节;
    for (std::size_t i = 0; i < 回复.size();) {
        if (!开头字节 && 回复.compare(i, 开头.size(), 开头) == 0) 开头单元 = 单元, 开头字节 = i;
        if (!结尾字节 && 回复.compare(i, 结尾.size(), 结尾) == 0) 结尾单元 = 单元, 结尾字节 = i;
        const std::size_t n = 序列长(回复, i);
        if (n == 0) return std::nullopt;
        单元 += n == 4 ? 2 : 1;
        i += n;
    }
    if (!开头单元 || *开头单元 != 对象位置) return std::nullopt;
    if (!结尾单元 || *结尾单元 < 数字位置) return std::nullopt;

    // Index 81 is the byte just after `{"t":"`, and everything up to `"}}` must be ASCII digits.
    const std::string_view 数字 = 回复.substr(*开头字节 + 开头.size(), *结尾字节 - (*开头字节 + 开头.size()));
    if (数字.empty() || 数字.size() > 15) return std::nullopt;
    std::int64_t 值 = 0;
    for (char c : 数字) {
        if (c < '0' || c > '9') return std::nullopt;
        值 = 值 * 10 + (c - '0');
    }
    if (值 > 最大毫秒) return std::nullopt;
    return 值;
}

}  // namespace 时间回复
