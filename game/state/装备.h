// One owned equipment item; its values are made by chest opening.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/state/字段表.h"
#include "game/state/装备属性.h"

struct 装备 {
    std::string 装备名称;                   ///< name
    std::string 装备图标;                   ///< icon resource path
    int 装备等级 = 0;                       ///< item level
    int 装备品质 = 0;                       ///< quality 0 to 3
    bool 是否装备 = false;                  ///< worn in its slot
    std::vector<::装备属性> 装备属性;       ///< affixes

    /// Save-file keys in declaration order.
    static constexpr auto 字段表() {
        return std::tuple{字段{"装备名称", &装备::装备名称}, 字段{"装备图标", &装备::装备图标},
                          字段{"装备等级", &装备::装备等级}, 字段{"装备品质", &装备::装备品质},
                          字段{"是否装备", &装备::是否装备}, 字段{"装备属性", &装备::装备属性}};
    }
};
