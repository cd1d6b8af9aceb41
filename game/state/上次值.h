// The values a label was last written from. Labels that show numbers are refreshed on every fixed step,
// but their values rarely change: a component keeps one 上次值 per label and formats the text only when
// 变了 says so, so an idle step formats nothing. Doubles compare by their bits (the same bits always
// give the same text; NaN equals itself, so it is not re-formatted every step either). The notation
// numbers are shown in counts as one of the values: a label is written again when the player changes it.
#pragma once

#include <cstring>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "game/state/数值格式.h"

template <class... T>
class 上次值 {
public:
    /// True on the first call and whenever any value (or the notation) differs from the previous call's;
    /// remembers them.
    bool 变了(const T&... 值) {
        const 数值格式::记数法 方式 = 数值格式::当前记数法();
        if (上次_ && 方式 == 方式_ && 相同(*上次_, std::tuple<const T&...>(值...), std::index_sequence_for<T...>{}))
            return false;
        方式_ = 方式;
        上次_.emplace(值...);
        return true;
    }
    /// Forgets the values: the next 变了 is true (for a label that something else has written).
    void 忘记() { 上次_.reset(); }

private:
    template <class U>
    static bool 同(const U& a, const U& b) {
        if constexpr (std::is_floating_point_v<U>)
            return std::memcmp(&a, &b, sizeof(U)) == 0;
        else
            return a == b;
    }
    template <class A, class B, std::size_t... I>
    static bool 相同(const A& a, const B& b, std::index_sequence<I...>) {
        return (同<std::tuple_element_t<I, std::tuple<T...>>>(std::get<I>(a), std::get<I>(b)) && ...);
    }

    std::optional<std::tuple<T...>> 上次_;
    数值格式::记数法 方式_ = 数值格式::记数法::原样;
};
