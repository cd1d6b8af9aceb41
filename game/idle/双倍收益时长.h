// The double income's time left as h:mm:ss, beside the seconds the fight's label shows: the same whole
// seconds, rewritten only when they change, and nothing while no double income runs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Text;
}

class 双倍收益时长 : public engine::Component {
public:
    engine::Text* 文本 = nullptr;

    void FixedUpdate() override;

    /// "1:23:45" for 5025 seconds; empty for 0 or less.
    static std::string 格式(std::int64_t 秒);

private:
    std::int64_t 已写 = -1;
    double 已读 = -1e300;  ///< the time left that gave 已写 (while it stays, nothing is worked out again)

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&双倍收益时长::文本> 控件字段{};
};
