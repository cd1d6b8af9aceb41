/*
 * Checks how text with colour tags is turned into spans, each with its text, colour and line
 * number, together with a count of lines. A table runs many inputs through the parser with one
 * base colour; what does not form a complete, valid tag pair has to come back as plain text.
 * Separate tests turn tags off and check the hex colour reader by itself.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::RichText;
using engine::TextSpan;

const Color kBase{0.25f, 0.5f, 0.75f, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

struct Case {
    std::string name;
    std::string text;
    std::vector<TextSpan> spans;
    int lines;
};

TEST(RichText, ParsesColourTagsAndLineBreaks) {
    // From the digits 00FF0180: 01 gives a blue of 1/255 and 80 gives an alpha of 128/255.
    const Color alpha{0, 1, 1.0f / 255, 128.0f / 255};
    const std::vector<Case> cases = {
        {"plain", "abc", {{"abc", kBase, 0}}, 1},
        {"empty", "", {}, 1},
        {"one tag", "x<color=#FF0000>red</color>y", {{"x", kBase, 0}, {"red", kRed, 0}, {"y", kBase, 0}}, 1},
        {"lower-case digits", "<color=#ff0000>r</color>", {{"r", kRed, 0}}, 1},
        {"alpha", "<color=#00FF0180>+5</color>", {{"+5", alpha, 0}}, 1},
        {"nested",
         "a<color=#FF0000>b<color=#00FF00>c</color>d</color>e",
         {{"a", kBase, 0}, {"b", kRed, 0}, {"c", kGreen, 0}, {"d", kRed, 0}, {"e", kBase, 0}},
         1},
        {"same colour merges", "<color=#FF0000>a</color><color=#FF0000>b</color>", {{"ab", kRed, 0}}, 1},
        {"line break", "a\nb", {{"a", kBase, 0}, {"b", kBase, 1}}, 2},
        {"empty line kept", "a\n\nb", {{"a", kBase, 0}, {"b", kBase, 2}}, 3},
        {"trailing break", "a\n", {{"a", kBase, 0}}, 2},
        {"carriage return", "a\r\nb", {{"a", kBase, 0}, {"b", kBase, 1}}, 2},
        {"colour across lines", "<color=#FF0000>a\nb</color>c", {{"a", kRed, 0}, {"b", kRed, 1}, {"c", kBase, 1}}, 2},
        {"short hex is literal", "<color=#FF00>x</color>", {{"<color=#FF00>x</color>", kBase, 0}}, 1},
        {"bad digit is literal", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase, 0}}, 1},
        {"named colour is literal", "<color=red>x</color>", {{"<color=red>x</color>", kBase, 0}}, 1},
        {"unclosed is literal", "<color=#FF0000>x", {{"<color=#FF0000>x", kBase, 0}}, 1},
        {"stray close is literal", "x</color>", {{"x</color>", kBase, 0}}, 1},
        {"no closing bracket", "<color=#FF0000 x", {{"<color=#FF0000 x", kBase, 0}}, 1},
        {"other tags are literal", "<b>x</b>", {{"<b>x</b>", kBase, 0}}, 1},
        {"lone bracket before tag", "<<color=#FF0000>x</color>", {{"<", kBase, 0}, {"x", kRed, 0}}, 1},
        {"inner unclosed stays literal inside a pair",
         "<color=#FF0000>a<color=#00FF00>b</color>",
         {{"<color=#FF0000>a", kBase, 0}, {"b", kGreen, 0}},
         1},
        {"chinese text", "攻击力：<color=#00FF00>+10</color>", {{"攻击力：", kBase, 0}, {"+10", kGreen, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichText::Parsed parsed = RichText::parse(c.text, kBase);
        EXPECT_EQ(parsed.spans, c.spans);
        EXPECT_EQ(parsed.lineCount, c.lines);
    }
}

TEST(RichText, WithoutTagsOnlyLinesSplit) {
    RichText::Parsed parsed = RichText::parse("<color=#FF0000>a\nb</color>", kBase, false);
    std::vector<TextSpan> expected{{"<color=#FF0000>a", kBase, 0}, {"b</color>", kBase, 1}};
    EXPECT_EQ(parsed.spans, expected);
}

TEST(RichText, HexColours) {
    // Two hex digits make one channel: 40 is 64, 1c is 28 and 44 is 68. Without alpha digits the
    // colour is opaque.
    EXPECT_EQ(RichText::parseHexColor("#401c44"), (Color{64 / 255.0f, 28 / 255.0f, 68 / 255.0f, 1}));
    EXPECT_EQ(RichText::parseHexColor("#00D0F8FF"), (Color{0, 208 / 255.0f, 248 / 255.0f, 1}));
    // The leading # is required, and only six or eight digits are accepted; five and seven are
    // refused.
    EXPECT_FALSE(RichText::parseHexColor("401c44"));
    EXPECT_FALSE(RichText::parseHexColor("#401c4"));
    EXPECT_FALSE(RichText::parseHexColor("#401c44f"));
}

}  // namespace
