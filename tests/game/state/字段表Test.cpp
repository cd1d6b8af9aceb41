#include "game/state/字段表.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/state/基础.h"
#include "game/state/存档文本.h"

namespace {

// Sets every field reachable through the field lists away from its constructor value, each to a value of
// its own (n counts the fields), so that a field the writer or the reader drops, or one read into another
// field, shows in the comparison below.
struct 填值 {
    int n = 0;

    void operator()(int& v) { v += ++n; }
    void operator()(double& v) { v += ++n + 0.25; }
    void operator()(bool& v) { v = !v; }
    void operator()(std::string& v) { v += "值" + std::to_string(++n); }
    void operator()(日期时间& v) { v = 日期时间::从日期(2026, 12, 24)->加毫秒(++n * 1000); }
    template <class T>
    void operator()(std::vector<T>& v) {
        for (T& e : v) (*this)(e);
        (*this)(v.emplace_back());
    }
    template <class T>
    void operator()(std::map<std::string, T>& v) {
        (*this)(v["键" + std::to_string(++n)]);
    }
    template <字段表细节::有字段表 T>
    void operator()(T& r) {
        std::apply([&](const auto&... 行) { ((*this)(r.*行.成员), ...); }, T::字段表());
    }
};

// Compares two values field by field through the field lists; `路径` names the first difference.
struct 比较 {
    std::string 路径;

    template <class T>
    bool operator()(const T& a, const T& b, const std::string& 在) {
        if constexpr (字段表细节::有字段表<T>) {
            return std::apply([&](const auto&... 行) { return ((*this)(a.*行.成员, b.*行.成员, 在 + "." + std::string(行.名称)) && ...); },
                              T::字段表());
        } else if constexpr (requires { a.size(); a.begin()->second; }) {
            if (a.size() != b.size()) return 路径 = 在, false;
            for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
                if (i->first != j->first || !(*this)(i->second, j->second, 在 + "[" + i->first + "]")) return false;
            return true;
        } else if constexpr (requires { a.size(); a[0]; }) {
            if (a.size() != b.size()) return 路径 = 在, false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!(*this)(a[i], b[i], 在 + "[" + std::to_string(i) + "]")) return false;
            return true;
        } else {
            return a == b || (路径 = 在, false);
        }
    }
};

// Each field of the record, and of every record it holds, differs from the value a new record has.
template <class T>
void 每个字段都不同(const T& 满, const std::string& 在) {
    const T 空{};
    std::apply(
        [&](const auto&... 行) {
            auto 查 = [&](const auto& 行0) {
                const std::string 名 = 在 + "." + std::string(行0.名称);
                比较 c;
                EXPECT_FALSE(c(满.*行0.成员, 空.*行0.成员, 名)) << 名 << " still holds its constructor value";
                using 值 = std::remove_cvref_t<decltype(满.*行0.成员)>;
                if constexpr (requires { 满.*行0.成员.begin()->second; }) {
                    using 元素 = typename 值::mapped_type;
                    if constexpr (字段表细节::有字段表<元素>) 每个字段都不同(满.*行0.成员.begin()->second, 名);
                } else if constexpr (requires { typename 值::value_type; 满.*行0.成员.back(); }) {
                    if constexpr (字段表细节::有字段表<typename 值::value_type>) 每个字段都不同(满.*行0.成员.back(), 名);
                }
            };
            (查(行), ...);
        },
        T::字段表());
}

// A record with every field of every nested record set goes through the save file and comes back equal.
TEST(字段表, 每个字段都有值的记录经存档往返不变) {
    基础 满;
    填值{}(满);
    每个字段都不同(满, "基础");

    const auto 键 = *存档文本::解析秘钥("ABCDEFG");
    const auto 读回 = 存档文本::解码存档(存档文本::编码存档(满, 键), 键);
    ASSERT_TRUE(读回) << 读回.错误;
    比较 c;
    EXPECT_TRUE(c(*读回.值, 满, "基础")) << c.路径 << " changed on the way through the save file";
}

}  // namespace
