#include "engine/media/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/LibraryOnDemand.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {

// The signatures must agree with fontconfig's own declarations: a symbol looked up by name carries
// no type, so a mismatch would show only when the call goes wrong.
struct Fontconfig {
    FcBool (*init)();
    FcPattern* (*nameParse)(const FcChar8*);
    FcBool (*configSubstitute)(FcConfig*, FcPattern*, FcMatchKind);
    void (*defaultSubstitute)(FcPattern*);
    FcPattern* (*fontMatch)(FcConfig*, FcPattern*, FcResult*);
    void (*patternDestroy)(FcPattern*);
    FcResult (*patternGetString)(const FcPattern*, const char*, int, FcChar8**);
    FcResult (*patternGetCharSet)(const FcPattern*, const char*, int, FcCharSet**);
    FcResult (*patternGetInteger)(const FcPattern*, const char*, int, int*);
    FcBool (*charSetHasChar)(const FcCharSet*, FcChar32);
};

const LoadedLibrary<Fontconfig>& fontconfig() {
    return loadOnDemand<Fontconfig>(
        "libfontconfig.so.1",
        [](void* l, Fontconfig& f) {
            // The chain succeeds only when each lookup does. A pointer added to the struct needs
            // its lookup here too, or it would be called without having been set.
            return findFunction(l, "FcInit", f.init) && findFunction(l, "FcNameParse", f.nameParse) &&
                   findFunction(l, "FcConfigSubstitute", f.configSubstitute) &&
                   findFunction(l, "FcDefaultSubstitute", f.defaultSubstitute) &&
                   findFunction(l, "FcFontMatch", f.fontMatch) && findFunction(l, "FcPatternDestroy", f.patternDestroy) &&
                   findFunction(l, "FcPatternGetString", f.patternGetString) &&
                   findFunction(l, "FcPatternGetCharSet", f.patternGetCharSet) &&
                   findFunction(l, "FcPatternGetInteger", f.patternGetInteger) &&
                   findFunction(l, "FcCharSetHasChar", f.charSetHasChar);
        },
        "libfontconfig.so.1 lacks a function the font search uses");
}

/// What to do when no Chinese font is found; names the product's font variable when it has one.
std::string installHint() {
    std::string hint = "请安装 Debian 软件包 fonts-wqy-microhei (sudo apt-get install fonts-wqy-microhei)";
    if (const std::string& variable = Application::product().fontVariable; !variable.empty())
        hint += ", 或用环境变量 " + variable + " 指定一个中文字体文件";
    return hint;
}

}  // namespace

std::optional<FontFile> FontLocator::find(std::string& error) {
    const std::string& variable = Application::product().fontVariable;
    if (const char* env = variable.empty() ? nullptr : std::getenv(variable.c_str()); env && *env) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(env, ec)) {
            error = "环境变量 " + variable + " 指向的字体文件不存在: " + utf8::oneLine(env);
            return std::nullopt;
        }
        return FontFile{env, 0};
    }
    const std::string folder = Application::cachePath();
    if (auto font = remembered(folder)) return font;
    auto font = fromFontconfig(error);
    if (font) remember(folder, *font);
    return font;
}

std::shared_future<FontSearch> FontLocator::findSoon() {
    // The search writes to its own FontSearch, so no string is shared between threads. Because the
    // future comes from std::async, releasing its last copy waits for the search to finish; the
    // caller must keep it to gain any overlap.
    return std::async(std::launch::async, [] {
        FontSearch search;
        search.font = find(search.error);
        return search;
    });
}

// The match must contain 中 and 挂: a Latin fallback would draw every Chinese character as a box.
std::optional<FontFile> FontLocator::fromFontconfig(std::string& error) {
    const auto& library = fontconfig();
    if (!library.loaded) {
        error = "fontconfig 无法载入 (" + library.why + "), 找不到中文字体: " + installHint();
        return std::nullopt;
    }
    const Fontconfig& fc = library.functions;
    if (!fc.init()) {
        error = std::string("fontconfig 无法初始化, 找不到中文字体: ") + installHint();
        return std::nullopt;
    }
    FcPattern* pattern = fc.nameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    if (!pattern) {
        error = "fontconfig 无法解析字体查询";
        return std::nullopt;
    }
    // Both substitutions must come before the match: the first applies the configuration's rules
    // to the query, the second fills in properties still unset.
    fc.configSubstitute(nullptr, pattern, FcMatchPattern);
    fc.defaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc.fontMatch(nullptr, pattern, &result);
    // The match is a pattern of its own, so the query can be released here whether or not anything
    // matched.
    fc.patternDestroy(pattern);
    std::optional<FontFile> found;
    if (match) {
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        int index = 0;
        if (fc.patternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            fc.patternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && fc.charSetHasChar(chars, 0x4E2D) &&
            fc.charSetHasChar(chars, 0x6302)) {
            if (fc.patternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
            // `file` and `chars` belong to `match` and are not freed separately. The path is
            // copied into the FontFile before the match is destroyed below.
            found = FontFile{reinterpret_cast<const char*>(file), index};
        }
        fc.patternDestroy(match);
    }
    if (!found) error = std::string("找不到中文字体: ") + installHint();
    return found;
}

std::optional<FontFile> FontLocator::remembered(const std::string& folder) {
    std::ifstream in(std::filesystem::path(folder) / kCacheFile);
    FontFile font;
    // The path takes a whole line, so spaces in it survive: "/f/My Font.ttc" followed by "2" gives
    // that path and face 2. A missing, cut off or negative entry counts as nothing remembered.
    if (!std::getline(in, font.path) || !(in >> font.index) || font.index < 0) return std::nullopt;
    std::error_code ec;
    if (font.path.empty() || !std::filesystem::is_regular_file(font.path, ec)) return std::nullopt;
    return font;
}

void FontLocator::remember(const std::string& folder, const FontFile& font) {
    const std::filesystem::path file = std::filesystem::path(folder) / kCacheFile;
    std::filesystem::path part = file;
    part += "." + std::to_string(::getpid()) + ".part";  // games starting together each write their own
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    {
        std::ofstream out(part, std::ios::trunc);
        out << font.path << '\n' << font.index << '\n';
        // A failure to create the folder or open the file also ends up here, since a stream that
        // failed to open stays failed. Returning before the rename leaves an earlier cache file
        // untouched.
        if (!out.flush()) return;
    }
    // The stream is closed by now, and the part file lies in the target's folder, so the rename
    // replaces the old file in one step and a reader meets either the old content or the new.
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
}

}  // namespace engine
