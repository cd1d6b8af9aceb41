/*
 * Checks which time replies 时间回复::毫秒 accepts: the object must start at position 75, and its digits
 * come back as milliseconds. Replies are built from padding, the object and sometimes a tail, and
 * a refused one must give an empty result.
 */
#include "game/time/时间回复.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// 75 ASCII characters before the object.
const std::string 前75(75, 'a');

TEST(时间回复, 只认第75个字符起的对象和其后的数字) {
    struct Case {
        std::string 名, 回复;
        // Empty means refused, which differs from 0, a valid answer.
        std::optional<std::int64_t> 毫秒;
    };
    // 25 Chinese characters are 75 UTF-8 bytes but 25 UTF-16 units: the position counts units.
    std::string 汉字25;
    for (int i = 0; i < 25; ++i) 汉字25 += "时";
    std::string 四字节;  // U+1F600 is two UTF-16 units
    // 37 of these make 74 units, so the case using them adds one 'a' to reach 75, although that is
    // 149 bytes.
    for (int i = 0; i < 37; ++i) 四字节 += "\xF0\x9F\x98\x80";
    // Both replies with broken encoding have the object 75 bytes in, so a reader that counted each
    // bad byte as one character would wrongly accept them. The upper limit is exclusive:
    // 253402214399999 passes and the next millisecond does not.
    const Case cases[] = {
        {"the shape", 前75 + R"({"t":"1766570400000"}})", 1766570400000},
        {"one digit", 前75 + R"({"t":"0"}})", 0},
        {"text after the end is ignored", 前75 + R"({"t":"42"}}, "more":1})", 42},
        {"counted in UTF-16 units", std::string(50, 'a') + 汉字25 + R"({"t":"7"}})", 7},
        {"a four-byte character counts twice", 四字节 + "a" + R"({"t":"7"}})", 7},
        {"one character early", std::string(74, 'a') + R"({"t":"7"}})", std::nullopt},
        {"one character late", std::string(76, 'a') + R"({"t":"7"}})", std::nullopt},
        {"75 bytes of Chinese are not 75 characters", 汉字25 + R"({"t":"7"}})", std::nullopt},
        {"an earlier {\"t\":\" decides", std::string(10, 'a') + R"({"t":"1"}})" + std::string(56, 'a') + R"({"t":"7"}})",
         std::nullopt},
        {"no end", 前75 + R"({"t":"7")", std::nullopt},
        {"the end before the digits", R"("}})" + std::string(72, 'a') + R"({"t":"7"}})", std::nullopt},
        {"no digits", 前75 + R"({"t":""}})", std::nullopt},
        {"a sign", 前75 + R"({"t":"-7"}})", std::nullopt},
        {"a space", 前75 + R"({"t":" 7"}})", std::nullopt},
        {"a fraction", 前75 + R"({"t":"7.5"}})", std::nullopt},
        {"a number, not a string", 前75 + R"({"t":7}})", std::nullopt},
        {"past the year 9999", 前75 + R"({"t":"253402214400000"}})", std::nullopt},
        {"the last instant accepted", 前75 + R"({"t":"253402214399999"}})", 253402214399999},
        {"too many digits", 前75 + R"({"t":"99999999999999999999999"}})", std::nullopt},
        {"bytes that are not UTF-8", std::string(74, 'a') + "\xFF" + R"({"t":"7"}})", std::nullopt},
        {"a lone surrogate", std::string(72, 'a') + "\xED\xA0\x80" + R"({"t":"7"}})", std::nullopt},
        {"empty", "", std::nullopt},
    };
    // Compares optionals, so a refused reply matches only an empty expectation.
    for (const Case& c : cases) EXPECT_EQ(时间回复::毫秒(c.回复), c.毫秒) << c.名;
}

}  // namespace
