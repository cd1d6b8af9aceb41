// The main-screen boss fight.
#pragma once

#include <string>

#include "engine/core/Component.h"

class zhandou : public engine::Component {
public:
    /// The Chinese numeral for 0 to 10; "零" for anything else.
    static std::string 阿拉伯转汉字(int 数字);
};
