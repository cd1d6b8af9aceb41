/*
 * Carries a record to scrambled file bytes and back by chaining the JSON writer, the key scramble
 * and the readers. Saving writes JSON, then scrambles it. Loading tries the one-pass reader first
 * and, if that gives nothing, repeats the work in stages to obtain either the record or a reason.
 */
#include "game/state/存档文本.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "构建设置.h"
#include "engine/core/Utf8.h"
#include "game/state/运行设置.h"

namespace 存档文本 {
namespace {

constexpr std::string_view 字节序标记 = "\xEF\xBB\xBF";

}  // namespace

std::optional<秘钥> 解析秘钥(std::string_view 文本) {
    if (文本.size() != 7) return std::nullopt;
    秘钥 k{};
    for (std::size_t i = 0; i < 7; ++i) {
        const auto c = static_cast<unsigned char>(文本[i]);
        // Below 0x80 one byte is one UTF-16 unit; a zero unit would leave its characters
        // unscrambled.
        if (c == 0 || c >= 0x80) return std::nullopt;
        k[i] = c;
    }
    return k;
}

秘钥 默认秘钥() {
    if (auto k = 解析秘钥(运行设置::存档秘钥())) return *k;
    // The build checks that its own setting is 7 characters below 0x80.
    return *解析秘钥(构建设置::存档秘钥);
}

std::optional<std::string> 编码JSON(std::string_view json文本, const 秘钥& k) { return 加密(json文本, k); }

结果<std::string> 解码JSON(std::string_view 文件, const 秘钥& k) {
    // Must precede unscrambling: the mark would use up a key position and shift all later ones.
    if (文件.substr(0, 字节序标记.size()) == 字节序标记) 文件.remove_prefix(字节序标记.size());
    if (文件.empty()) return 结果<std::string>::失败("存档是空的");
    auto 明文 = 加密(文件, k);
    if (!明文) {
        const std::size_t 坏 = engine::utf8::firstInvalid(文件);
        return 结果<std::string>::失败("存档不是有效的 UTF-8 文本（第 " + std::to_string(坏 + 1) + " 字节）");
    }
    // Tests one character only, so a key wrong just in later units passes here and is left to the
    // JSON parser.
    const std::size_t 首 = 明文->find_first_not_of(" \t\r\n");
    if (首 == std::string::npos || (*明文)[首] != '{')
        return 结果<std::string>::失败("存档解不开：秘钥不对，或者这不是本游戏的存档");
    return 结果<std::string>::成功(std::move(*明文));
}

std::string 编码存档(const 基础& 记录, const 秘钥& k) {
    // The writer only produces valid UTF-8, so scrambling cannot fail.
    return *加密(写JSON(记录), k);
}

结果<基础> 解码存档(std::string_view 文件, const 秘钥& k) {
    if (auto r = 边解边读(文件, k)) return 结果<基础>::成功(std::move(*r));
    auto 明文 = 解码JSON(文件, k);
    if (!明文) return 结果<基础>::失败(std::move(明文.错误));
    auto r = 读JSON(*明文.值);
    if (!r) r.错误 = "存档的" + r.错误;
    return r;
}

结果<std::string> 缩进JSON(std::string_view 文本) {
    try {
        const auto j = nlohmann::ordered_json::parse(文本.begin(), 文本.end());
        // ordered_json keeps the keys' order; plain json would sort them.
        return 结果<std::string>::成功(j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
    } catch (const std::exception& e) {
        return 结果<std::string>::失败(std::string("JSON 有误：") + e.what());
    }
}

}  // namespace 存档文本

