// Finds the font file the window draws its Chinese texts with: the file named by the product's font
// variable (Application::product().fontVariable) if set, otherwise what fontconfig answers for
// "sans-serif:lang=zh-cn", accepted only if it really holds CJK glyphs (fontconfig falls back to a Latin
// font when no CJK font is installed).
#pragma once

#include <optional>
#include <string>

namespace engine {

/// A font file and the face to use inside it (collections such as .ttc hold several).
struct FontFile {
    std::string path;
    int index = 0;
};

class FontLocator {
public:
    /// The CJK font to use, or nothing with `error` saying what to install.
    static std::optional<FontFile> find(std::string& error);
    /// Asks fontconfig alone (the font variable is not read).
    static std::optional<FontFile> fromFontconfig(std::string& error);
};

}  // namespace engine
