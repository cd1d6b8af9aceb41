#include "game/equipment/jiachenglei.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <vector>

#include "game/equipment/zhuangbei.h"
#include "game/state/全局数据.h"
#include "game/state/装备.h"

namespace {

constexpr int 种类数 = 5;
constexpr int 词汇种类数 = 6;

}  // namespace

void jiachenglei::Awake() { instance = this; }

void jiachenglei::OnDestroy() {
    if (instance == this) instance = nullptr;
}

/// An edited save may hold a shorter 已装备; it is padded with -1 first so all five entries exist.
/// The totals add the kinds in order, weapon first, each from 0.0, so the sums are the same on every
/// run; the attack-speed cap applies to the total, not to single items. They depend on nothing but the
/// equipped items' affixes, so they are summed again only when those differ from the last sum's.
void jiachenglei::Update() {
    基础& d = 全局数据::数据;
    if (d.已装备.size() < 种类数) d.已装备.resize(种类数, -1);
    bool 变了 = !算过_;
    for (int k = 0; k < 种类数; ++k) {
        const int 下标 = 获取已装备下标(k);
        d.已装备[static_cast<std::size_t>(k)] = 下标;
        static const std::vector<::装备属性> 无;
        const std::vector<::装备属性>& 词汇 =
            下标 < 0 ? 无 : (*zhuangbei::装备列表(k))[static_cast<std::size_t>(下标)].装备属性;
        std::vector<::装备属性>& 记下 = 上次词汇_[static_cast<std::size_t>(k)];
        const auto 相同 = [](const ::装备属性& a, const ::装备属性& b) {
            return a.词汇类型 == b.词汇类型 && std::bit_cast<std::uint64_t>(a.属性数值) == std::bit_cast<std::uint64_t>(b.属性数值);
        };
        if (!std::equal(词汇.begin(), 词汇.end(), 记下.begin(), 记下.end(), 相同)) {
            记下.assign(词汇.begin(), 词汇.end());
            变了 = true;
        }
    }
    if (!变了) return;
    算过_ = true;

    std::array<double, 词汇种类数> 合计{};
    for (int a = 0; a < 词汇种类数; ++a) {
        double 和 = 0.0;
        for (int k = 0; k < 种类数; ++k) 和 += 获取数值(k, a);
        合计[static_cast<std::size_t>(a)] = 和;
    }
    攻击力 = 合计[0];
    伤害加深 = 合计[1];
    攻击伤害加成 = 合计[2];
    攻击速度 = std::min(100 * 合计[3], 攻击速度上限);
    点击伤害加成 = 合计[4];
    金币加成 = 合计[5];
}

int jiachenglei::获取已装备下标(int 装备类型) const {
    const std::vector<::装备>* 列表 = zhuangbei::装备列表(装备类型);
    if (!列表) return -1;
    for (std::size_t i = 0; i < 列表->size(); ++i)
        if ((*列表)[i].是否装备) return static_cast<int>(i);
    return -1;
}

/// Reads 已装备 as it stands (the refresh writes it first). An index past the end of the list — only
/// possible in an edited save, before the first refresh — counts as none rather than reading outside
/// the list.
double jiachenglei::获取数值(int 装备类型, int 装备属性类型) const {
    const std::vector<::装备>* 列表 = zhuangbei::装备列表(装备类型);
    const std::vector<int>& 已装备 = 全局数据::数据.已装备;
    if (!列表 || 列表->empty() || static_cast<std::size_t>(装备类型) >= 已装备.size()) return 0;
    const int 下标 = 已装备[static_cast<std::size_t>(装备类型)];
    if (下标 < 0 || static_cast<std::size_t>(下标) >= 列表->size()) return 0;
    double 和 = 0.0;
    for (const ::装备属性& a : (*列表)[static_cast<std::size_t>(下标)].装备属性)
        if (a.词汇类型 == 装备属性类型) 和 += a.属性数值;
    return 和;
}
