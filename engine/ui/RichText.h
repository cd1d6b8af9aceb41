// The label markup: `<color=#RRGGBB>…</color>` and `<color=#RRGGBBAA>…</color>` (hex digits in either
// case), nested to any depth, and the newline character as a line break. A tag that is not well formed,
// or that has no partner (an opening tag never closed, a closing tag never opened), is shown as the
// literal characters it is made of, so a label never loses text to a typo.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

/// A run of characters drawn in one colour on one line.
struct TextSpan {
    std::string text;
    Color color;
    int line = 0;  ///< 0 for the first line
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

class RichText {
public:
    struct Parsed {
        std::vector<TextSpan> spans;  ///< in reading order; neighbours of one colour on one line are merged
        int lineCount = 1;            ///< lines including empty ones ("a\n" has two)
    };

    /// Splits `text` into coloured spans. `base` colours everything outside tags. With `tags` false the
    /// markup is not interpreted and only line breaks split the text.
    static Parsed parse(std::string_view text, const Color& base, bool tags = true);

    /// Reads "#RRGGBB" or "#RRGGBBAA" (alpha 1 when absent) into 0..1 channels.
    static std::optional<Color> parseHexColor(std::string_view hex);
};

}  // namespace engine
