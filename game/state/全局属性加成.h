// The global bonus totals, recomputed every 0.3 s by the spirit-bonus screen from the equipment totals
// and the spirit levels. Memory only; all 0 until the first computation.
#pragma once

struct 全局属性加成 {
    static inline double 攻击力 = 0;        ///< flat attack added to taps
    static inline double 伤害加成 = 0;      ///< damage bonus fraction
    static inline double 攻击伤害加成 = 0;  ///< attack damage bonus fraction
    static inline double 点击伤害加成 = 0;  ///< tap damage bonus fraction
    static inline double 攻击速度加成 = 0;  ///< attack-speed bonus
    static inline double 金币获得加成 = 0;  ///< gold gain bonus fraction
    static inline double 灵气获得加成 = 0;  ///< spirit gain bonus
    static inline double 金币消耗减少 = 0;  ///< gold cost reduction fraction

    /// Every total back to 0 (no screen computes them any more).
    static void 清零() {
        攻击力 = 伤害加成 = 攻击伤害加成 = 点击伤害加成 = 0;
        攻击速度加成 = 金币获得加成 = 灵气获得加成 = 金币消耗减少 = 0;
    }
};
