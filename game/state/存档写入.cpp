// The save's JSON text from the record (steps 1 and 2 of the file form): keys in the order of the field
// tables, numbers in the save form, strings with their "\uXXXX" sequences turned into characters. The
// save file's bytes (step 3 too) come from the same writer, scrambling as it writes.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Utf8.h"
#include "game/state/存档文本.h"
#include "game/state/数值格式.h"

namespace 存档文本 {
namespace {

// The scramble of step 3 done as the text is written: the key's bytes for the positions j .. j+7 as
// one word each.
struct 扰码 {
    const 秘钥& 键;
    std::array<std::uint64_t, 7> 模式{};

    explicit 扰码(const 秘钥& k) : 键(k) {
        for (std::size_t j = 0; j < 7; ++j) {
            unsigned char 字节[8];
            for (std::size_t t = 0; t < 8; ++t) 字节[t] = static_cast<unsigned char>(k[(j + t) % 7]);
            std::memcpy(&模式[j], 字节, 8);
        }
    }
};

// The writer's output: a buffer of the caller's, reused from the last save (its memory is kept), written
// through plain pointers; it grows by doubling and is cut to the length written at the end.
//
// With a key the text is scrambled while it is written. Keys are copied already scrambled for the key
// position they start at; strings are scrambled over their whole UTF-8 sequences as soon as they are
// written. What lies between (punctuation, numbers, dates: ASCII, one unit a byte) is noted as a piece
// with its key position and scrambled a batch of pieces later, eight bytes at a time: reading back
// bytes just stored one at a time as whole words would wait for the stores.
class 输出 {
public:
    /// Room kept past any write (a piece's last word may reach past the end).
    static constexpr std::size_t 余量 = 8;

    输出(std::string& 缓冲, const 扰码* 扰) : 文本(缓冲), 扰_(扰) {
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
    const 扰码* 扰() const { return 扰_; }
    /// The key's position for the next unit, once 记下ASCII() has run.
    std::size_t 位() const { return 位_; }

    /// Notes what was written since the last scramble, ASCII only, as a piece to scramble.
    void 记下ASCII() {
        if (!扰_ || 长 == 已扰) return;
        待扰_[待扰数_++] = {已扰, 长 - 已扰, 位_};
        位_ = (位_ + (长 - 已扰)) % 7;
        已扰 = 长;
        if (待扰数_ == 待扰_.size()) 扰待扰();
    }
    /// Scrambles what was written since the last scramble: any UTF-8 the writer wrote (always valid).
    /// Units below 0x80 change only the low seven bits of a code unit: the last byte's six bits and the
    /// lowest bit of the byte before it.
    void 扰全部() {
        if (!扰_) return;
        auto* p = reinterpret_cast<unsigned char*>(数据) + 已扰;
        auto* const end = reinterpret_cast<unsigned char*>(数据) + 长;
        const 秘钥& k = 扰_->键;
        std::size_t 位 = 位_;
        while (p < end) {
            const unsigned b = *p;
            const unsigned c = k[位];
            if (b < 0x80) {
                *p++ = static_cast<unsigned char>(b ^ c);
            } else if (b < 0xE0) {
                p[0] = static_cast<unsigned char>(p[0] ^ (c >> 6));
                p[1] = static_cast<unsigned char>(p[1] ^ (c & 0x3F));
                p += 2;
            } else if (b < 0xF0) {
                p[1] = static_cast<unsigned char>(p[1] ^ (c >> 6));
                p[2] = static_cast<unsigned char>(p[2] ^ (c & 0x3F));
                p += 3;
            } else {
                // Outside the basic plane: two code units, two key positions.
                原处加密(reinterpret_cast<char*>(p), 4, k, 位);
                p += 4;
                continue;
            }
            位 = 位 == 6 ? 0 : 位 + 1;
        }
        位_ = 位;
        已扰 = 长;
    }
    /// Takes `n` bytes written at 尾() that were already scrambled for the key's current position,
    /// `单元` UTF-16 units long (everything before them must be noted or scrambled).
    void 已扰前进(std::size_t n, std::size_t 单元) {
        长 += n;
        已扰 = 长;
        if (扰_) 进(单元);
    }

    /// Scrambles what is left and cuts the buffer to the length written.
    void 结束() {
        记下ASCII();
        扰待扰();
        文本.resize(长);
    }

private:
    void 进(std::size_t n) {  // n below 7
        位_ += n;
        if (位_ >= 7) 位_ -= 7;
    }
    void 扰待扰() {
        for (std::size_t i = 0; i < 待扰数_; ++i) {
            auto [起, n, 位] = 待扰_[i];
            unsigned char* p = reinterpret_cast<unsigned char*>(数据) + 起;
            for (; n >= 8; n -= 8, p += 8) {
                std::uint64_t w;
                std::memcpy(&w, p, 8);
                w ^= 扰_->模式[位];
                std::memcpy(p, &w, 8);
                位 = 位 == 6 ? 0 : 位 + 1;  // (位 + 8) mod 7
            }
            if (n == 0) continue;
            if constexpr (std::endian::native == std::endian::little) {
                // The last word: only its first n bytes change (the ones after may be a key's).
                std::uint64_t w;
                std::memcpy(&w, p, 8);
                w ^= 扰_->模式[位] & ((std::uint64_t{1} << (8 * n)) - 1);
                std::memcpy(p, &w, 8);
            } else {
                for (std::size_t t = 0; t < n; ++t) p[t] ^= static_cast<unsigned char>(扰_->键[(位 + t) % 7]);
            }
        }
        待扰数_ = 0;
    }
    // Within the string's memory the length grows a piece at a time (what is exposed is zeroed first),
    // beyond it the memory doubles.
    [[gnu::noinline]] void 加大(std::size_t 至少) {
        const std::size_t 要 = 长 + 至少 + 余量;
        文本.resize(要 <= 文本.capacity() ? std::min(文本.capacity(), 要 + 4096) : 要 * 2);
        数据 = 文本.data();
        容量 = 文本.size();
    }

    std::string& 文本;
    const 扰码* 扰_;
    char* 数据 = nullptr;
    std::size_t 容量 = 0;
    std::size_t 长 = 0;
    std::size_t 已扰 = 0;
    std::size_t 位_ = 0;
    struct 片 {
        std::size_t 起, 长, 位;
    };
    std::array<片, 64> 待扰_;
    std::size_t 待扰数_ = 0;
};

// A record's keys as written, `"名称":` with the separating ',' in front of all but the first, each
// in a fixed slot so that copying one is a few fixed-size moves; `单元` is its length in UTF-16 units
// modulo the key's length.
struct 键槽 {
    static constexpr std::size_t 宽 = 64;
    char 字[宽] = {};
    std::size_t 长 = 0;
    std::size_t 单元 = 0;
};

template <class T>
using 键槽表 = std::array<键槽, std::tuple_size_v<decltype(T::字段表())>>;

template <class T>
const 键槽表<T>& 明键表() {
    static const auto 表 = [] {
        constexpr auto 字段们 = T::字段表();
        键槽表<T> 槽{};
        std::size_t i = 0;
        std::apply(
            [&](const auto&... f) {
                auto 填 = [&](std::string_view 名) {
                    std::string t = (i ? "," : "") + std::string("\"") + std::string(名) + "\":";
                    if (t.size() > 键槽::宽) std::abort();  // a field name longer than any the game has
                    std::memcpy(槽[i].字, t.data(), t.size());
                    槽[i].长 = t.size();
                    槽[i].单元 = engine::utf8::toUtf16(t).size() % 7;
                    ++i;
                };
                (填(f.名称), ...);
            },
            字段们);
        return 槽;
    }();
    return 表;
}

// The same keys scrambled for each of the seven positions of the key a key may start at, for the key
// of the last save written on this thread.
template <class T>
const std::array<键槽表<T>, 7>& 扰键表(const 秘钥& k) {
    struct 缓存 {
        std::optional<秘钥> 键;
        std::array<键槽表<T>, 7> 表;
    };
    static thread_local 缓存 c;
    if (c.键 != k) {
        for (std::size_t j = 0; j < 7; ++j) {
            c.表[j] = 明键表<T>();
            for (键槽& s : c.表[j]) {
                std::size_t p = j;
                原处加密(s.字, s.长, k, p);
            }
        }
        c.键 = k;
    }
    return c.表;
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
    o.扰全部();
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
    const auto& 明 = 明键表<T>();
    const auto* 扰 = o.扰() ? &扰键表<T>(o.扰()->键) : nullptr;
    o += '{';
    std::size_t i = 0;
    std::apply(
        [&](const auto&... 字段们) {
            auto 写一个 = [&](const auto& f) {
                o.记下ASCII();  // the key's position is known from here
                const 键槽& 键 = 扰 ? (*扰)[o.位()][i] : 明[i];
                char* d = o.尾(键槽::宽);
                std::memcpy(d, 键.字, 键槽::宽);
                o.已扰前进(键.长, 键.单元);
                ++i;
                写值(o, r.*(f.成员));
            };
            (写一个(字段们), ...);
        },
        表);
    o += '}';
}

}  // namespace

std::string 写JSON(const 基础& 记录) {
    // Start from the size of the last text written on this thread: saves grow slowly.
    static thread_local std::size_t 上次 = 8192;
    std::string 文本(上次 + 上次 / 4, '\0');
    输出 o(文本, nullptr);
    写值(o, 记录);
    o.结束();
    上次 = 文本.size();
    return 文本;
}

void 编码存档(const 基础& 记录, std::string& 文件, const 秘钥& k) {
    for (char16_t c : k)
        if (c >= 0x80) {
            // A key with high units may change a character's length: the long way, through UTF-16.
            文件 = *加密(写JSON(记录), k);
            return;
        }
    const 扰码 扰(k);
    输出 o(文件, &扰);
    写值(o, 记录);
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
