#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr float kTagContrast = 4.5f;
}  // namespace

void Text::setText(std::string_view value) {
    if (value == text_) return;
    text_.assign(value);  // reuses the buffer when it is large enough
    touch();
}

void Text::setFontSize(int value) {
    if (value == fontSize_) return;
    fontSize_ = value;
    touch();
}

void Text::setAlignment(TextAnchor value) {
    if (value == alignment_) return;
    alignment_ = value;
    touch();
}

void Text::setRichText(bool value) {
    if (value == richText_) return;
    richText_ = value;
    touch();
}

void Text::setWrap(bool value) {
    if (value == wrap_) return;
    wrap_ = value;
    touch();
}

void Text::setLineSpacing(float value) {
    if (value == lineSpacing_) return;
    lineSpacing_ = value;
    touch();
}

const RichText::Parsed& Text::spans() const {
    if (parsedRevision_ != revision()) {
        parsed_ = RichText::parse(text_, color(), richText_);
        if (tagGround.a > 0)
            for (TextSpan& span : parsed_.spans)
                if (span.color != color()) span.color = readableOn(span.color, tagGround, kTagContrast);
        parsedRevision_ = revision();
    }
    return parsed_;
}

}  // namespace engine
