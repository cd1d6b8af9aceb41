#include "game/idle/zhandou.h"

#include <array>

std::string zhandou::阿拉伯转汉字(int 数字) {
    static constexpr std::array<const char*, 11> 数字名{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    return 数字 >= 0 && 数字 <= 10 ? 数字名[static_cast<std::size_t>(数字)] : "零";
}
