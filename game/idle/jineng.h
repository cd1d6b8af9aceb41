// Hero skills. After every hero attack and every accepted tap each of the attacker's skills gets one roll;
// a skill that fires runs the effect of its catalogue row (全局技能): an extra hit through
// zhandou::Bosskouxue (extra hits never roll skills again), raised attack values, chaos qi or boss
// vulnerability, or gold. Stateless: every operation is static and works on the live save record.
#pragma once

class jineng {
public:
    /// Rolls skill `技能编号` (0 to 25) of hero `数组下标` after a hit of `伤害` (the final damage of the
    /// attack or tap) and runs its effect when it fires: one draw in 1..100, fired while the skill's
    /// chance is at least the draw. Numbers outside the catalogue change nothing and draw nothing.
    static void 技能触发(int 数组下标, int 技能编号, double 伤害);

    /// Runs the effect of skill `技能编号` (its row of 全局技能::技能) without a roll; false for a number
    /// that is no skill.
    static bool 技能效果(int 数组下标, int 技能编号, double 伤害);
};
