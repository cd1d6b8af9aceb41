// A text label. Game code writes it often (every step for counters), so setting the same value again
// costs a comparison and nothing else, and `revision()` moves only when something drawn changes: the
// renderer keeps the rendered texture until then.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

/// Where the text sits inside the label's rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view value);

    int fontSize() const { return fontSize_; }
    void setFontSize(int value);

    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor value);

    /// Whether `<color=…>` tags are interpreted (otherwise shown as typed).
    bool richText() const { return richText_; }
    void setRichText(bool value);

    /// Whether lines wider than the rectangle break at the rectangle's edge.
    bool wrap() const { return wrap_; }
    void setWrap(bool value);

    /// Distance between baselines as a multiple of the font's line height.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float value);

    /// A plate drawn behind the text as large as the text drawn plus `platePadding` (in the label's units)
    /// on every side, so the text reads over anything; alpha 0 (the default): none.
    Color plate{0, 0, 0, 0};
    float platePadding = 0;
    /// A dark edge around every glyph (none by default).
    Outline outline;

    /// The ground the label stands on, for its colour tags: a tag colour that would read below 4.5 : 1 on it
    /// is drawn lightened (on a light ground darkened) just enough, the tag itself kept in the text; alpha 0
    /// (the default): tags are drawn as written.
    Color tagGround{0, 0, 0, 0};

    /// The coloured spans to draw, parsed from the text once per revision.
    const RichText::Parsed& spans() const;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    mutable RichText::Parsed parsed_;
    mutable std::uint64_t parsedRevision_ = ~std::uint64_t{0};
};

}  // namespace engine
