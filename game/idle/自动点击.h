// Taps the boss by itself, for headless balancing runs: the given number of taps a second, evenly
// spread, each through the same handler as a player's tap (so the tap cooldown still refuses those
// that come too soon).
#pragma once

#include "engine/core/Component.h"

class 自动点击 : public engine::Component {
public:
    explicit 自动点击(int 次数) : 每秒次数(次数) {}

    int 每秒次数;  ///< taps per second

    void FixedUpdate() override;

private:
    double 累计_ = 0;  ///< taps owed, in whole and part taps
};
