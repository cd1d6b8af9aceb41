#include "engine/core/Utf8.h"

namespace engine::utf8 {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::string decodeLossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            out.push_back(static_cast<char>(b0));
            ++i;
            continue;
        }
        // The length and the allowed range of the second byte, which rules out overlong forms,
        // surrogates and values above U+10FFFF (Unicode's table of well-formed sequences).
        std::size_t length = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        }
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        std::size_t n = 1;
        while (n < length && i + n < bytes.size()) {
            auto b = static_cast<unsigned char>(bytes[i + n]);
            bool ok = n == 1 ? b >= lo && b <= hi : continuation(b);
            if (!ok) break;
            ++n;
        }
        if (n == length)
            out.append(bytes.substr(i, n));
        else
            out += kReplacement;  // the well-formed prefix is one subpart; decoding resumes after it
        i += n;
    }
    return out;
}

std::string_view lastCharacter(std::string_view text) {
    if (text.empty()) return {};
    std::size_t start = text.size() - 1;
    while (start > 0 && continuation(static_cast<unsigned char>(text[start]))) --start;
    return text.substr(start);
}

}  // namespace engine::utf8
