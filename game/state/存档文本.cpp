#include "game/state/存档文本.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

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

template <class 输出类>
void 编码字符(输出类& o, char32_t cp) {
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

// The writer's output: a buffer grown by doubling and written through plain pointers, never
// zero-filled; the text is copied into a string once at the end.
class 输出 {
public:
    explicit 输出(std::size_t 初始) : 缓冲(new char[初始]), 容量(初始) {}

    char* 尾(std::size_t 至少) {
        if (长 + 至少 > 容量) {
            const std::size_t 新容量 = (长 + 至少) * 2;
            std::unique_ptr<char[]> 新(new char[新容量]);
            std::memcpy(新.get(), 缓冲.get(), 长);
            缓冲 = std::move(新);
            容量 = 新容量;
        }
        return 缓冲.get() + 长;
    }
    void 前进(std::size_t n) { 长 += n; }
    void append(const char* p, std::size_t n) {
        std::memcpy(尾(n), p, n);
        长 += n;
    }
    void append(const char* b, const char* e) { append(b, static_cast<std::size_t>(e - b)); }
    void operator+=(char c) { *尾(1) = c, ++长; }
    void operator+=(std::string_view s) { append(s.data(), s.size()); }
    std::size_t 大小() const { return 长; }
    std::string 取出() const { return std::string(缓冲.get(), 长); }

private:
    std::unique_ptr<char[]> 缓冲;
    std::size_t 容量;
    std::size_t 长 = 0;
};

// A record's keys as written, `"名称":` with the separating ',' in front of all but the first, each
// in a fixed slot so that copying one is a few fixed-size moves.
struct 键槽 {
    static constexpr std::size_t 宽 = 64;
    char 字[宽] = {};
    std::size_t 长 = 0;
};

template <class T>
const auto& 键表() {
    static const auto 表 = [] {
        constexpr auto 字段们 = T::字段表();
        std::array<键槽, std::tuple_size_v<decltype(字段们)>> 槽{};
        std::size_t i = 0;
        std::apply(
            [&](const auto&... f) {
                auto 填 = [&](std::string_view 名) {
                    std::string t = (i ? "," : "") + std::string("\"") + std::string(名) + "\":";
                    if (t.size() > 键槽::宽) std::abort();  // a field name longer than any the game has
                    std::memcpy(槽[i].字, t.data(), t.size());
                    槽[i].长 = t.size();
                    ++i;
                };
                (填(f.名称), ...);
            },
            字段们);
        return 槽;
    }();
    return 表;
}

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
void 写字符(输出& o, char32_t cp) {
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
void 写字符串(输出& o, std::string_view s) {
    o += '"';
    const auto* base = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = base + s.size();
    std::size_t i = 0;
    while (i < s.size()) {
        // Copy the longest run that stands as it is: printable ASCII other than '"' and '\', and
        // well-formed multi-byte characters.
        const std::size_t 起 = i;
        while (i < s.size()) {
            const unsigned char b = base[i];
            if (b >= 0x20 && b < 0x80 && b != '"' && b != '\\') {
                ++i;
            } else if (b >= 0x80) {
                char32_t cp;
                const int n = 解码字符(base + i, end, cp);
                if (n == 0) break;
                i += static_cast<std::size_t>(n);
            } else {
                break;
            }
        }
        o.append(s.data() + 起, i - 起);
        if (i >= s.size()) break;
        const unsigned char b = base[i];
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
            写字符(o, '\\');
            ++i;
        } else if (b >= 0x80) {
            写字符(o, 0xFFFD);  // not UTF-8
            ++i;
        } else {
            写字符(o, b);
            ++i;
        }
    }
    o += '"';
}

// The largest double that the 15-digit form can write without reading back as an overflow.
constexpr double 最大可写 = 1.79769313486231E+308;

void 写值(输出& o, double v) {
    if (std::isnan(v)) {
        // No number stands for NaN; null reads back as "missing", i.e. the constructor value.
        o += "null";
        return;
    }
    if (std::fabs(v) > 最大可写) v = std::signbit(v) ? -最大可写 : 最大可写;
    char* p = o.尾(48);
    o.前进(static_cast<std::size_t>(数值格式::写存档(p, v) - p));
}

void 写值(输出& o, int v) {
    char* p = o.尾(16);
    o.前进(static_cast<std::size_t>(std::to_chars(p, p + 16, v).ptr - p));
}

void 写值(输出& o, bool v) { o += v ? std::string_view("true") : std::string_view("false"); }
void 写值(输出& o, const std::string& v) { 写字符串(o, v); }

void 写值(输出& o, const 日期时间& v) {
    o += '"';
    o += v.文本();
    o += '"';
}

template <class T>
concept 有字段表 = requires { T::字段表(); };

template <有字段表 T>
void 写值(输出& o, const T& r);

template <class T>
void 写值(输出& o, const std::vector<T>& v) {
    o += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) o += ',';
        写值(o, v[i]);
    }
    o += ']';
}

template <class T>
void 写值(输出& o, const std::map<std::string, T>& m) {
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
void 写值(输出& o, const T& r) {
    static constexpr auto 表 = T::字段表();
    const auto& 键 = 键表<T>();
    o += '{';
    std::size_t i = 0;
    std::apply(
        [&](const auto&... 字段们) {
            auto 写一个 = [&](const auto& f) {
                char* d = o.尾(键槽::宽);
                std::memcpy(d, 键[i].字, 键槽::宽);
                o.前进(键[i].长);
                ++i;
                写值(o, r.*(f.成员));
            };
            (写一个(字段们), ...);
        },
        表);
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
            if (报告) 路径 += '[' + std::to_string(i) + ']';
            读(j[i], 新[i]);  // a bad element stays as constructed
            if (报告) 路径.resize(长);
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
            if (报告) 路径 += '.' + k;
            读(e, 新[k]);
            if (报告) 路径.resize(长);
        }
        m = std::move(新);
        return true;
    }
    template <有字段表 T>
    bool 读(const json& j, T& r);
};

// A record's fields sorted by name, each with its reader. The JSON object keeps its keys sorted the
// same way, so one walk over both matches them (no lookup per field).
template <有字段表 T>
struct 读表 {
    using 读函数 = void (*)(读者&, const json&, T&);
    struct 项 {
        std::string_view 名;
        读函数 读;
    };

    template <std::size_t I>
    static void 读第(读者& rd, const json& j, T& r) {
        static constexpr auto 表 = T::字段表();
        rd.读(j, r.*(std::get<I>(表).成员));
    }

    template <std::size_t... I>
    static auto 建(std::index_sequence<I...>) {
        static constexpr auto 表 = T::字段表();
        std::array<项, sizeof...(I)> a{项{std::get<I>(表).名称, &读第<I>}...};
        std::sort(a.begin(), a.end(), [](const 项& x, const 项& y) { return x.名 < y.名; });
        return a;
    }

    static const auto& 排序() {
        static const auto a = 建(std::make_index_sequence<std::tuple_size_v<decltype(T::字段表())>>{});
        return a;
    }
};

template <有字段表 T>
bool 读者::读(const json& j, T& r) {
    if (!j.is_object()) return 警("对象"), false;
    const auto& 表 = 读表<T>::排序();
    const std::size_t 长 = 路径.size();
    std::size_t i = 0;
    for (auto it = j.cbegin(); it != j.cend(); ++it) {
        const std::string& k = it.key();
        while (i < 表.size() && 表[i].名 < k) ++i;
        const bool 认识 = i < 表.size() && 表[i].名 == k;
        if (报告) {
            if (!路径.empty()) 路径 += '.';
            路径 += k;
            if (!认识) 报告->未知键.push_back(路径);
        }
        if (认识) 表[i++].读(*this, *it, r);
        if (报告) 路径.resize(长);
    }
    return true;
}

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
    // Start from the size of the last save written on this thread: saves grow slowly.
    static thread_local std::size_t 上次 = 8192;
    输出 o(上次 + 上次 / 4);
    写值(o, 记录);
    上次 = o.大小();
    return o.取出();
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
    // UTF-8 length and no unit becomes a surrogate (nor an overlong form): the bytes are rewritten in
    // place. The low seven bits of a character in the basic plane are the last byte's six bits and
    // the lowest bit of the byte before it.
    std::string o(文本);
    auto* p = reinterpret_cast<unsigned char*>(o.data());
    auto* const end = p + o.size();
    std::size_t 位 = 0;
    // Eight ASCII bytes at a time: the key bytes for positions 位 .. 位+7, as one word each.
    std::array<std::uint64_t, 7> 模式{};
    for (std::size_t j = 0; j < 7; ++j) {
        unsigned char 字节[8];
        for (std::size_t t = 0; t < 8; ++t) 字节[t] = static_cast<unsigned char>(k[(j + t) % 7]);
        std::memcpy(&模式[j], 字节, 8);
    }
    while (p < end) {
        if (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if ((w & 0x8080808080808080ull) == 0) {
                w ^= 模式[位];
                std::memcpy(p, &w, 8);
                p += 8;
                位 = 位 == 6 ? 0 : 位 + 1;  // (位 + 8) mod 7
                continue;
            }
        }
        const unsigned b = *p;
        const unsigned c = k[位];
        if (++位 == 7) 位 = 0;
        if (b < 0x80) {
            *p++ = static_cast<unsigned char>(b ^ c);
            continue;
        }
        const std::ptrdiff_t 余 = end - p;
        if (b >= 0xC2 && b <= 0xDF && 余 >= 2 && (p[1] & 0xC0) == 0x80) {
            p[0] = static_cast<unsigned char>(p[0] ^ (c >> 6));
            p[1] = static_cast<unsigned char>(p[1] ^ (c & 0x3F));
            p += 2;
            continue;
        }
        if (b >= 0xE0 && b <= 0xEF && 余 >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80 &&
            !(b == 0xE0 && p[1] < 0xA0) && !(b == 0xED && p[1] >= 0xA0)) {
            p[1] = static_cast<unsigned char>(p[1] ^ (c >> 6));
            p[2] = static_cast<unsigned char>(p[2] ^ (c & 0x3F));
            p += 3;
            continue;
        }
        // Outside the basic plane: two code units, two key positions.
        char32_t cp;
        if (解码字符(p, end, cp) != 4) return std::nullopt;
        const unsigned c2 = k[位];
        if (++位 == 7) 位 = 0;
        const char16_t hi = static_cast<char16_t>((0xD800 + ((cp - 0x10000) >> 10)) ^ c);
        const char16_t lo = static_cast<char16_t>((0xDC00 + ((cp - 0x10000) & 0x3FF)) ^ c2);
        cp = 0x10000 + ((char32_t(hi) - 0xD800) << 10) + (char32_t(lo) - 0xDC00);
        p[0] = static_cast<unsigned char>(0xF0 | (cp >> 18));
        p[1] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
        p[2] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
        p[3] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        p += 4;
    }
    return o;
}

std::optional<std::string> 编码JSON(std::string_view json文本, const 秘钥& k) { return 加密(json文本, k); }

结果<std::string> 解码JSON(std::string_view 文件, const 秘钥& k) {
    if (文件.substr(0, 字节序标记.size()) == 字节序标记) 文件.remove_prefix(字节序标记.size());
    if (文件.empty()) return 结果<std::string>::失败("存档是空的");
    auto 明文 = 加密(文件, k);
    if (!明文) {
        const std::size_t 坏 = 首个坏字节(文件);
        return 结果<std::string>::失败("存档不是有效的 UTF-8 文本（第 " + std::to_string(坏 + 1) + " 字节）");
    }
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
