// Holder of the live save record. Only the save store replaces it as a whole (after loading or creating
// a save); everything else reads and changes its fields in place.
#pragma once

#include "game/state/基础.h"

struct 全局数据 {
    static inline 基础 数据;  ///< the live save record
};
