/*
 * Turns label markup into coloured spans in three passes: tokenize cuts the source into literals
 * and candidate tags, matchTags marks the tags that have a partner, and parse walks the tokens
 * with a stack of colours. Tokens are views into the caller's text, so characters are copied only
 * when SpanBuilder appends them to a span. Pairing has to finish before any output, because
 * whether an opening tag is markup or plain characters depends on what follows it.
 */
#include "engine/ui/RichText.h"

#include <cstddef>

namespace engine {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A piece of the source: literal characters, or a colour tag that may turn out to have no partner.
struct Token {
    enum class Kind { Literal, Open, Close } kind;
    std::string_view source;
    Color color{};
    bool matched = false;
};

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// The token sources, joined in order, give back the whole text; parse relies on this to show
// unpaired tags as written. literalStart is the first character not yet covered by a token.
std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0;
    auto flushLiteral = [&](std::size_t end) {
        if (end > literalStart) tokens.push_back({Token::Kind::Literal, text.substr(literalStart, end - literalStart)});
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::string_view rest = text.substr(i);
        if (rest.starts_with(kClose)) {
            flushLiteral(i);
            tokens.push_back({Token::Kind::Close, rest.substr(0, kClose.size())});
            i += kClose.size();
            literalStart = i;
            continue;
        }
        if (rest.starts_with(kOpen)) {
            std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                // The colour is checked before the pending literal is flushed, so a bad tag such
                // as "<color=#12>" changes nothing here and its characters stay in the running
                // literal.
                if (auto c = RichText::parseHexColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    flushLiteral(i);
                    tokens.push_back({Token::Kind::Open, rest.substr(0, end + 1), *c});
                    // `end` counts from i, not from the start of the text: "<color=#FF0000>" has
                    // end 14 and advances i by 15.
                    i += end + 1;
                    literalStart = i;
                    continue;
                }
            }
        }
        ++i;  // a '<' that starts no tag is an ordinary character
    }
    flushLiteral(text.size());
    return tokens;
}

/// Pairs each closing tag with the nearest unpaired opening tag before it.
void matchTags(std::vector<Token>& tokens) {
    // Indexes of the opening tags still waiting, innermost last. With two openings and one closing
    // tag, the second opening is paired and the first stays unmatched.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
}

class SpanBuilder {
public:
    explicit SpanBuilder(RichText::Parsed& out) : out_(out) {}

    /// Appends characters in `color`, starting new lines at each '\n' (a "\r\n" pair counts as one).
    void add(std::string_view text, const Color& color) {
        while (!text.empty()) {
            std::size_t nl = text.find('\n');
            std::string_view piece = text.substr(0, nl);
            if (nl != std::string_view::npos && !piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
            append(piece, color);
            if (nl == std::string_view::npos) break;
            ++line_;
            out_.lineCount = line_ + 1;
            text.remove_prefix(nl + 1);
        }
    }

private:
    void append(std::string_view piece, const Color& color) {
        if (piece.empty()) return;
        if (!out_.spans.empty() && out_.spans.back().line == line_ && out_.spans.back().color == color)
            out_.spans.back().text += piece;
        else
            out_.spans.push_back({std::string(piece), color, line_});
    }

    RichText::Parsed& out_;
    int line_ = 0;
};

}  // namespace

std::optional<Color> RichText::parseHexColor(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // k counts pairs of digits: 0 to 2 for seven characters, with 3 added for nine. The alpha
    // entry keeps its preset 1 when the fourth pair is absent.
    for (std::size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
        int hi = hexDigit(hex[1 + k * 2]);
        int lo = hexDigit(hex[2 + k * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

RichText::Parsed RichText::parse(std::string_view text, const Color& base, bool tags) {
    Parsed out;
    SpanBuilder builder(out);
    if (!tags) {
        builder.add(text, base);
        return out;
    }
    std::vector<Token> tokens = tokenize(text);
    matchTags(tokens);
    // The base colour at the bottom is never popped, because a matched closing token comes after
    // the opening token it was paired with. back() is therefore valid for every token.
    std::vector<Color> colors{base};
    for (const Token& t : tokens) {
        if (!t.matched) {
            builder.add(t.source, colors.back());
        } else if (t.kind == Token::Kind::Open) {
            colors.push_back(t.color);
        } else {
            colors.pop_back();
        }
    }
    return out;
}

}  // namespace engine
