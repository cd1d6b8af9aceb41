// Hero skills. After every hero attack and every accepted tap each of the attacker's skills gets one roll;
// a skill that fires deals an extra hit through zhandou::Bosskouxue (extra hits never roll skills again),
// raises attack values, adds chaos qi or boss vulnerability, or adds gold. Stateless: every operation is
// static and works on the live save record.
#pragma once

class jineng {
public:
    /// Rolls skill `技能编号` (0 to 25) of hero `数组下标` after a hit of `伤害` (the final damage of the
    /// attack or tap) and runs its effect when it fires: one draw in 1..100, fired while the skill's
    /// chance is at least the draw. Numbers outside the catalogue change nothing and draw nothing.
    static void 技能触发(int 数组下标, int 技能编号, double 伤害);

    /// Runs the effect of skill `技能编号` without a roll; false for a number that is no skill.
    static bool 技能效果(int 数组下标, int 技能编号, double 伤害);

    static void 天命之人(int 数组下标);              ///< 0: attack += growth
    static void 愈战愈强(int 数组下标);              ///< 1: attack += attack level
    static void 致命一击(int 数组下标, double 伤害);  ///< 2: extra hit of 10 × the damage
    static void 附加伤害(int 数组下标, double 伤害);  ///< 3: extra hit of the damage
    static void 愈战愈勇(int 数组下标);              ///< 4: attack += attack-speed level × 10
    static void 凡级之力(int 数组下标);              ///< 5: extra hit of first-grade chaos qi × 2
    static void 灵级之力(int 数组下标);              ///< 6: extra hit of second-grade chaos qi × 10
    static void 圣级之力(int 数组下标);              ///< 7: extra hit of third-grade chaos qi × 30
    static void 仙级之力(int 数组下标);              ///< 8: extra hit of fourth-grade chaos qi × 80
    static void 神级之力(int 数组下标);              ///< 9: extra hit of fifth-grade chaos qi × 200
    static void 混沌之力(int 数组下标);              ///< 10: extra hit of chaos qi × 500
    static void 凡级聚灵(int 数组下标);              ///< 11: first-grade chaos qi += 10
    static void 灵级聚灵(int 数组下标);              ///< 12: second-grade chaos qi += 2
    static void 圣级聚灵(int 数组下标);              ///< 13: third-grade chaos qi += 1
    static void 仙级聚灵(int 数组下标);              ///< 14: fourth-grade chaos qi += 1
    static void 神级聚灵(int 数组下标);              ///< 15: fifth-grade chaos qi += 1
    static void 混沌聚灵(int 数组下标);              ///< 16: chaos qi += 1
    static void 笨鸟先飞(int 数组下标);              ///< 17: attack += stored interval × attack level
    static void 集训(int 数组下标);                  ///< 18: every hero's attack += attack level × 0.1
    static void 训练(int 数组下标);                  ///< 19: every hero's attack += growth × 0.1
    static void 天选之人(int 数组下标);              ///< 20: attack += growth
    static void 脆弱(int 数组下标);                  ///< 21: boss vulnerability += 1
    static void 伤害波动(int 数组下标, double 伤害);  ///< 22: extra hit of 0.50 to 1.99 × the damage
    static void 苦命的人(int 数组下标);              ///< 23: attack += growth × stored interval
    static void 薄弱(int 数组下标);                  ///< 24: boss vulnerability += 10
    static void 财迷(int 数组下标);                  ///< 25: gold += attack × 10
};
