/*
 * Checks how a text component reports change and how it splits its string into coloured spans. The
 * revision counter must move when a property gets a new value and hold still when it gets an equal
 * one, so code that compares revisions can tell whether the text changed. The spans must follow
 * later changes of the base colour and the rich text flag.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace {

using engine::Color;
using engine::Text;
using engine::TextAnchor;

class TextTest : public ::testing::Test {
protected:
    // Declared before the label because members are initialised in order and the label is created
    // in this scene.
    engine::Scene scene{"test"};
    Text& text = scene.createObject("label").AddComponent<Text>();
};

TEST_F(TextTest, RevisionMovesOnlyWhenSomethingDrawnChanges) {
    auto r = text.revision();
    text.setText("");
    text.setFontSize(text.fontSize());
    text.setColor(text.color());
    text.setAlignment(text.alignment());
    text.setRichText(text.richText());
    text.setWrap(text.wrap());
    text.setLineSpacing(text.lineSpacing());
    EXPECT_EQ(text.revision(), r);

    text.setText("金币：100");
    EXPECT_NE(text.revision(), r);
    r = text.revision();
    text.setText(std::string("金币：") + "100");  // same characters, new string
    EXPECT_EQ(text.revision(), r);

    // The unary plus turns each captureless lambda into a plain function pointer; without it the
    // lambdas would have different types and the braced list could not be deduced. Each value must
    // differ from the current one, or the first check in the loop fails.
    for (auto change : {+[](Text& t) { t.setText("金币：101"); }, +[](Text& t) { t.setFontSize(40); },
                        +[](Text& t) { t.setColor({1, 0, 0, 1}); }, +[](Text& t) { t.setAlignment(TextAnchor::MiddleCenter); },
                        +[](Text& t) { t.setRichText(false); }, +[](Text& t) { t.setWrap(false); },
                        +[](Text& t) { t.setLineSpacing(1.5f); }}) {
        change(text);
        EXPECT_NE(text.revision(), r);
        r = text.revision();
        change(text);  // the same value again
        EXPECT_EQ(text.revision(), r);
    }
}

TEST_F(TextTest, SpansFollowTextColourAndRichTextFlag) {
    text.setColor({0, 0, 1, 1});
    text.setText("a<color=#FF0000>b</color>");
    ASSERT_EQ(text.spans().spans.size(), 2u);
    EXPECT_EQ(text.spans().spans[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(text.spans().spans[1].text, "b");

    text.setColor({0, 1, 0, 1});
    EXPECT_EQ(text.spans().spans[0].color, (Color{0, 1, 0, 1}));

    text.setRichText(false);
    ASSERT_EQ(text.spans().spans.size(), 1u);
    EXPECT_EQ(text.spans().spans[0].text, "a<color=#FF0000>b</color>");
}

}  // namespace
