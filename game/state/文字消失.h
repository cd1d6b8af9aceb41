// The prompt line's shared fade timer.
#pragma once

struct 文字消失 {
    static inline double 文字消失速度 = 0;  ///< seconds the current prompt has been shown
};
