// A holder of boss values for trying things out; nothing in the game reads it.
#pragma once

#include "engine/core/Component.h"

class BOSS : public engine::Component {
public:
    double BOSS最大生命值 = 0;  ///< maximum hit points
    double BOSS当前生命值 = 0;  ///< current hit points
    int 当前关卡数 = 0;         ///< stage

    /// Sets stage 10 and 1E+14 hit points and logs the value.
    void Start() override;
};
