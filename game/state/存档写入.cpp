// The save's JSON text from the record (steps 1 and 2 of the file form): keys in the order of the field
// tables, numbers in the save form, strings with their "\uXXXX" sequences turned into characters. The
// save file's bytes (step 3 too) are the same text scrambled in place, in the same buffer.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Utf8.h"
#include "game/state/存档文本.h"
#include "game/state/数值格式.h"

namespace 存档文本 {
namespace {

// The writer's output: a buffer of the caller's, reused from the last save (its memory is kept), written
// through plain pointers; it grows by doubling and is cut to the length written at the end.
class 输出 {
public:
    /// Room kept past any write (a key's slot is copied whole).
    static constexpr std::size_t 余量 = 8;

    explicit 输出(std::string& 缓冲) : 文本(缓冲) {
        数据 = 文本.data();
        容量 = 文本.size();
    }

    char* 尾(std::size_t 至少) {
        if (长 + 至少 + 余量 > 容量) [[unlikely]]
            加大(至少);
        return 数据 + 长;
    }
    void 前进(std::size_t n) { 长 += n; }
    void append(const char* p, std::size_t n) {
        std::memcpy(尾(n), p, n);
        长 += n;
    }
    void operator+=(char c) { *尾(1) = c, ++长; }
    void operator+=(std::string_view s) { append(s.data(), s.size()); }
    std::size_t 大小() const { return 长; }
    /// Notes that a character outside the basic plane was written.
    void 记下四字节() { 四字节_ = true; }
    bool 有四字节() const { return 四字节_; }

    /// Cuts the buffer to the length written.
    void 结束() { 文本.resize(长); }

private:
    // Within the string's memory the length grows a piece at a time (what is exposed is zeroed first),
    // beyond it the memory doubles. Out of line and given only the string, so the writer never hands
    // the output itself to a call.
    void 加大(std::size_t 至少) {
        数据 = 放大(文本, 长 + 至少 + 余量);
        容量 = 文本.size();
    }
    [[gnu::noinline]] static char* 放大(std::string& 文本, std::size_t 要) {
        文本.resize(要 <= 文本.capacity() ? std::min(文本.capacity(), 要 + 4096) : 要 * 2);
        return 文本.data();
    }

    std::string& 文本;
    char* 数据 = nullptr;
    std::size_t 容量 = 0;
    std::size_t 长 = 0;
    bool 四字节_ = false;
};

// A record's keys as written, `"名称":` with the separating ',' in front of all but the first, each
// in a fixed slot so that copying one is a few fixed-size moves.
struct 键槽 {
    static constexpr std::size_t 宽 = 64;
    char 字[宽] = {};
    std::size_t 长 = 0;
};

template <class T>
using 键槽表 = std::array<键槽, std::tuple_size_v<decltype(T::字段表())>>;

template <class T>
[[gnu::noinline]] const 键槽表<T>& 明键表() {
    static const auto 表 = [] {
        constexpr auto 字段们 = T::字段表();
        键槽表<T> 槽{};
        std::size_t i = 0;
        std::apply(
            [&](const auto&... f) {
                auto 填 = [&](std::string_view 名) {
                    std::string t = (i ? "," : "") + std::string("\"") + std::string(名) + "\":";
                    // A field name longer than any the game has, or outside the basic plane.
                    if (t.size() > 键槽::宽 || std::ranges::any_of(t, [](char c) { return static_cast<unsigned char>(c) >= 0xF0; }))
                        std::abort();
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
    if (cp >= 0x10000) o.记下四字节();
    engine::utf8::append(o, cp);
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
                const int n = engine::utf8::decode(base + i, end, cp);
                if (n == 0) break;
                if (n == 4) o.记下四字节();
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
    if (static_cast<unsigned>(v) < 10) {  // most counts and levels
        *p = static_cast<char>('0' + v);
        o.前进(1);
        return;
    }
    o.前进(static_cast<std::size_t>(std::to_chars(p, p + 16, v).ptr - p));
}

void 写值(输出& o, bool v) {
    // A whole word copied, the length counted after.
    std::memcpy(o.尾(8), v ? "true\0\0\0\0" : "false\0\0\0", 8);
    o.前进(v ? 4 : 5);
}
void 写值(输出& o, const std::string& v) { 写字符串(o, v); }

void 写值(输出& o, const 日期时间& v) {
    char* p = o.尾(34);
    *p = '"';
    char* e = v.写文本(p + 1);
    *e++ = '"';
    o.前进(static_cast<std::size_t>(e - p));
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
    const auto& 键们 = 明键表<T>();
    o += '{';
    std::size_t i = 0;
    std::apply(
        [&](const auto&... 字段们) {
            auto 写一个 = [&](const auto& f) {
                const 键槽& 键 = 键们[i++];
                std::memcpy(o.尾(键槽::宽), 键.字, 键槽::宽);
                o.前进(键.长);
                写值(o, r.*(f.成员));
            };
            (写一个(字段们), ...);
        },
        表);
    o += '}';
}

}  // namespace

// The writers are one function each, every call inlined but those that take no part of the output (the
// numbers' and dates' forms, the key tables, the growth): the output stays local, its length in a
// register rather than stored and read back around each call.
[[gnu::flatten]] std::string 写JSON(const 基础& 记录) {
    // Start from the size of the last text written on this thread: saves grow slowly.
    static thread_local std::size_t 上次 = 8192;
    std::string 文本(上次 + 上次 / 4, '\0');
    输出 o(文本);
    写值(o, 记录);
    o.结束();
    上次 = 文本.size();
    return 文本;
}

[[gnu::flatten]] void 编码存档(const 基础& 记录, std::string& 文件, const 秘钥& k) {
    for (char16_t c : k)
        if (c >= 0x80) {
            // A key with high units may change a character's length: the long way, through UTF-16.
            文件 = *加密(写JSON(记录), k);
            return;
        }
    // The plain text first, then scrambled in place in one pass.
    输出 o(文件);
    写值(o, 记录);
    char* const 文本 = o.尾(整段加密余量) - o.大小();
    if (o.有四字节()) {
        std::size_t 位 = 0;
        原处加密(文本, o.大小(), k, 位);
    } else {
        整段加密(文本, o.大小(), k);
    }
    o.结束();
}

std::string 编码存档(const 基础& 记录, const 秘钥& k) {
    static thread_local std::size_t 上次 = 8192;
    std::string 文件(上次 + 上次 / 4, '\0');
    编码存档(记录, 文件, k);
    上次 = 文件.size();
    return 文件;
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
                engine::utf8::append(o, 0x10000 + ((char32_t(a) - 0xD800) << 10) + (char32_t(单元[k + 1]) - 0xDC00));
                ++k;
            } else if (a >= 0xD800 && a <= 0xDFFF) {
                engine::utf8::append(o, 0xFFFD);
            } else {
                engine::utf8::append(o, a);
            }
        }
    }
    return o;
}

}  // namespace 存档文本
