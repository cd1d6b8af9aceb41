// One affix of an equipment item: its kind code (the kinds are those of chest opening) and its value.
#pragma once

#include <tuple>

#include "game/state/字段表.h"

struct 装备属性 {
    int 词汇类型 = 0;       ///< affix kind code
    double 属性数值 = 0;    ///< affix value

    /// Save-file keys in declaration order.
    static constexpr auto 字段表() {
        return std::tuple{字段{"词汇类型", &装备属性::词汇类型}, 字段{"属性数值", &装备属性::属性数值}};
    }
};
