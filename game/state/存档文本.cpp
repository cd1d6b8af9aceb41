#include "game/state/存档文本.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "构建设置.h"
#include "engine/core/Utf8.h"
#include "game/state/运行设置.h"

namespace 存档文本 {
namespace {

constexpr std::string_view 字节序标记 = "\xEF\xBB\xBF";

constexpr std::string_view 六十四字 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view 空白 = " \t\r\n";

std::string_view 去空白(std::string_view 文本) {
    const auto b = 文本.find_first_not_of(空白);
    if (b == std::string_view::npos) return {};
    return 文本.substr(b, 文本.find_last_not_of(空白) - b + 1);
}

int 六十四值(char c) {
    const auto at = 六十四字.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string 导出文本(std::string_view 文件) {
    std::string 文本(导出标记);
    文本.reserve(导出标记.size() + (文件.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < 文件.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, 文件.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(文件[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) 文本 += k <= n ? 六十四字[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return 文本;
}

bool 像导出文本(std::string_view 文本) { return 去空白(文本).starts_with(导出标记); }

结果<std::string> 读导出文本(std::string_view 原文) {
    using R = 结果<std::string>;
    const std::string_view 文本 = 去空白(原文);
    if (文本.empty()) return R::失败("没有存档文字");
    if (engine::utf8::firstInvalid(文本) != std::string_view::npos) return R::失败("文字中有无效的字符 (不是 UTF-8)");
    if (!文本.starts_with(导出标记)) return R::失败("这不是本游戏的存档文字");
    const std::string_view 内容 = 文本.substr(导出标记.size());
    if (内容.empty() || 内容.size() % 4 != 0) return R::失败("存档文字不完整 (可能没有复制全)");
    std::string 字节;
    字节.reserve(内容.size() / 4 * 3);
    for (std::size_t i = 0; i < 内容.size(); i += 4) {
        const bool 末组 = i + 4 == 内容.size();
        std::uint32_t v = 0;
        int 有效 = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = 内容[i + k];
            const int d = 六十四值(c);
            if (d < 0 && !(c == '=' && 末组 && k >= 2 && (k == 3 || 内容[i + 3] == '=')))
                return R::失败("存档文字已损坏 (有不该出现的字符)");
            if (d >= 0) {
                if (有效 != static_cast<int>(k)) return R::失败("存档文字已损坏 (有不该出现的字符)");
                ++有效;
            }
            v = v << 6 | static_cast<std::uint32_t>(d < 0 ? 0 : d);
        }
        for (int k = 0; k < 有效 - 1; ++k) 字节 += static_cast<char>((v >> (16 - 8 * k)) & 0xFF);
    }
    return R::成功(std::move(字节));
}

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

