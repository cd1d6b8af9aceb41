#include "engine/core/Utf8.h"

namespace engine::utf8 {

// The caller must ensure p < end, since the first byte is read unchecked. E2 82 AC gives 0x2000 |
// 0x80 | 0x2C = U+20AC.
int decode(const unsigned char* p, const unsigned char* end, char32_t& cp) {
    const unsigned char b = p[0];
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    auto more = [&](int i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    // Leads C0 and C1 are left out because they could only spell values below 0x80, which one byte
    // already covers.
    if (b >= 0xC2 && b <= 0xDF) {
        if (!more(1)) return 0;
        cp = (char32_t(b & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (!more(1) || !more(2)) return 0;
        cp = (char32_t(b & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!more(1) || !more(2) || !more(3)) return 0;
        cp = (char32_t(b & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
        // The lead range alone still admits F0 80 80 80 (too long a form) and F4 90 80 80
        // (0x110000).
        if (cp < 0x10000 || cp > 0x10FFFF) return 0;
        return 4;
    }
    return 0;
}

char32_t next(std::string_view s, std::size_t& i) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    char32_t cp = 0;
    const int n = decode(p + i, p + s.size(), cp);
    if (n == 0) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(n);
    return cp;
}

std::size_t firstInvalid(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    for (const auto* q = p; q < end;) {
        char32_t cp;
        const int n = decode(q, end, cp);
        if (n == 0) return static_cast<std::size_t>(q - p);
        q += n;
    }
    return std::string_view::npos;
}

std::u16string toUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = next(s, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // For U+1F600 the offset is 0xF600: the upper bits 0x3D give D83D and the lower ten,
            // 0x200, give DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::optional<std::string> toUtf8(std::u16string_view s) {
    std::string out;
    // A single unit needs at most three bytes and a pair needs four, so this reservation always
    // suffices.
    out.reserve(s.size() * 3);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            append(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(s[i + 1]) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            return std::nullopt;
        } else {
            append(out, u);
        }
    }
    return out;
}

std::string decodeLossy(std::string_view bytes) {
    std::string out;
    // Only a starting size: each malformed byte grows to three in the output.
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) append(out, next(bytes, i));
    return out;
}

std::string oneLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        char32_t cp = 0;
        const int length = decode(p, end, cp);
        if (length == 0 || cp < 0x20 || cp == 0x7F) {
            const unsigned char byte = *p++;
            if (byte == '\0') out += "\\0";
            else if (byte == '\n') out += "\\n";
            else if (byte == '\r') out += "\\r";
            else if (byte == '\t') out += "\\t";
            else out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
            continue;
        }
        if (cp == '\\') out += "\\\\";
        else if (cp >= 0x80 && cp < 0xA0) out += {'\\', 'u', '0', '0', kHex[cp >> 4], kHex[cp & 0xF]};
        else out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length));
        p += length;
    }
    return out;
}

std::string_view lastCharacter(std::string_view text) {
    if (text.empty()) return {};
    // Continuation bytes are stepped over backwards to the lead byte, so "a" followed by E2 82 AC
    // yields the last three bytes.
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return text.substr(start);
}

}  // namespace engine::utf8
