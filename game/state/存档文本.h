// The save file's text. From the record outwards:
//   1. the JSON text of 基础 (写JSON): no white space, keys in declaration order, number forms of
//      数值格式::存档, date-times "MM/dd/yyyy HH:mm:ss", strings as they are;
//   2. any "\uXXXX" (either case) inside a string replaced by the character it names;
//   3. every UTF-16 code unit XORed with unit (i mod 7) of the 7-unit key (加密; the same call undoes it);
//   4. UTF-8 without a byte-order mark.
// Reading maps keys by name: a missing key, or a value of the wrong JSON type, leaves the field as the
// constructor made it; unknown keys are ignored. Nothing here throws.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/state/基础.h"

namespace 存档文本 {

/// The scramble key: 7 UTF-16 code units, each 0x01-0x7F so that scrambled text never holds a surrogate.
using 秘钥 = std::array<char16_t, 7>;

/// A key from its text: exactly 7 characters, each 0x01-0x7F; nullopt otherwise.
std::optional<秘钥> 解析秘钥(std::string_view 文本);
/// The game's key: 运行设置::存档秘钥() (the build setting, or its GUAJI_SAVE_KEY override).
秘钥 默认秘钥();

/// A value, or the reason there is none.
template <class T>
struct 结果 {
    std::optional<T> 值;  ///< set on success
    std::string 错误;     ///< what went wrong, for the player or the log

    explicit operator bool() const { return 值.has_value(); }
    static 结果 成功(T v) { return 结果{std::move(v), {}}; }
    static 结果 失败(std::string e) { return 结果{std::nullopt, std::move(e)}; }
};

/// Step 1 and 2: the record's JSON text, byte for byte what the save file holds before scrambling.
std::string 写JSON(const 基础& 记录);
/// What a read passed over, each entry naming the place ("角色[2].攻击力").
struct 读取报告 {
    std::vector<std::string> 类型不对;  ///< values of the wrong type, left at the constructor value
    std::vector<std::string> 未知键;    ///< keys the record does not have, ignored
};

/// Reads a record from JSON text. Fails only when the text is not JSON or not an object. Fills `报告`
/// when given.
结果<基础> 读JSON(std::string_view json, 读取报告* 报告 = nullptr);

/// Step 2 on any text: every "\uXXXX" / "\UXXXX" (hex digits in either case) becomes its character.
std::string 还原转义(std::string_view 文本);

/// Step 3 on UTF-16 text: unit i XORed with 秘钥[i mod size]. The same call unscrambles.
std::u16string 加密(std::u16string_view 文本, std::u16string_view 键);
/// Step 3 on UTF-8 text, giving UTF-8 again; nullopt when 文本 is not valid UTF-8.
std::optional<std::string> 加密(std::string_view 文本, const 秘钥& 键);

/// Step 3 in place on a piece of UTF-8 text, for a key of units below 0x80 only (every character keeps
/// its length): 位 is the key's position at the piece's start and is left at its end, for the next
/// piece. False at the first bytes that are not UTF-8 (the piece is then partly rewritten).
bool 原处加密(char* 文本, std::size_t 长, const 秘钥& 键, std::size_t& 位);
/// Step 3 in place on a whole text known to be valid UTF-8 with no character outside the basic plane
/// (what the save writer writes), for a key of units below 0x80, from the key's first unit. The
/// 整段加密余量 bytes after the text must be writable: they are overwritten.
void 整段加密(char* 文本, std::size_t 长, const 秘钥& 键);
inline constexpr std::size_t 整段加密余量 = 32;
/// A save file read in one pass, unscrambled a piece at a time into the reader, so the whole plain text
/// is never held: the record when the file is a good save, nullopt for anything else (and for a key
/// with high units), which 解码存档 then reads the long way for its reason. 块: the piece's size.
std::optional<基础> 边解边读(std::string_view 文件, const 秘钥& 键, std::size_t 块 = 64 * 1024);

/// Plain JSON text (valid UTF-8) to file bytes; nullopt when it is not valid UTF-8.
std::optional<std::string> 编码JSON(std::string_view json, const 秘钥& 键 = 默认秘钥());
/// File bytes to plain JSON text. Fails when the bytes are not UTF-8 or do not unscramble to a JSON
/// object's opening brace (wrong key, not a save). The JSON itself is not checked here.
结果<std::string> 解码JSON(std::string_view 文件, const 秘钥& 键 = 默认秘钥());

/// The save file's bytes for a record.
std::string 编码存档(const 基础& 记录, const 秘钥& 键 = 默认秘钥());
/// The same bytes written into `文件`, whose earlier contents they replace: the text is scrambled as it
/// is written, and the memory of the string (the last save's, say) is reused.
void 编码存档(const 基础& 记录, std::string& 文件, const 秘钥& 键 = 默认秘钥());
/// The record in a save file's bytes, or why it cannot be read.
结果<基础> 解码存档(std::string_view 文件, const 秘钥& 键 = 默认秘钥());

/// The save as one line of text to carry elsewhere (the clipboard, a message, a file): 导出标记, then the
/// save file's bytes in base64 (RFC 4648, with padding). The game's import and savetool read it as a save.
std::string 导出文本(std::string_view 文件);
/// Whether `文本` starts as an export text does (white space before it is skipped).
bool 像导出文本(std::string_view 文本);
/// The save file's bytes inside an export text (white space around it is ignored), or why there are
/// none: empty, not UTF-8, not this game's, cut or damaged. The bytes themselves are not checked here.
结果<std::string> 读导出文本(std::string_view 文本);
inline constexpr std::string_view 导出标记 = "挂机存档:";

/// JSON text re-indented for people (two spaces, keys in their order, Chinese kept as it is).
结果<std::string> 缩进JSON(std::string_view json);

}  // namespace 存档文本
