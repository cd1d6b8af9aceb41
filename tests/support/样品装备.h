// Items for equipment tests, built field by field as a chest would.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/state/装备.h"

namespace test_support {

/// An item with the given name, icon, level, quality and affixes (code, value).
inline 装备 样品装备(std::string 名称, std::string 图标, int 等级, int 品质, std::vector<装备属性> 属性,
                     bool 已装备 = false) {
    装备 e;
    e.装备名称 = std::move(名称);
    e.装备图标 = std::move(图标);
    e.装备等级 = 等级;
    e.装备品质 = 品质;
    e.是否装备 = 已装备;
    e.装备属性 = std::move(属性);
    return e;
}

}  // namespace test_support
