// The save's scramble (step 3 of the file form): every UTF-16 code unit XORed with a unit of the key.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Utf8.h"
#include "game/state/存档文本.h"

namespace 存档文本 {

std::u16string 加密(std::u16string_view 文本, std::u16string_view 键) {
    std::u16string o(文本);
    if (键.empty()) return o;
    for (std::size_t i = 0; i < o.size(); ++i) o[i] = static_cast<char16_t>(o[i] ^ 键[i % 键.size()]);
    return o;
}

std::optional<std::string> 加密(std::string_view 文本, const 秘钥& k) {
    bool 低位 = true;
    for (char16_t c : k) 低位 = 低位 && c < 0x80;
    if (!低位) {
        // A key with high units may turn characters into surrogates: go through UTF-16 and check.
        if (engine::utf8::firstInvalid(文本) != std::string_view::npos) return std::nullopt;
        return engine::utf8::toUtf8(加密(std::u16string_view(engine::utf8::toUtf16(文本)), std::u16string_view(k.data(), k.size())));
    }
    std::string o(文本);
    std::size_t 位 = 0;
    if (!原处加密(o.data(), o.size(), k, 位)) return std::nullopt;
    return o;
}

bool 原处加密(char* 文本, std::size_t 长, const 秘钥& k, std::size_t& 位) {
    // Units below 0x80 change only the low seven bits of a code unit, so every character keeps its
    // UTF-8 length and no unit becomes a surrogate (nor an overlong form): the bytes are rewritten in
    // place. The low seven bits of a character in the basic plane are the last byte's six bits and
    // the lowest bit of the byte before it.
    auto* p = reinterpret_cast<unsigned char*>(文本);
    auto* const end = p + 长;
    // Eight ASCII bytes at a time: the key bytes for positions 位 .. 位+7, as one word each.
    std::array<std::uint64_t, 7> 模式{};
    for (std::size_t j = 0; j < 7; ++j) {
        unsigned char 字节[8];
        for (std::size_t t = 0; t < 8; ++t) 字节[t] = static_cast<unsigned char>(k[(j + t) % 7]);
        std::memcpy(&模式[j], 字节, 8);
    }
    // A three-byte character's last two bytes change by these, as one 16-bit word (in memory order).
    std::array<std::uint16_t, 7> 尾两字节{};
    for (std::size_t j = 0; j < 7; ++j) {
        const unsigned char 字节[2] = {static_cast<unsigned char>(k[j] >> 6), static_cast<unsigned char>(k[j] & 0x3F)};
        std::memcpy(&尾两字节[j], 字节, 2);
    }
    constexpr std::uint16_t 续字节掩码 = 0xC0C0, 续字节 = 0x8080;  // both bytes 10xxxxxx, in either order
    while (p < end) {
        const unsigned b = *p;
        const std::ptrdiff_t 余 = end - p;
        // Characters of three bytes (all of Chinese) first: they are most of a save's bytes. E0 and ED
        // have narrower second bytes (no overlong forms, no surrogates); the change keeps them apart.
        if (b >= 0xE1 && b <= 0xEF && b != 0xED && 余 >= 3) {
            std::uint16_t 后;
            std::memcpy(&后, p + 1, 2);
            if ((后 & 续字节掩码) == 续字节) {
                后 ^= 尾两字节[位];
                std::memcpy(p + 1, &后, 2);
                p += 3;
                if (++位 == 7) 位 = 0;
                continue;
            }
        }
        const unsigned c = k[位];
        if (b >= 0xE0 && b <= 0xEF && 余 >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80 &&
            !(b == 0xE0 && p[1] < 0xA0) && !(b == 0xED && p[1] >= 0xA0)) {
            p[1] = static_cast<unsigned char>(p[1] ^ (c >> 6));
            p[2] = static_cast<unsigned char>(p[2] ^ (c & 0x3F));
            p += 3;
            if (++位 == 7) 位 = 0;
            continue;
        }
        if (b < 0x80) {
            // The ASCII bytes in a row, up to eight at a time.
            if (余 >= 8) {
                std::uint64_t w;
                std::memcpy(&w, p, 8);
                const std::uint64_t 高位 = w & 0x8080808080808080ull;
                if (高位 == 0) {
                    w ^= 模式[位];
                    std::memcpy(p, &w, 8);
                    p += 8;
                    位 = 位 == 6 ? 0 : 位 + 1;  // (位 + 8) mod 7
                    continue;
                }
                if constexpr (std::endian::native == std::endian::little) {
                    // The first n bytes (1 to 7, up to the first that is not ASCII) in one go.
                    const int n = std::countr_zero(高位) / 8;
                    w ^= 模式[位] & ((std::uint64_t{1} << (8 * n)) - 1);
                    std::memcpy(p, &w, 8);
                    p += n;
                    位 = (位 + static_cast<std::size_t>(n)) % 7;
                    continue;
                }
            }
            *p++ = static_cast<unsigned char>(b ^ c);
            if (++位 == 7) 位 = 0;
            continue;
        }
        if (++位 == 7) 位 = 0;
        if (b >= 0xC2 && b <= 0xDF && 余 >= 2 && (p[1] & 0xC0) == 0x80) {
            p[0] = static_cast<unsigned char>(p[0] ^ (c >> 6));
            p[1] = static_cast<unsigned char>(p[1] ^ (c & 0x3F));
            p += 2;
            continue;
        }
        // Outside the basic plane: two code units, two key positions.
        char32_t cp;
        if (engine::utf8::decode(p, end, cp) != 4) return false;
        const unsigned c2 = k[位];
        if (++位 == 7) 位 = 0;
        const char16_t hi = static_cast<char16_t>((0xD800 + ((cp - 0x10000) >> 10)) ^ c);
        const char16_t lo = static_cast<char16_t>((0xDC00 + ((cp - 0x10000) & 0x3FF)) ^ c2);
        cp = 0x10000 + ((char32_t(hi) - 0xD800) << 10) + (char32_t(lo) - 0xDC00);
        p[0] = static_cast<unsigned char>(0xF0 | (cp >> 18));
        p[1] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
        p[2] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
        p[3] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        p += 4;
    }
    return true;
}

namespace {

// The whole-text scramble works on blocks of eight bytes. What each byte of a block is XORed with
// follows from which bytes of it and of the two after it are continuation bytes (10xxxxxx), and from
// the key's position at the block's start: a byte closing its character (the next byte starts a new
// one) takes the low seven bits of its unit's key unit when it is ASCII, the low six when it is a
// continuation byte; the byte before a character's last takes the seventh bit; a three-byte
// character's first byte stays. Every block's eight mask bytes, for the seven positions and the 1,024
// patterns of ten continuation bits, for the key of the last text scrambled on this thread.
constexpr std::size_t 模样数 = 1024;

const std::uint64_t* 整段掩码表(const 秘钥& k) {
    static thread_local std::optional<秘钥> 表的键;
    static thread_local std::vector<std::uint64_t> 表;
    if (表的键 == k) return 表.data();
    表.resize(7 * 模样数);
    for (std::size_t 位 = 0; 位 < 7; ++位)
        for (std::uint32_t m = 0; m < 模样数; ++m) {
            unsigned char 字节[8];
            std::size_t u = 位 + 6;  // bytes before the block's first lead byte belong to the unit before
            for (int j = 0; j < 8; ++j) {
                const bool 续 = (m >> j & 1) != 0;
                if (!续) ++u;
                const unsigned c = k[u % 7];
                if (!(m >> (j + 1) & 1)) {
                    字节[j] = static_cast<unsigned char>(续 ? c & 0x3F : c);
                } else if (!(m >> (j + 2) & 1)) {
                    字节[j] = static_cast<unsigned char>(c >> 6);
                } else {
                    字节[j] = 0;
                }
            }
            std::memcpy(&表[位 * 模样数 + m], 字节, 8);
        }
    表的键 = k;
    return 表.data();
}

// Bit j set when byte j of the sixteen at p is a continuation byte.
std::uint32_t 续字节位(const unsigned char* p) {
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(0xC0)))));
#else
    std::uint32_t m = 0;
    for (int j = 0; j < 16; ++j) m |= static_cast<std::uint32_t>((p[j] & 0xC0) == 0x80) << j;
    return m;
#endif
}

// The number of bytes of a block that start a character (eight less its continuation bytes).
constexpr auto 首字节数 = [] {
    std::array<std::uint8_t, 256> t{};
    for (std::size_t m = 0; m < t.size(); ++m) t[m] = static_cast<std::uint8_t>(8 - std::popcount(m));
    return t;
}();
// n mod 7 for the positions a block of sixteen can reach.
constexpr auto 模七 = [] {
    std::array<std::uint8_t, 32> t{};
    for (std::size_t n = 0; n < t.size(); ++n) t[n] = static_cast<std::uint8_t>(n % 7);
    return t;
}();

}  // namespace

void 整段加密(char* 文本, std::size_t 长, const 秘钥& k) {
    auto* const p = reinterpret_cast<unsigned char*>(文本);
    std::memset(p + 长, 0, 整段加密余量);  // past the end: ASCII, so the last character closes
    const std::uint64_t* const 表 = 整段掩码表(k);
    std::size_t 位 = 0;  // the key's position at the block's start
    std::uint32_t 本块 = 续字节位(p);
    for (std::size_t i = 0; i < 长; i += 16) {
        const std::uint32_t 下块 = 续字节位(p + i + 16);
        const std::uint32_t m = 本块 | 下块 << 16;
        const std::size_t 前数 = 首字节数[m & 0xFF], 后数 = 首字节数[m >> 8 & 0xFF];
        const std::uint64_t 前 = 表[位 * 模样数 + (m & (模样数 - 1))];
        const std::uint64_t 后 = 表[模七[位 + 前数] * 模样数 + (m >> 8 & (模样数 - 1))];
        位 = 模七[位 + 前数 + 后数];
        std::uint64_t a, b;
        std::memcpy(&a, p + i, 8);
        std::memcpy(&b, p + i + 8, 8);
        a ^= 前;
        b ^= 后;
        std::memcpy(p + i, &a, 8);
        std::memcpy(p + i + 8, &b, 8);
        本块 = 下块;
    }
}

}  // namespace 存档文本
