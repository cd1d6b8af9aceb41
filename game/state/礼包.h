// Claim state of one gift pack, kept in 基础::游戏礼包 under the pack's name.
#pragma once

#include <tuple>

#include "game/state/字段表.h"

struct 礼包 {
    bool 是否领取 = false;  ///< claimed
    bool 广告领取 = false;  ///< claimed a second time by watching a video

    /// Save-file keys in declaration order.
    static constexpr auto 字段表() {
        return std::tuple{字段{"是否领取", &礼包::是否领取}, 字段{"广告领取", &礼包::广告领取}};
    }
};
