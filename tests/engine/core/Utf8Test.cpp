#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8, IllFormedBytesBecomeOneReplacementPerMaximalSubpart) {
    struct Case {
        std::string bytes, text;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"公告1", "公告1"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},       // U+1F600 stays whole
        {"a\xFF" "b", "a" + R + "b"},                   // a byte that never starts a sequence
        {"\x80\x80", R + R},                            // stray continuation bytes, one each
        {"\xE5\x85", R},                                // truncated at the end: one for the whole prefix
        {"\xE5\x85" "a", R + "a"},                      // truncated before an ASCII byte, which survives
        {"\xC0\xAF", R + R},                            // overlong form: C0 is never valid
        {"\xE0\x80\xAF", R + R + R},                    // overlong three-byte form
        {"\xED\xA0\x80", R + R + R},                    // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},            // above U+10FFFF
        {"\xF0\x9F\x98", R},                            // four-byte sequence cut short
    };
    for (const Case& c : cases) EXPECT_EQ(engine::utf8::decodeLossy(c.bytes), c.text) << c.bytes;
}

TEST(Utf8, LastCharacterIsWholeCodePoint) {
    EXPECT_EQ(engine::utf8::lastCharacter(""), "");
    EXPECT_EQ(engine::utf8::lastCharacter("2"), "2");
    EXPECT_EQ(engine::utf8::lastCharacter("公告2"), "2");
    EXPECT_EQ(engine::utf8::lastCharacter("公告"), "告");
    EXPECT_EQ(engine::utf8::lastCharacter("a\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

}  // namespace
