// A record's field list for the save file: the JSON key and the member it maps to, in declaration order.
// Each saved record declares its list once (a static 字段表() returning a tuple of 字段), and both the
// save writer and the save reader walk that same list, so their key order can never drift apart.
#pragma once

#include <string_view>

template <class 记录, class 类型>
struct 字段 {
    std::string_view 名称;   ///< JSON key, the field name exactly
    类型 记录::*成员;        ///< the member holding the value
};

template <class 记录, class 类型>
字段(std::string_view, 类型 记录::*) -> 字段<记录, 类型>;
