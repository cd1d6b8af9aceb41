#include "engine/ui/InputField.h"

#include "engine/core/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The first `count` code points of `text` (or fewer), never cutting one in two.
std::string_view head(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) utf8::next(text, at);
    return text.substr(0, at);
}

// The last `count` code points of `text` (or fewer).
std::string_view tail(std::string_view text, std::size_t count) {
    std::size_t at = text.size();
    for (std::size_t n = 0; n < count && at > 0; ++n) {
        do --at;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    }
    return text.substr(at);
}

// Bytes of the last character (a lead byte and its continuation bytes; one byte for anything else).
std::size_t lastLength(std::string_view text) {
    std::size_t n = 1;
    while (n < 4 && n < text.size() && (static_cast<unsigned char>(text[text.size() - n]) & 0xC0) == 0x80) ++n;
    return n;
}

// Bytes at the end of `text` that start a character it does not finish (0 when it ends whole).
std::size_t lastPartial(std::string_view text) {
    const std::size_t n = text.empty() ? 0 : lastLength(text);
    char32_t cp;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data() + text.size() - n);
    return n > 0 && utf8::decode(p, p + n, cp) == 0 && (*p & 0xC0) == 0xC0 ? n : 0;
}

std::size_t codePoints(std::string_view text, std::size_t stopAt) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size() && n <= stopAt; ++n) utf8::next(text, at);
    return n;
}

}  // namespace

void InputField::setText(std::string_view value) {
    text_.assign(value);
    changed();
}

void InputField::append(std::string_view value) {
    if (value.empty()) return;
    text_.append(value);
    changed();
}

void InputField::changed() {
    if (characterLimit > 0 && text_.size() > characterLimit)
        text_.resize(characterLimit - lastPartial(std::string_view(text_).substr(0, characterLimit)));
    show();
    onValueChanged.Invoke(text_);
}

void InputField::Start() { show(); }

void InputField::Update() {
    Input::claimText();
    std::string typed = Input::typedText();
    if (Input::GetKeyDown(KeyCode::Paste))
        if (Engine* engine = Engine::current()) typed += engine->backend().clipboardText();
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        text_.resize(text_.size() - lastLength(text_));
        if (typed.empty()) changed();
    }
    append(typed);
}

void InputField::show() {
    if (!textComponent) return;
    if (text_.empty()) {
        textComponent->setText(placeholder);
        return;
    }
    const std::size_t half = shownCharacters / 2;
    if (codePoints(text_, shownCharacters) <= shownCharacters) {
        textComponent->setText(text_);
        return;
    }
    textComponent->setText(std::string(head(text_, half)) + "…" + std::string(tail(text_, half)));
}

}  // namespace engine
