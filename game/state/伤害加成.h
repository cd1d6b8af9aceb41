// A bundle of bonuses, the scratch record of the item comparison (memory only).
#pragma once

struct 伤害加成 {
    double 攻击力 = 0;        ///< flat attack
    double 伤害加深 = 0;      ///< damage deepening
    double 攻击伤害加成 = 0;  ///< attack damage bonus
    double 攻击速度 = 0;      ///< attack speed
    double 点击伤害加成 = 0;  ///< tap damage bonus
    double 金币加成 = 0;      ///< gold bonus
};
