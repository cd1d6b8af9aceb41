/*
 * Settles which font file the window can draw Chinese with and turns each failure into a message
 * for the user. find() looks at the product's environment variable first and hands over to
 * fromFontconfig() only when that is unset or empty; a variable that names no file ends the
 * search. Both return an empty optional together with a filled error, and leave error untouched on
 * success.
 */
#include "engine/backend/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"

namespace engine {

namespace {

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
        // A wrong setting is reported instead of being passed over for fontconfig, so the user
        // learns that it had no effect. The error_code overload keeps an unreadable path from
        // throwing.
        if (!std::filesystem::is_regular_file(env, ec)) {
            error = "环境变量 " + variable + " 指向的字体文件不存在: " + env;
            return std::nullopt;
        }
        return FontFile{env, 0};
    }
    return fromFontconfig(error);
}

// The match must contain 中 and 挂: a Latin fallback would draw every Chinese character as a box.
std::optional<FontFile> FontLocator::fromFontconfig(std::string& error) {
    if (!FcInit()) {
        error = std::string("fontconfig 无法初始化, 找不到中文字体: ") + installHint();
        return std::nullopt;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    if (!pattern) {
        error = "fontconfig 无法解析字体查询";
        return std::nullopt;
    }
    // FcFontMatch expects both substitutions to have been applied to the pattern, the
    // configuration's rules before the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::optional<FontFile> found;
    if (match) {
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        int index = 0;
        // file and chars point into match, so the path is copied into FontFile before match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x4E2D) &&
            FcCharSetHasChar(chars, 0x6302)) {
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
            found = FontFile{reinterpret_cast<const char*>(file), index};
        }
        FcPatternDestroy(match);
    }
    if (!found) error = std::string("找不到中文字体: ") + installHint();
    return found;
}

}  // namespace engine
