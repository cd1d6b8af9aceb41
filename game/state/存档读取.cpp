// Reading the save's JSON text straight into the record: one pass of nlohmann's SAX parser, with no
// document tree in between. Each value goes to a slot (a place in the record and the way its type
// reads), found from the field tables: a record's keys by name, an array's elements appended in turn,
// a map's entries by key. A slot whose type does not take the value leaves the place as it was (the
// constructor's value) and skips the value whole; a key the record does not have is skipped the same way.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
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
    const char* (*字符串)(void*, std::string&) = nullptr;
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
    static constexpr 读法 值{"字符串", nullptr, nullptr, [](void* p, std::string& v) -> const char* {
                                 *static_cast<std::string*>(p) = std::move(v);
                                 return nullptr;
                             }};
};

template <>
struct 类型读法<日期时间> {
    static constexpr 读法 值{"日期时间字符串", nullptr, nullptr, [](void* p, std::string& v) -> const char* {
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
    bool number_float(double v, const std::string&) { return 数(数值{数值::种类::小数, 0, 0, v}); }
    bool string(std::string& v) {
        return 标量([&v](const 读法& f, void* p) { return f.字符串 ? f.字符串(p, v) : f.期望; });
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
    bool key(std::string& k) {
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

}  // namespace

结果<基础> 读JSON(std::string_view 文本, 读取报告* 报告) {
    基础 r;
    读取器 读(r, 报告);
    const bool 成 = nlohmann::json::sax_parse(文本.begin(), 文本.end(), &读);
    if (!成) return 结果<基础>::失败("JSON 有误：" + 读.错误());
    if (!读.是对象()) return 结果<基础>::失败("JSON 的最外层不是对象");
    return 结果<基础>::成功(std::move(r));
}

}  // namespace 存档文本
