// A span of time split into parts, the result of the offline time comparison.
#pragma once

struct 时间参数 {
    int 小时 = 0;  ///< whole hours, may exceed 23
    int 分钟 = 0;  ///< minutes 0-59
    int 秒 = 0;    ///< seconds 0-59
};
