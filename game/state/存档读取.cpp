// Reading the save's JSON text straight into the record, with no document tree in between. Each
// value goes to a slot (a place in the record and the way its type reads), found from the field tables:
// a record's keys by name, an array's elements appended in turn, a map's entries by key. A slot whose
// type does not take the value leaves the place as it was (the constructor's value) and skips the value
// whole; a key the record does not have is skipped the same way. The text is read by a small pass of
// our own (快读); what it does not take, nlohmann's SAX parser reads again into the same listener.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/state/存档文本.h"

namespace 存档文本 {
namespace {

/// A JSON number as the parser gives it.
struct 数值 {
    enum class 种类 { 整数, 无符号, 小数 } 种;
    std::int64_t 整 = 0;
    std::uint64_t 无符号整 = 0;
    double 小 = 0;

    double 作小数() const {
        return 种 == 种类::整数 ? static_cast<double>(整) : 种 == 种类::无符号 ? static_cast<double>(无符号整) : 小;
    }
};

struct 读法;

/// Where a value goes: a place and the way its type reads. No way: the value is skipped.
struct 槽 {
    void* 目标 = nullptr;
    const 读法* 法 = nullptr;
};

/// How one type reads. The value readers return nullptr when the value was taken, otherwise what was
/// expected (for the report); a missing reader means the type never takes that kind of value.
struct 读法 {
    const char* 期望;  ///< what the type expects, for values of the wrong kind
    const char* (*数)(void*, const 数值&) = nullptr;
    const char* (*布尔)(void*, bool) = nullptr;
    const char* (*字符串)(void*, std::string_view) = nullptr;
    void (*开对象)(void*) = nullptr;             ///< set for records and maps
    槽 (*键)(void*, std::string_view) = nullptr;  ///< a key's slot; no way for a key it does not have
    bool 是记录 = false;                          ///< records report unknown keys, maps have none
    void (*开数组)(void*) = nullptr;             ///< set for arrays
    槽 (*元素)(void*) = nullptr;                 ///< appends an element and gives its slot
};

template <class T>
concept 有字段表 = requires { T::字段表(); };

template <class T>
struct 类型读法;

template <class T>
const 读法* 法于() {
    return &类型读法<T>::值;
}

template <>
struct 类型读法<double> {
    static constexpr 读法 值{"数", [](void* p, const 数值& v) -> const char* {
                                 *static_cast<double*>(p) = v.作小数();
                                 return nullptr;
                             }};
};

template <>
struct 类型读法<int> {
    static const char* 读(void* p, const 数值& v) {
        long long x = 0;
        switch (v.种) {
            case 数值::种类::无符号:
                if (v.无符号整 > 0x7FFFFFFFull) return "int 范围内的整数";
                x = static_cast<long long>(v.无符号整);
                break;
            case 数值::种类::整数:
                x = v.整;
                break;
            case 数值::种类::小数:
                if (v.小 != std::trunc(v.小) || std::fabs(v.小) > 2147483648.0) return "整数";
                x = static_cast<long long>(v.小);
                break;
        }
        if (x < -2147483648LL || x > 2147483647LL) return "int 范围内的整数";
        *static_cast<int*>(p) = static_cast<int>(x);
        return nullptr;
    }
    static constexpr 读法 值{"整数", &读};
};

template <>
struct 类型读法<bool> {
    static constexpr 读法 值{"true 或 false", nullptr, [](void* p, bool v) -> const char* {
                                 *static_cast<bool*>(p) = v;
                                 return nullptr;
                             }};
};

template <>
struct 类型读法<std::string> {
    static constexpr 读法 值{"字符串", nullptr, nullptr, [](void* p, std::string_view v) -> const char* {
                                 static_cast<std::string*>(p)->assign(v);
                                 return nullptr;
                             }};
};

template <>
struct 类型读法<日期时间> {
    static constexpr 读法 值{"日期时间字符串", nullptr, nullptr, [](void* p, std::string_view v) -> const char* {
                                 const auto t = 日期时间::解析(v);
                                 if (!t) return "\"MM/dd/yyyy HH:mm:ss\" 形式的日期时间";
                                 *static_cast<日期时间*>(p) = *t;
                                 return nullptr;
                             }};
};

template <class T>
struct 类型读法<std::vector<T>> {
    static constexpr 读法 值 = [] {
        读法 f{"数组"};
        f.开数组 = [](void* p) { static_cast<std::vector<T>*>(p)->clear(); };
        f.元素 = [](void* p) { return 槽{&static_cast<std::vector<T>*>(p)->emplace_back(), 法于<T>()}; };
        return f;
    }();
};

template <class T>
struct 类型读法<std::map<std::string, T>> {
    static constexpr 读法 值 = [] {
        读法 f{"对象"};
        f.开对象 = [](void* p) { static_cast<std::map<std::string, T>*>(p)->clear(); };
        f.键 = [](void* p, std::string_view k) {
            auto& m = *static_cast<std::map<std::string, T>*>(p);
            return 槽{&m[std::string(k)], 法于<T>()};
        };
        return f;
    }();
};

// A record's keys: in declaration order (how the game writes them, so the next key is nearly always
// the one after the last) and sorted by name for any other order.
template <有字段表 T>
struct 类型读法<T> {
    using 取法 = 槽 (*)(void*);
    struct 项 {
        std::string_view 名;
        取法 取;
    };

    template <std::size_t I>
    static 槽 取第(void* p) {
        static constexpr auto 表 = T::字段表();
        auto& 成员 = static_cast<T*>(p)->*(std::get<I>(表).成员);
        return 槽{&成员, 法于<std::remove_reference_t<decltype(成员)>>()};
    }

    template <std::size_t... I>
    static auto 建(std::index_sequence<I...>) {
        static constexpr auto 表 = T::字段表();
        return std::array<项, sizeof...(I)>{项{std::get<I>(表).名称, &取第<I>}...};
    }
    static constexpr std::size_t 个数 = std::tuple_size_v<decltype(T::字段表())>;

    static const auto& 声明序() {
        static const auto a = 建(std::make_index_sequence<个数>{});
        return a;
    }
    static const auto& 名字序() {
        static const auto a = [] {
            auto b = 声明序();
            std::sort(b.begin(), b.end(), [](const 项& x, const 项& y) { return x.名 < y.名; });
            return b;
        }();
        return a;
    }

    // Where the next key is expected, per type and thread (records of one type never nest).
    static inline thread_local std::size_t 下一个 = 0;

    static 槽 键(void* p, std::string_view k) {
        const auto& 序 = 声明序();
        if (下一个 < 个数 && 序[下一个].名 == k) return 序[下一个++].取(p);
        const auto& 名 = 名字序();
        const auto it = std::lower_bound(名.begin(), 名.end(), k, [](const 项& x, std::string_view y) { return x.名 < y; });
        if (it == 名.end() || it->名 != k) return {};
        for (std::size_t i = 0; i < 个数; ++i)
            if (序[i].名 == k) 下一个 = i + 1;  // a reader that writes another order: follow it
        return it->取(p);
    }

    static constexpr 读法 值 = [] {
        读法 f{"对象"};
        f.开对象 = [](void*) { 下一个 = 0; };
        f.键 = &键;
        f.是记录 = true;
        return f;
    }();
};

/// The parser's listener: a stack of the open objects and arrays with the slot each fills.
class 读取器 {
public:
    using json = nlohmann::json;

    读取器(基础& 记录, 读取报告* 报告) : 报告_(报告), 根_{&记录, 法于<基础>()} {}

    bool 是对象() const { return 根是对象_; }
    const std::string& 错误() const { return 错误_; }

    bool null() {
        return 标量([](const 读法& f, void*) { return f.期望; });  // null is no value of any type
    }
    bool boolean(bool v) {
        return 标量([v](const 读法& f, void* p) { return f.布尔 ? f.布尔(p, v) : f.期望; });
    }
    bool number_integer(std::int64_t v) { return 数(数值{数值::种类::整数, v, 0, 0}); }
    bool number_unsigned(std::uint64_t v) { return 数(数值{数值::种类::无符号, 0, v, 0}); }
    bool number_float(double v, const std::string&) { return 小数(v); }
    bool 小数(double v) { return 数(数值{数值::种类::小数, 0, 0, v}); }
    bool string(std::string& v) { return 字符串(v); }
    bool 字符串(std::string_view v) {
        return 标量([v](const 读法& f, void* p) { return f.字符串 ? f.字符串(p, v) : f.期望; });
    }
    bool binary(json::binary_t&) { return true; }  // text JSON has none

    bool start_object(std::size_t) {
        std::size_t 回退 = 0;
        槽 s = 下一个(回退, true);
        if (s.法 && !s.法->开对象) {
            警(s.法->期望);
            s = {};
        }
        if (s.法) s.法->开对象(s.目标);
        栈_.push_back({s, false, 0, 回退, 0, {}});
        return true;
    }
    bool key(std::string& k) { return 键(k); }
    bool 键(std::string_view k) {
        层& t = 栈_.back();
        t.键前 = 路径_.size();
        t.待读 = {};
        if (!t.自身.法) return true;
        t.待读 = t.自身.法->键(t.自身.目标, k);
        if (报告_) {
            if (!t.自身.法->是记录 || !路径_.empty()) 路径_ += '.';
            路径_ += k;
            if (!t.待读.法) 报告_->未知键.push_back(路径_);
        }
        return true;
    }
    bool end_object() { return 关(); }
    bool start_array(std::size_t) {
        std::size_t 回退 = 0;
        槽 s = 下一个(回退, false);
        if (s.法 && !s.法->开数组) {
            警(s.法->期望);
            s = {};
        }
        if (s.法) s.法->开数组(s.目标);
        栈_.push_back({s, true, 0, 回退, 0, {}});
        return true;
    }
    bool end_array() { return 关(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        错误_ = e.what();
        return false;
    }

private:
    struct 层 {
        槽 自身;             ///< what this object or array fills (no way: skipped)
        bool 数组;
        std::size_t 下标;    ///< next element's index
        std::size_t 回退;    ///< the path's length before this value
        std::size_t 键前;    ///< the path's length before the last key
        槽 待读;             ///< the last key's slot
    };

    /// The slot of the value that starts now, the path extended to it; `回退` is the length to cut the
    /// path back to once the value is read.
    槽 下一个(std::size_t& 回退, bool 对象) {
        回退 = 路径_.size();
        if (栈_.empty()) {
            // The document itself: only an object is a record.
            根是对象_ = 对象;
            return 对象 ? 根_ : 槽{};
        }
        层& t = 栈_.back();
        if (!t.数组) {
            回退 = t.键前;
            return t.待读;
        }
        const std::size_t i = t.下标++;
        if (!t.自身.法) return {};
        if (报告_) 路径_ += '[' + std::to_string(i) + ']';
        return t.自身.法->元素(t.自身.目标);
    }

    template <class 读>
    bool 标量(读&& 读入) {
        std::size_t 回退 = 0;
        const 槽 s = 下一个(回退, false);
        if (s.法)
            if (const char* 期望 = 读入(*s.法, s.目标)) 警(期望);
        路径_.resize(回退);
        return true;
    }
    bool 数(const 数值& v) {
        return 标量([&v](const 读法& f, void* p) { return f.数 ? f.数(p, v) : f.期望; });
    }
    bool 关() {
        路径_.resize(栈_.back().回退);
        栈_.pop_back();
        return true;
    }
    void 警(std::string_view 期望) {
        if (报告_) 报告_->类型不对.push_back(路径_ + "：应为" + std::string(期望) + "，已忽略");
    }

    读取报告* 报告_;
    槽 根_;
    std::vector<层> 栈_;
    std::string 路径_;  ///< where in the document we are, kept only for the report
    bool 根是对象_ = false;
    std::string 错误_;
};

/// Our own pass over the text, for the forms the game writes: it calls the listener as nlohmann's
/// parser would (same values, same order) and gives false at the first thing it does not take. It
/// takes only text nlohmann takes, and leaves to it some rare valid forms ("\u" escapes, numbers out of
/// range), so a false answer means "ask nlohmann", which reads the text again and gives its message.
/// Nesting is kept on a stack of its own, not by recursion. With a source, the text comes in pieces
/// (源::补 appends the next one to the window and gives false at the end), and the window keeps only
/// the token being read.
struct 无源 {
    static constexpr bool 只有UTF8 = false;  ///< the text may hold bytes that are not UTF-8
    bool 补(std::string&) { return false; }
};

template <class 听者, class 源 = 无源>
class 快读 {
public:
    快读(std::string_view 文本, 听者& 听)
        : p_(文本.data()), e_(文本.data() + 文本.size()), 留_(p_), 听_(听) {}
    快读(源& s, 听者& 听) : p_(窗_.data()), e_(p_), 留_(p_), 听_(听), 源_(&s) {}

    bool 读() {
        // A leading byte-order mark (not in pieces: the save's plain text never starts with one).
        if (!源_ && e_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") p_ += 3;
        std::vector<bool> 栈;  // true: an array is open, false: an object
    值:
        空白();
        if (p_ == e_) return false;
        switch (*p_) {
            case '{':
                ++p_;
                听_.start_object(std::size_t(-1));
                空白();
                if (p_ != e_ && *p_ == '}') {
                    ++p_;
                    听_.end_object();
                    goto 值后;
                }
                栈.push_back(false);
                goto 键;
            case '[':
                ++p_;
                听_.start_array(std::size_t(-1));
                空白();
                if (p_ != e_ && *p_ == ']') {
                    ++p_;
                    听_.end_array();
                    goto 值后;
                }
                栈.push_back(true);
                goto 值;
            case '"': {
                std::string_view v;
                if (!串(v)) return false;
                听_.字符串(v);
                goto 值后;
            }
            case 't':
                if (!字面("true")) return false;
                听_.boolean(true);
                goto 值后;
            case 'f':
                if (!字面("false")) return false;
                听_.boolean(false);
                goto 值后;
            case 'n':
                if (!字面("null")) return false;
                听_.null();
                goto 值后;
            default:
                if (!数()) return false;
                goto 值后;
        }
    键: {
        空白();
        std::string_view k;
        if (p_ == e_ || *p_ != '"' || !串(k)) return false;
        听_.键(k);
        空白();
        if (p_ == e_ || *p_ != ':') return false;
        ++p_;
        goto 值;
    }
    值后:
        空白();
        if (栈.empty()) return p_ == e_;
        if (p_ == e_) return false;
        if (*p_ == ',') {
            ++p_;
            if (栈.back()) goto 值;
            goto 键;
        }
        if (*p_ == (栈.back() ? ']' : '}')) {
            ++p_;
            if (栈.back())
                听_.end_array();
            else
                听_.end_object();
            栈.pop_back();
            goto 值后;
        }
        return false;
    }

private:
    /// The next piece into the window, keeping the text from 留_ (the token being read) on; false at
    /// the end of the text.
    bool 补() {
        if (!源_) return false;
        const std::size_t 留 = static_cast<std::size_t>(留_ - 窗_.data()), 读到 = static_cast<std::size_t>(p_ - 窗_.data());
        窗_.erase(0, 留);
        const std::size_t 旧 = 窗_.size();
        const bool 有新 = 源_->补(窗_) && 窗_.size() > 旧;
        留_ = 窗_.data();
        p_ = 留_ + (读到 - 留);
        e_ = 窗_.data() + 窗_.size();
        return 有新;
    }
    bool 有() { return p_ != e_ || 补(); }
    bool 够(std::size_t n) {
        while (static_cast<std::size_t>(e_ - p_) < n)
            if (!补()) return false;
        return true;
    }

    /// Skips white space; p_ == e_ afterwards only at the end of the text. The game writes none, so
    /// the first byte nearly always settles it.
    void 空白() {
        if (p_ != e_ && static_cast<unsigned char>(*p_) > ' ') [[likely]]
            return;
        while (true) {
            if (p_ == e_) {
                留_ = p_;
                if (!补()) return;
            }
            if (*p_ != ' ' && *p_ != '\n' && *p_ != '\r' && *p_ != '\t') return;
            ++p_;
        }
    }

    bool 字面(std::string_view w) {
        留_ = p_;
        if (!够(w.size()) || std::string_view(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }

    static bool 续(unsigned char c) { return (c & 0xC0) == 0x80; }

    /// One well-formed UTF-8 character of 2 to 4 bytes at p_ (the forms nlohmann takes), stepped over.
    bool 多字节() {
        const unsigned b = static_cast<unsigned char>(*p_);
        if (!够(b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2)) return false;
        const auto* u = reinterpret_cast<const unsigned char*>(p_);
        const std::ptrdiff_t 余 = e_ - p_;
        if (b >= 0xC2 && b <= 0xDF) {
            if (余 < 2 || !续(u[1])) return false;
            p_ += 2;
            return true;
        }
        if (b >= 0xE0 && b <= 0xEF) {
            if (余 < 3 || !续(u[1]) || !续(u[2])) return false;
            if ((b == 0xE0 && u[1] < 0xA0) || (b == 0xED && u[1] > 0x9F)) return false;
            p_ += 3;
            return true;
        }
        if (b >= 0xF0 && b <= 0xF4) {
            if (余 < 4 || !续(u[1]) || !续(u[2]) || !续(u[3])) return false;
            if ((b == 0xF0 && u[1] < 0x90) || (b == 0xF4 && u[1] > 0x8F)) return false;
            p_ += 4;
            return true;
        }
        return false;
    }

    /// Steps over the bytes at p_ that stand in a string as they are, eight at a time while eight are in
    /// the window: everything but '"', '\\', control characters and, unless the source gives only
    /// well-formed UTF-8, bytes of 0x80 and above (those are checked a character at a time).
    void 平常字节() {
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t 一 = 0x0101010101010101ull, 高 = 0x8080808080808080ull;
            while (e_ - p_ >= 8) {
                std::uint64_t w;
                std::memcpy(&w, p_, 8);
                const std::uint64_t 引号 = w ^ (一 * '"'), 斜杠 = w ^ (一 * '\\');
                // A byte is flagged when it is zero (or, for the control test, below 0x20); a flag can
                // be wrong only above the first true one, which is all that is used.
                std::uint64_t 特 = ((引号 - 一) & ~引号) | ((斜杠 - 一) & ~斜杠) | ((w - 一 * 0x20) & ~w);
                特 = 源::只有UTF8 ? 特 & 高 : (特 | w) & 高;
                if (特) {
                    p_ += std::countr_zero(特) / 8;
                    return;
                }
                p_ += 8;
            }
        }
    }

    /// A string at p_ (its opening quote): `v` views the text itself when it has no escape, otherwise
    /// the decoded copy in 缓冲_.
    bool 串(std::string_view& v) {
        留_ = ++p_;
        bool 有转义 = false;
        while (true) {
            if (!有转义) 平常字节();
            if (!有()) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') break;
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!有转义) {
                    缓冲_.assign(留_, p_);
                    有转义 = true;
                }
                ++p_;
                if (!有()) return false;
                switch (*p_) {
                    case '"': 缓冲_ += '"'; break;
                    case '\\': 缓冲_ += '\\'; break;
                    case '/': 缓冲_ += '/'; break;
                    case 'b': 缓冲_ += '\b'; break;
                    case 'f': 缓冲_ += '\f'; break;
                    case 'n': 缓冲_ += '\n'; break;
                    case 'r': 缓冲_ += '\r'; break;
                    case 't': 缓冲_ += '\t'; break;
                    default: return false;  // "\u" (the game never writes it) and anything else: nlohmann's
                }
                ++p_;
                continue;
            }
            const std::size_t 字 = static_cast<std::size_t>(p_ - 留_);
            if (c < 0x80 || 源::只有UTF8)
                ++p_;
            else if (!多字节())
                return false;
            if (有转义) 缓冲_.append(留_ + 字, p_);
        }
        v = 有转义 ? std::string_view(缓冲_) : std::string_view(留_, static_cast<std::size_t>(p_ - 留_));
        ++p_;
        return true;
    }

    static bool 位(char c) { return c >= '0' && c <= '9'; }

    /// A number at p_: an integer as int64 (negative) or uint64, anything else as the nearest double,
    /// exactly as nlohmann reads them (std::from_chars rounds as strtod does).
    bool 数() {
        留_ = p_;
        const bool 负 = *p_ == '-';
        if (负) ++p_;
        if (!有()) return false;
        if (*p_ == '0')
            ++p_;
        else if (*p_ >= '1' && *p_ <= '9')
            while (有() && 位(*p_)) ++p_;
        else
            return false;
        bool 整 = true;
        if (有() && *p_ == '.') {
            整 = false;
            ++p_;
            if (!有() || !位(*p_)) return false;
            while (有() && 位(*p_)) ++p_;
        }
        if (有() && (*p_ == 'e' || *p_ == 'E')) {
            整 = false;
            ++p_;
            if (有() && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!有() || !位(*p_)) return false;
            while (有() && 位(*p_)) ++p_;
        }
        if (整) {
            if (负) {
                std::int64_t v = 0;
                const auto r = std::from_chars(留_, p_, v);
                if (r.ec == std::errc{} && r.ptr == p_) return 听_.number_integer(v), true;
            } else {
                std::uint64_t v = 0;
                const auto r = std::from_chars(留_, p_, v);
                if (r.ec == std::errc{} && r.ptr == p_) return 听_.number_unsigned(v), true;
            }
            // Too large for 64 bits: nlohmann reads it as a double, as below.
        }
        double d = 0;
        const auto r = std::from_chars(留_, p_, d);
        if (r.ec != std::errc{} || r.ptr != p_ || !std::isfinite(d)) return false;
        听_.小数(d);
        return true;
    }

    std::string 窗_;     ///< the pieces read so far, from the token being read on (with a source)
    const char* p_;      ///< the next byte
    const char* e_;      ///< the end of the text, or of the window
    const char* 留_;     ///< where the token being read starts
    听者& 听_;
    源* 源_ = nullptr;
    std::string 缓冲_;   ///< a string with escapes, decoded
};

/// The save file's bytes unscrambled a piece (about 块 bytes, cut before a character's first byte) at
/// a time.
struct 解扰源 {
    /// 原处加密 refuses bytes that are not UTF-8 and a piece ends before a character's first byte, so
    /// the window holds whole, well-formed characters only.
    static constexpr bool 只有UTF8 = true;
    std::string_view 剩;
    const 秘钥& 键;
    std::size_t 块;
    std::size_t 位 = 0;
    bool 坏 = false;  ///< bytes that are not UTF-8 were met

    bool 补(std::string& 窗) {
        if (剩.empty() || 坏) return false;
        std::size_t n = std::min(剩.size(), 块);
        while (n < 剩.size() && (static_cast<unsigned char>(剩[n]) & 0xC0) == 0x80) ++n;
        const std::size_t 旧 = 窗.size();
        窗.append(剩.data(), n);
        剩.remove_prefix(n);
        if (!原处加密(窗.data() + 旧, n, 键, 位)) {
            坏 = true;
            窗.resize(旧);
            return false;
        }
        return true;
    }
};

}  // namespace

结果<基础> 读JSON(std::string_view 文本, 读取报告* 报告) {
    const std::size_t 类型不对 = 报告 ? 报告->类型不对.size() : 0, 未知键 = 报告 ? 报告->未知键.size() : 0;
    基础 r;
    std::optional<读取器> 读(std::in_place, r, 报告);
    if (!快读<读取器>(文本, *读).读()) {
        // nlohmann reads it again from the start, into a fresh record and report.
        if (报告) {
            报告->类型不对.resize(类型不对);
            报告->未知键.resize(未知键);
        }
        r = 基础{};
        读.emplace(r, 报告);
        if (!nlohmann::json::sax_parse(文本.begin(), 文本.end(), &*读)) return 结果<基础>::失败("JSON 有误：" + 读->错误());
    }
    if (!读->是对象()) return 结果<基础>::失败("JSON 的最外层不是对象");
    return 结果<基础>::成功(std::move(r));
}

std::optional<基础> 边解边读(std::string_view 文件, const 秘钥& k, std::size_t 块) {
    for (char16_t c : k)
        if (c >= 0x80) return std::nullopt;
    if (文件.substr(0, 3) == "\xEF\xBB\xBF") 文件.remove_prefix(3);
    解扰源 源{文件, k, 块 == 0 ? 1 : 块};
    基础 r;
    读取器 读(r, nullptr);
    // The whole file unscrambled and read, and an object: then the first character was its brace.
    if (!快读<读取器, 解扰源>(源, 读).读() || 源.坏 || !源.剩.empty() || !读.是对象()) return std::nullopt;
    return r;
}

}  // namespace 存档文本
