#include "game/state/控件字段.h"

#include <algorithm>

namespace {
std::vector<控件字段登记>& 登记表() {
    static std::vector<控件字段登记> 表;
    return 表;
}
std::vector<std::pair<std::type_index, std::size_t>>& 接线表() {
    static std::vector<std::pair<std::type_index, std::size_t>> 表;
    return 表;
}
}  // namespace

const std::vector<控件字段登记>& 全部控件字段() { return 登记表(); }
const std::vector<std::pair<std::type_index, std::size_t>>& 已接控件字段() { return 接线表(); }

void 控件字段细节::登记(控件字段登记 表) { 登记表().push_back(std::move(表)); }

void 控件字段细节::记下接线(std::type_index 类型, std::size_t 序号) {
    auto& 表 = 接线表();
    if (std::find(表.begin(), 表.end(), std::pair{类型, 序号}) == 表.end()) 表.emplace_back(类型, 序号);
}
