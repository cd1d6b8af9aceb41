// Finds the font file the window draws its Chinese texts with: the file named by the product's font
// variable (Application::product().fontVariable) if set, otherwise what fontconfig answers for
// "sans-serif:lang=zh-cn", accepted only if it really holds CJK glyphs (fontconfig falls back to a Latin
// font when no CJK font is installed). Fontconfig's answer is remembered in the cache folder
// (Application::cachePath(), the file "font-cache.txt": the path, then the face index), so that a later
// start need not wait for fontconfig to read its whole configuration (several milliseconds before the
// first frame); a remembered file that is gone is asked for again. Fontconfig is opened only when it is asked (the program is not linked with
// it), and findSoon() asks on a thread, so that the search overlaps loading and opening the window.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A font file and the face to use inside it (collections such as .ttc hold several).
struct FontFile {
    std::string path;
    int index = 0;
};

/// The outcome of a search: the font, or nothing with the reason.
struct FontSearch {
    std::optional<FontFile> font;
    std::string error;
};

class FontLocator {
public:
    static constexpr std::string_view kCacheFile = "font-cache.txt";

    /// The CJK font to use, or nothing with `error` saying what to install.
    static std::optional<FontFile> find(std::string& error);
    /// find() on a thread of its own.
    static std::shared_future<FontSearch> findSoon();
    /// Asks fontconfig alone (the font variable is not read).
    static std::optional<FontFile> fromFontconfig(std::string& error);
    /// The font remembered in `folder`, if its file still exists.
    static std::optional<FontFile> remembered(const std::string& folder);
    /// Remembers `font` in `folder`, made if missing (the file is replaced whole; nothing happens when it
    /// cannot be written).
    static void remember(const std::string& folder, const FontFile& font);
};

}  // namespace engine
