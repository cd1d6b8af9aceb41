// The equipment bonus totals. Every frame it finds, for each of the five item kinds, the equipped item
// (the first one whose 是否装备 flag is set) and writes those indices into the save's 已装备; when the
// equipped items' affixes changed it sums them by affix code into six totals, from scratch.
// The totals are never saved; they read 0 before the first frame. Nothing else writes them; the global
// bonus computation and the reward panel read them through `Instance()`.
//
// The scene holds one, on an object that stays active (the totals must follow the items whether or not
// the equipment page is shown).
// Its screen is built by game/scenes/装备宝箱.cpp (装备宝箱::构建装备加成).
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/装备属性.h"

class jiachenglei : public engine::Component {
public:
    double 攻击力 = 0;        ///< affix code 0: attack points
    double 伤害加深 = 0;      ///< code 1: fraction (0.25 is 25 %)
    double 攻击伤害加成 = 0;  ///< code 2: fraction
    double 攻击速度 = 0;      ///< code 3: percent, 100 × the sum, at most 100
    double 点击伤害加成 = 0;  ///< code 4: fraction
    double 金币加成 = 0;      ///< code 5: fraction

    /// The cap of `攻击速度`, in percent, on the total over all equipped items.
    static constexpr double 攻击速度上限 = 100;

    static jiachenglei* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;
    /// The refresh: 已装备 from the flags, then the six totals.
    void Update() override;

    /// Index of the first flagged item in the list of kind `装备类型` (0 to 4), or -1 (also for
    /// another kind).
    int 获取已装备下标(int 装备类型) const;
    /// Sum of the affix values with code `装备属性类型` of the item at 已装备[装备类型]; 0 when there is
    /// none (empty list, negative or stale index, kind outside 0 to 4).
    double 获取数值(int 装备类型, int 装备属性类型) const;

private:
    std::array<std::vector<装备属性>, 5> 上次词汇_;  ///< the affixes of each kind's equipped item at the last sum
    bool 算过_ = false;

    static inline jiachenglei* instance = nullptr;
};
