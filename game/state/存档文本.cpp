#include "game/state/存档文本.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <map>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "构建设置.h"
#include "game/state/数值格式.h"
#include "game/state/运行设置.h"

namespace 存档文本 {
namespace {

// ---------------------------------------------------------------------------------------------------
// UTF-8

// Decodes one code point at p (strict: no overlong forms, no surrogates, nothing above U+10FFFF).
// Returns its length in bytes, or 0 when the bytes there are not UTF-8.
int 解码字符(const unsigned char* p, const unsigned char* end, char32_t& cp) {
    const unsigned char b = p[0];
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    auto 续 = [&](int i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    if (b >= 0xC2 && b <= 0xDF) {
        if (!续(1)) return 0;
        cp = (char32_t(b & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (!续(1) || !续(2)) return 0;
        cp = (char32_t(b & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!续(1) || !续(2) || !续(3)) return 0;
        cp = (char32_t(b & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) |
             (p[3] & 0x3F);
        if (cp < 0x10000 || cp > 0x10FFFF) return 0;
        return 4;
    }
    return 0;
}

void 编码字符(std::string& o, char32_t cp) {
    if (cp < 0x80) {
        o += static_cast<char>(cp);
    } else if (cp < 0x800) {
        o += static_cast<char>(0xC0 | (cp >> 6));
        o += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        o += static_cast<char>(0xE0 | (cp >> 12));
        o += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        o += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        o += static_cast<char>(0xF0 | (cp >> 18));
        o += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        o += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        o += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Index of the first byte that is not UTF-8, or npos.
std::size_t 首个坏字节(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    const auto* q = p;
    while (q < end) {
        char32_t cp;
        const int n = 解码字符(q, end, cp);
        if (n == 0) return static_cast<std::size_t>(q - p);
        q += n;
    }
    return std::string_view::npos;
}

std::u16string 转UTF16(std::string_view s) {
    std::u16string o;
    o.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        char32_t cp;
        const int n = 解码字符(p, end, cp);
        if (n == 0) {
            cp = 0xFFFD;
            p += 1;
        } else {
            p += n;
        }
        if (cp < 0x10000) {
            o += static_cast<char16_t>(cp);
        } else {
            o += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            o += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return o;
}

// nullopt when the text holds a surrogate that is not part of a pair.
std::optional<std::string> 转UTF8(std::u16string_view s) {
    std::string o;
    o.reserve(s.size() * 3);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            编码字符(o, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(s[i + 1]) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            return std::nullopt;
        } else {
            编码字符(o, u);
        }
    }
    return o;
}

// ---------------------------------------------------------------------------------------------------
// Writing

int 十六进制(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code of a "\uXXXX" at s[i], or -1.
int 转义码(std::string_view s, std::size_t i) {
    if (i + 6 > s.size() || s[i] != '\\' || (s[i + 1] != 'u' && s[i + 1] != 'U')) return -1;
    int v = 0;
    for (std::size_t k = i + 2; k < i + 6; ++k) {
        const int h = 十六进制(s[k]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v;
}

// Appends one character of a string value. The game's own texts never hold '"', '\' or control
// characters; should one appear it is escaped so that the file stays readable JSON.
void 写字符(std::string& o, char32_t cp) {
    switch (cp) {
        case '"': o += "\\\""; return;
        case '\\': o += "\\\\"; return;
        case '\b': o += "\\b"; return;
        case '\f': o += "\\f"; return;
        case '\n': o += "\\n"; return;
        case '\r': o += "\\r"; return;
        case '\t': o += "\\t"; return;
        default: break;
    }
    if (cp < 0x20) {
        static constexpr char 数字[] = "0123456789abcdef";
        o += "\\u00";
        o += 数字[cp >> 4];
        o += 数字[cp & 15];
        return;
    }
    编码字符(o, cp);
}

// A string value: "\uXXXX" sequences in the text become their characters (step 2 of the file form),
// bytes that are not UTF-8 become U+FFFD, and the text stands between quotes unescaped.
void 写字符串(std::string& o, std::string_view s) {
    o += '"';
    const auto* base = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = base + s.size();
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = base[i];
        if (b >= 0x20 && b < 0x80 && b != '"' && b != '\\') {
            o += static_cast<char>(b);
            ++i;
            continue;
        }
        if (b == '\\') {
            const int u = 转义码(s, i);
            if (u >= 0) {
                i += 6;
                char32_t cp = static_cast<char32_t>(u);
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    const int lo = 转义码(s, i);
                    if (lo >= 0xDC00 && lo <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(lo) - 0xDC00);
                        i += 6;
                    } else {
                        cp = 0xFFFD;
                    }
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    cp = 0xFFFD;
                }
                写字符(o, cp);
                continue;
            }
        }
        char32_t cp;
        const int n = 解码字符(base + i, end, cp);
        if (n == 0) {
            cp = 0xFFFD;
            i += 1;
        } else {
            i += static_cast<std::size_t>(n);
        }
        写字符(o, cp);
    }
    o += '"';
}

// The largest double that the 15-digit form can write without reading back as an overflow.
constexpr double 最大可写 = 1.79769313486231E+308;

void 写值(std::string& o, double v) {
    if (std::isnan(v)) {
        // No number stands for NaN; null reads back as "missing", i.e. the constructor value.
        o += "null";
        return;
    }
    if (std::fabs(v) > 最大可写) v = std::signbit(v) ? -最大可写 : 最大可写;
    // Whole numbers below 1e15 are the common case (gold, hit points, attack): plain digits and ".0".
    if (v == std::trunc(v) && std::fabs(v) < 1e15) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        o.append(buf, r.ptr);
        o += ".0";
        return;
    }
    o += 数值格式::存档(v);
}

void 写值(std::string& o, int v) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    o.append(buf, r.ptr);
}

void 写值(std::string& o, bool v) { o += v ? "true" : "false"; }
void 写值(std::string& o, const std::string& v) { 写字符串(o, v); }

void 写值(std::string& o, const 日期时间& v) {
    o += '"';
    o += v.文本();
    o += '"';
}

template <class T>
concept 有字段表 = requires { T::字段表(); };

template <有字段表 T>
void 写值(std::string& o, const T& r);

template <class T>
void 写值(std::string& o, const std::vector<T>& v) {
    o += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) o += ',';
        写值(o, v[i]);
    }
    o += ']';
}

template <class T>
void 写值(std::string& o, const std::map<std::string, T>& m) {
    o += '{';
    bool 首 = true;
    for (const auto& [k, v] : m) {
        if (!首) o += ',';
        首 = false;
        写字符串(o, k);
        o += ':';
        写值(o, v);
    }
    o += '}';
}

template <有字段表 T>
void 写值(std::string& o, const T& r) {
    o += '{';
    bool 首 = true;
    std::apply(
        [&](const auto&... 字段们) {
            auto 写一个 = [&](const auto& f) {
                if (!首) o += ',';
                首 = false;
                o += '"';
                o += f.名称;  // field names are plain text
                o += "\":";
                写值(o, r.*(f.成员));
            };
            (写一个(字段们), ...);
        },
        T::字段表());
    o += '}';
}

// ---------------------------------------------------------------------------------------------------
// Reading

using json = nlohmann::json;

struct 读者 {
    读取报告* 报告;
    std::string 路径;  // where in the document we are, for the report

    void 警(std::string_view 期望) {
        if (报告) 报告->类型不对.push_back(路径 + "：应为" + std::string(期望) + "，已忽略");
    }

    bool 读(const json& j, double& v) {
        if (!j.is_number()) return 警("数"), false;
        v = j.get<double>();
        return true;
    }
    bool 读(const json& j, int& v) {
        long long x = 0;
        if (j.is_number_integer()) {
            if (j.is_number_unsigned() && j.get<unsigned long long>() > 0x7FFFFFFFull) return 警("int 范围内的整数"), false;
            x = j.get<long long>();
        } else if (j.is_number_float()) {
            const double d = j.get<double>();
            if (d != std::trunc(d) || std::fabs(d) > 2147483648.0) return 警("整数"), false;
            x = static_cast<long long>(d);
        } else {
            return 警("整数"), false;
        }
        if (x < -2147483648LL || x > 2147483647LL) return 警("int 范围内的整数"), false;
        v = static_cast<int>(x);
        return true;
    }
    bool 读(const json& j, bool& v) {
        if (!j.is_boolean()) return 警("true 或 false"), false;
        v = j.get<bool>();
        return true;
    }
    bool 读(const json& j, std::string& v) {
        if (!j.is_string()) return 警("字符串"), false;
        v = j.get_ref<const std::string&>();
        return true;
    }
    bool 读(const json& j, 日期时间& v) {
        if (!j.is_string()) return 警("日期时间字符串"), false;
        const auto t = 日期时间::解析(j.get_ref<const std::string&>());
        if (!t) return 警("\"MM/dd/yyyy HH:mm:ss\" 形式的日期时间"), false;
        v = *t;
        return true;
    }
    template <class T>
    bool 读(const json& j, std::vector<T>& v) {
        if (!j.is_array()) return 警("数组"), false;
        std::vector<T> 新(j.size());
        const std::size_t 长 = 路径.size();
        for (std::size_t i = 0; i < j.size(); ++i) {
            路径 += '[' + std::to_string(i) + ']';
            读(j[i], 新[i]);  // a bad element stays as constructed
            路径.resize(长);
        }
        v = std::move(新);
        return true;
    }
    template <class T>
    bool 读(const json& j, std::map<std::string, T>& m) {
        if (!j.is_object()) return 警("对象"), false;
        std::map<std::string, T> 新;
        const std::size_t 长 = 路径.size();
        for (const auto& [k, e] : j.items()) {
            路径 += '.' + k;
            读(e, 新[k]);
            路径.resize(长);
        }
        m = std::move(新);
        return true;
    }
    template <有字段表 T>
    bool 读(const json& j, T& r) {
        if (!j.is_object()) return 警("对象"), false;
        const std::size_t 长 = 路径.size();
        std::apply(
            [&](const auto&... 字段们) {
                auto 读一个 = [&](const auto& f) {
                    const auto it = j.find(f.名称);
                    if (it == j.end()) return;
                    if (!路径.empty()) 路径 += '.';
                    路径 += f.名称;
                    读(*it, r.*(f.成员));
                    路径.resize(长);
                };
                (读一个(字段们), ...);
                if (!报告) return;
                for (const auto& [k, e] : j.items()) {
                    if (((k == 字段们.名称) || ...)) continue;
                    报告->未知键.push_back(路径.empty() ? k : 路径 + '.' + k);
                }
            },
            T::字段表());
        return true;
    }
};

constexpr std::string_view 字节序标记 = "\xEF\xBB\xBF";

}  // namespace

std::optional<秘钥> 解析秘钥(std::string_view 文本) {
    if (文本.size() != 7) return std::nullopt;
    秘钥 k{};
    for (std::size_t i = 0; i < 7; ++i) {
        const auto c = static_cast<unsigned char>(文本[i]);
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

std::string 写JSON(const 基础& 记录) {
    std::string o;
    o.reserve(4096);
    写值(o, 记录);
    return o;
}

结果<基础> 读JSON(std::string_view 文本, 读取报告* 报告) {
    json j;
    try {
        j = json::parse(文本.begin(), 文本.end());
    } catch (const std::exception& e) {
        return 结果<基础>::失败(std::string("JSON 有误：") + e.what());
    }
    if (!j.is_object()) return 结果<基础>::失败("JSON 的最外层不是对象");
    基础 r;
    读者{报告, {}}.读(j, r);
    return 结果<基础>::成功(std::move(r));
}

std::string 还原转义(std::string_view s) {
    std::string o;
    o.reserve(s.size());
    std::u16string 单元;
    for (std::size_t i = 0; i < s.size();) {
        const int u = 转义码(s, i);
        if (u < 0) {
            o += s[i++];
            continue;
        }
        // A run of escapes may spell a surrogate pair; lone surrogates become U+FFFD.
        单元.clear();
        while (i < s.size()) {
            const int v = 转义码(s, i);
            if (v < 0) break;
            单元 += static_cast<char16_t>(v);
            i += 6;
        }
        for (std::size_t k = 0; k < 单元.size(); ++k) {
            const char16_t a = 单元[k];
            if (a >= 0xD800 && a <= 0xDBFF && k + 1 < 单元.size() && 单元[k + 1] >= 0xDC00 && 单元[k + 1] <= 0xDFFF) {
                编码字符(o, 0x10000 + ((char32_t(a) - 0xD800) << 10) + (char32_t(单元[k + 1]) - 0xDC00));
                ++k;
            } else if (a >= 0xD800 && a <= 0xDFFF) {
                编码字符(o, 0xFFFD);
            } else {
                编码字符(o, a);
            }
        }
    }
    return o;
}

std::u16string 加密(std::u16string_view 文本, std::u16string_view 键) {
    std::u16string o(文本);
    if (键.empty()) return o;
    for (std::size_t i = 0; i < o.size(); ++i) o[i] = static_cast<char16_t>(o[i] ^ 键[i % 键.size()]);
    return o;
}

std::optional<std::string> 加密(std::string_view 文本, const 秘钥& k) {
    bool 低位 = true;
    for (char16_t c : k) 低位 = 低位 && c < 0x80;
    if (!低位) {
        // A key with high units may turn characters into surrogates: go through UTF-16 and check.
        if (首个坏字节(文本) != std::string_view::npos) return std::nullopt;
        return 转UTF8(加密(std::u16string_view(转UTF16(文本)), std::u16string_view(k.data(), k.size())));
    }
    // Units below 0x80 change only the low seven bits of a code unit, so every character keeps its
    // UTF-8 length and no unit becomes a surrogate: the bytes can be rewritten in place.
    std::string o(文本);
    auto* p = reinterpret_cast<unsigned char*>(o.data());
    auto* const end = p + o.size();
    std::size_t 位 = 0;
    auto 下一个 = [&] {
        const char16_t c = k[位];
        位 = 位 == 6 ? 0 : 位 + 1;
        return c;
    };
    while (p < end) {
        if (*p < 0x80) {
            *p = static_cast<unsigned char>(*p ^ 下一个());
            ++p;
            continue;
        }
        char32_t cp;
        const int n = 解码字符(p, end, cp);
        if (n == 0) return std::nullopt;
        if (cp < 0x10000) {
            cp ^= 下一个();
        } else {
            char16_t hi = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            char16_t lo = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            hi = static_cast<char16_t>(hi ^ 下一个());
            lo = static_cast<char16_t>(lo ^ 下一个());
            cp = 0x10000 + ((char32_t(hi) - 0xD800) << 10) + (char32_t(lo) - 0xDC00);
        }
        // Same length as before: write the new code point over the old bytes.
        switch (n) {
            case 2:
                p[0] = static_cast<unsigned char>(0xC0 | (cp >> 6));
                p[1] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
                break;
            case 3:
                p[0] = static_cast<unsigned char>(0xE0 | (cp >> 12));
                p[1] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
                p[2] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
                break;
            default:
                p[0] = static_cast<unsigned char>(0xF0 | (cp >> 18));
                p[1] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
                p[2] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
                p[3] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
                break;
        }
        p += n;
    }
    return o;
}

std::optional<std::string> 编码JSON(std::string_view json文本, const 秘钥& k) { return 加密(json文本, k); }

结果<std::string> 解码JSON(std::string_view 文件, const 秘钥& k) {
    if (文件.substr(0, 字节序标记.size()) == 字节序标记) 文件.remove_prefix(字节序标记.size());
    if (文件.empty()) return 结果<std::string>::失败("存档是空的");
    if (const std::size_t 坏 = 首个坏字节(文件); 坏 != std::string_view::npos)
        return 结果<std::string>::失败("存档不是有效的 UTF-8 文本（第 " + std::to_string(坏 + 1) + " 字节）");
    auto 明文 = 加密(文件, k);
    if (!明文) return 结果<std::string>::失败("存档解不开");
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
    auto 明文 = 解码JSON(文件, k);
    if (!明文) return 结果<基础>::失败(std::move(明文.错误));
    auto r = 读JSON(*明文.值);
    if (!r) r.错误 = "存档的" + r.错误;
    return r;
}

结果<std::string> 缩进JSON(std::string_view 文本) {
    try {
        const auto j = nlohmann::ordered_json::parse(文本.begin(), 文本.end());
        return 结果<std::string>::成功(j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
    } catch (const std::exception& e) {
        return 结果<std::string>::失败(std::string("JSON 有误：") + e.what());
    }
}

}  // namespace 存档文本
