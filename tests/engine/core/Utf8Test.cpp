#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace utf8 = engine::utf8;

// One rule for every malformed sequence: each byte that does not start a well-formed character stands
// for one U+FFFD, and decoding goes on at the next byte.
TEST(Utf8Test, MalformedBytesReadAsOneReplacementEach) {
    struct Row {
        const char* name;
        std::string bytes;
        std::u32string read;
    };
    const Row rows[] = {
        {"ascii and CJK", "a挂机", U"a挂机"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"lone continuation", "a\x80z", U"a\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut short", "\xE6\x8C", U"\uFFFD\uFFFD"},
        {"cut short before ascii", "\xE6\x8Cz", U"\uFFFD\uFFFDz"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::u32string read;
        for (std::size_t i = 0; i < row.bytes.size();) read += utf8::next(row.bytes, i);
        EXPECT_EQ(read, row.read);
        const bool valid = row.read.find(U'\uFFFD') == std::u32string::npos;
        EXPECT_EQ(utf8::firstInvalid(row.bytes) == std::string_view::npos, valid);
    }
    EXPECT_EQ(utf8::firstInvalid("ab\x80"), 2u);
}

TEST(Utf8Test, Utf16RoundTripAndLoneSurrogates) {
    const std::string text = "挂机 a \xF0\x9F\x98\x80";
    const std::u16string units = utf8::toUtf16(text);
    EXPECT_EQ(units, u"挂机 a \U0001F600");
    EXPECT_EQ(utf8::toUtf8(units), text);
    EXPECT_EQ(utf8::toUtf16("a\xFF"), u"a\uFFFD");
    EXPECT_EQ(utf8::toUtf8(u"a\xD800"), std::nullopt);
    EXPECT_EQ(utf8::toUtf8(std::u16string(1, char16_t(0xDC00))), std::nullopt);
}

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8, OutsideBytesDecodeWithOneReplacementPerMalformedByte) {
    struct Case {
        std::string bytes, text;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"公告1", "公告1"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // U+1F600 stays whole
        {"a\xFF" "b", "a" + R + "b"},                // a byte that never starts a sequence
        {"\x80\x80", R + R},                         // stray continuation bytes
        {"\xE5\x85", R + R},                         // truncated at the end
        {"\xE5\x85" "a", R + R + "a"},               // truncated before an ASCII byte, which survives
        {"\xC0\xAF", R + R},                         // overlong form
        {"\xED\xA0\x80", R + R + R},                // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},       // above U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(engine::utf8::decodeLossy(c.bytes), c.text) << c.bytes;
}

TEST(Utf8, LastCharacterIsAWholeCodePoint) {
    EXPECT_EQ(engine::utf8::lastCharacter(""), "");
    EXPECT_EQ(engine::utf8::lastCharacter("公告2"), "2");
    EXPECT_EQ(engine::utf8::lastCharacter("公告"), "告");
    EXPECT_EQ(engine::utf8::lastCharacter("a\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

// A quoted path or URL never breaks a message's line: controls, the backslash and malformed bytes are
// written as escapes, every other character (Chinese, emoji, spaces) as it is.
TEST(Utf8, OneLineEscapesWhatWouldBreakTheLine) {
    struct Case {
        std::string text, shown;
    };
    const std::vector<Case> cases = {
        {"/home/玩家/存档 1", "/home/玩家/存档 1"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {std::string("a\0b", 3), "a\\0b"},
        {"\x1b[31m\x7f", "\\x1b[31m\\x7f"},  // ESC of a terminal colour, DEL
        {"\xC2\x85", "\\u0085"},                // NEL, a C1 control some terminals break the line on
        {"x\xFF\xE5\x85", "x\\xff\\xe5\\x85"},   // malformed: never started, cut short
        {"C:\\n", "C:\\\\n"},                   // a backslash stays apart from the escapes
    };
    for (const Case& c : cases) EXPECT_EQ(engine::utf8::oneLine(c.text), c.shown) << c.text;
}

}  // namespace
