// A component the main scene holds that does nothing: its start and frame handlers are empty.
#pragma once

#include "engine/core/Component.h"

class 测试 : public engine::Component {
public:
    void Start() override;
    void Update() override;
};
