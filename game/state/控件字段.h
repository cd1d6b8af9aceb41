// A component's widget fields, listed once in the component itself, as the compiler sees them:
//
//   class yongbing : public engine::Component {
//   public:
//       engine::Text* 招募等级文本 = nullptr;
//       engine::Button* 招募按钮 = nullptr;
//       ...
//       static inline const 控件字段表<&yongbing::招募等级文本, &yongbing::招募按钮> 控件字段{};
//   };
//
// A widget field is every field a screen builder fills: a widget or object pointer, a list of them, a
// callable the builder binds. The builders' wiring (控件::接 and the rows of game/scenes/控件.h) takes
// only a field of this list, checked at compile time, and records what it wired; every list made is
// registered at program start, so the scene's wiring test knows each component's fields without reading
// a header and checks each one on every instance.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

/// What is wrong with a wired field ("" when it is set): a pointer must be set, a list of pointers must
/// have every entry set (and at least one), a callable must not be empty.
template <class P>
std::string 接线问题(P* const& p) {
    return p ? "" : "is not set";
}
template <class F>
std::string 接线问题(const std::function<F>& f) {
    return f ? "" : "is empty";
}
template <class List>
    requires requires(const List& l) { l.size(); l[0] == nullptr; }
std::string 接线问题(const List& list) {
    if (list.size() == 0) return "is empty";
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]) return "entry " + std::to_string(i) + " is not set";
    return "";
}

/// One component class's list, as registered: its class, whether a component is one (or derives from
/// one), and per field its name and its check.
struct 控件字段登记 {
    std::type_index 类型;
    std::function<bool(const engine::Component&)> 属于;
    std::vector<std::string_view> 名称;
    std::function<std::string(const engine::Component&, std::size_t)> 问题;
};

/// Every list of the program, registered before main runs.
const std::vector<控件字段登记>& 全部控件字段();
/// Every (class, field index) a builder has wired since the program started.
const std::vector<std::pair<std::type_index, std::size_t>>& 已接控件字段();

namespace 控件字段细节 {

void 登记(控件字段登记 表);
void 记下接线(std::type_index 类型, std::size_t 序号);

/// The member's own name, from the compiler's spelling of the template argument ("&yongbing::招募按钮").
template <auto 成员>
consteval std::string_view 名() {
    std::string_view s = __PRETTY_FUNCTION__;
    s = s.substr(s.find("成员 = &") + std::string_view("成员 = &").size());
    s = s.substr(0, s.find_first_of(";]"));
    return s.substr(s.rfind("::") + 2);
}

template <class M>
struct 成员指针;
template <class C, class M>
struct 成员指针<M C::*> {
    using 类 = C;
    using 类型 = M;
};

}  // namespace 控件字段细节

template <auto 首, auto... 其余>
struct 控件字段表 {
    using 类 = typename 控件字段细节::成员指针<decltype(首)>::类;
    static_assert((std::is_same_v<类, typename 控件字段细节::成员指针<decltype(其余)>::类> && ...),
                  "a component lists its own fields only (a base class lists its own)");
    static constexpr std::size_t 个数 = 1 + sizeof...(其余);
    static constexpr std::array<std::string_view, 个数> 名称{控件字段细节::名<首>(), 控件字段细节::名<其余>()...};

    /// The place of `m` in the list; 个数 when it is not listed.
    template <class M>
    static constexpr std::size_t 序号(M 类::*m) {
        std::size_t i = 0, 在 = 个数;
        auto 看 = [&](auto p) {
            if constexpr (std::is_same_v<decltype(p), M 类::*>)
                if (p == m && 在 == 个数) 在 = i;
            ++i;
        };
        看(首);
        (看(其余), ...);
        return 在;
    }

    /// Stores `v` in field `i` of `c` and records the wiring.
    template <class C, class V>
    static void 存(C& c, std::size_t i, V v) {
        std::size_t j = 0;
        auto 放 = [&](auto p) {
            if constexpr (std::is_assignable_v<decltype(static_cast<类&>(c).*p)&, V>)
                if (j == i) static_cast<类&>(c).*p = std::move(v);
            ++j;
        };
        放(首);
        (放(其余), ...);
        控件字段细节::记下接线(typeid(类), i);
    }

    控件字段表() {
        控件字段细节::登记({typeid(类), [](const engine::Component& c) { return dynamic_cast<const 类*>(&c) != nullptr; },
                            {名称.begin(), 名称.end()}, [](const engine::Component& c, std::size_t i) {
                                const 类& o = dynamic_cast<const 类&>(c);
                                std::string 结果;
                                std::size_t j = 0;
                                auto 查 = [&](auto p) {
                                    if (j++ == i) 结果 = 接线问题(o.*p);
                                };
                                查(首);
                                (查(其余), ...);
                                return 结果;
                            }});
    }
};
