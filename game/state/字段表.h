// A record's field list for the save file: the JSON key and the member it maps to, in declaration order.
// Each saved record declares its list once (a static 字段表() returning a tuple of 字段), and both the
// save writer and the save reader walk that same list, so their key order can never drift apart.
//
// 字段表完整<记录> proves at compile time that the list is whole: the record has exactly as many data
// members as its list has rows, no two rows name the same member, and the same holds for every record
// stored in it (directly, in a std::vector or as a std::map value). 基础.cpp asserts it for the save
// record, so a member added without its row does not build.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

template <class 记录, class 类型>
struct 字段 {
    std::string_view 名称;   ///< JSON key, the field name exactly
    类型 记录::*成员;        ///< the member holding the value
};

template <class 记录, class 类型>
字段(std::string_view, 类型 记录::*) -> 字段<记录, 类型>;

namespace 字段表细节 {

/// Converts to any member type, so that `T{任意值, 任意值, ...}` compiles for as many values as T has
/// data members and no more (it is only ever named in unevaluated code).
struct 任意值 {
    template <class T>
    operator T() const;
};

/// The number of data members of the aggregate T: the longest brace list of 任意值 that initialises it.
template <class T, class... 值>
consteval std::size_t 成员数() {
    if constexpr (requires { T{std::declval<值>()..., 任意值{}}; })
        return 成员数<T, 值..., 任意值>();
    else
        return sizeof...(值);
}

template <class T>
concept 有字段表 = requires { T::字段表(); };

/// The type a member stores records in: the element of a vector, the value of a map, else itself.
template <class T>
struct 存放 {
    using 类型 = T;
};
template <class T, class A>
struct 存放<std::vector<T, A>> {
    using 类型 = T;
};
template <class K, class T, class C, class A>
struct 存放<std::map<K, T, C, A>> {
    using 类型 = T;
};

template <class A, class B>
constexpr bool 同一成员(const A& a, const B& b) {
    if constexpr (std::is_same_v<decltype(a.成员), decltype(b.成员)>)
        return a.成员 == b.成员;
    else
        return false;
}

template <class 记录>
consteval bool 完整();

template <class 类型>
consteval bool 所存记录完整() {
    using 元素 = typename 存放<类型>::类型;
    if constexpr (有字段表<元素>)
        return 完整<元素>();
    else
        return true;
}

template <class 记录>
consteval bool 完整() {
    static_assert(std::is_aggregate_v<记录>, "a saved record is a plain aggregate (no constructors, no bases)");
    constexpr auto 表 = 记录::字段表();
    constexpr std::size_t 行数 = std::tuple_size_v<std::remove_const_t<decltype(表)>>;
    static_assert(成员数<记录>() == 行数,
                  "every data member of a saved record needs its row in the record's 字段表(), in declaration "
                  "order (the member count and the row count differ)");
    constexpr bool 各不相同 = std::apply(
        [](const auto&... 行) {
            std::size_t 相同 = 0;
            auto 数 = [&](const auto& a) { ((相同 += 同一成员(a, 行) ? 1 : 0), ...); };
            (数(行), ...);
            return 相同 == sizeof...(行);
        },
        表);
    static_assert(各不相同, "two rows of a record's 字段表() name the same member");
    return std::apply([](const auto&... 行) { return (所存记录完整<std::remove_cvref_t<decltype(记录{}.*行.成员)>>() && ...); }, 表);
}

}  // namespace 字段表细节

/// True when 记录's field list, and that of every record stored in it, names each data member once.
template <class 记录>
inline constexpr bool 字段表完整 = 字段表细节::完整<记录>();
