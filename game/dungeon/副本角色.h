// The record of one dungeon fighter: the run's hero (FuBen.角色), the hero's copy in a battle and the
// enemy. The four skill maps and the treasure list are shared objects: a battle copy refers to the run
// fighter's own maps and list, so skills gained on a victory page count from the next battle on.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/dungeon/梦境副本技能类型.h"

/// Skill number → level, kept in the order the skills were first gained (the order the viewer lists).
class 副本技能表 {
public:
    /// Raises the skill under `技能编号` by one level, or adds it at level 1.
    void 提升(int 技能编号);
    /// The skill's level, 0 when the fighter does not have it.
    int 等级(int 技能编号) const;
    void clear() { 条目_.clear(); }
    bool empty() const { return 条目_.empty(); }
    std::size_t size() const { return 条目_.size(); }
    auto begin() const { return 条目_.begin(); }
    auto end() const { return 条目_.end(); }

private:
    std::vector<std::pair<int, int>> 条目_;
};

class 副本角色 {
public:
    /// Allocates the four skill maps and the treasure list; every other field starts at 0 or empty.
    副本角色();

    std::string 名字;               ///< hero's name; for enemies "喽啰", "精英" or "BOSS"
    int 角色下标 = 0;               ///< index in 基础.角色; -1 marks the enemy
    int 等级 = 0;
    double 最大生命值 = 0;          ///< base maximum; fought value × (1 + 增加生命值百分比)
    double 当前生命值 = 0;
    double 攻击力 = 0;
    double 防御力 = 0;
    double 攻击速度 = 0;            ///< seconds between normal attacks
    double 攻击速度成长 = 0;        ///< seconds a level-up takes off 攻击速度
    double 成长值 = 0;
    double 攻击增幅 = 0;            ///< multiplier of normal-attack damage
    double 增加攻击力百分比 = 0;
    double 增加攻击速度百分比 = 0;  ///< interval = 攻击速度 × (1 − 0.5 × this)
    double 增加生命值百分比 = 0;
    double 增加防御力百分比 = 0;
    double 减伤百分比 = 0;          ///< share of every hit ignored, at most 0.9 counts
    double 攻击减伤百分比 = 0;
    double 魂力获取加成百分百 = 0;
    double 治疗加成百分比 = 0;
    double 毒免疫百分比 = 0;        ///< share of the fighter's poison damage ignored
    double 魂力 = 0;                ///< run currency, whole numbers
    int 毒层数 = 0;                 ///< damage taken every second of a battle
    int 治疗加成 = 0;               ///< flat amount added to every heal
    int 战斗结算生成技能数量 = 0;   ///< skill cards offered after a victory
    int 战斗结算技能选择次数 = 0;   ///< cards the player may take after a victory
    double 商品打折 = 0;            ///< discount on the shop's skill goods
    int 商店可刷新次数 = 0;
    int 商店额外出售技能 = 0;
    int 商店额外出售宝物 = 0;       ///< non-zero: the shop's second mystery pack is for sale
    std::shared_ptr<副本技能表> 每秒触发技能;  ///< kind 1
    std::shared_ptr<副本技能表> 防御触发技能;  ///< kind 2
    std::shared_ptr<副本技能表> 攻击触发技能;  ///< kind 3
    std::shared_ptr<副本技能表> 被动触发技能;  ///< kind 4
    std::shared_ptr<std::vector<int>> 宝物;    ///< treasure positions in the order gained, each once

    /// The map of skill kind `技能类型` (1 to 4), nullptr for any other code.
    副本技能表* 技能表(int 技能类型) const;
    bool 拥有宝物(int 位置) const;
    /// Attack interval before the 0.1 s floor of the battle: 攻击速度 × (1 − 0.5 × 增加攻击速度百分比).
    double 攻击间隔() const { return 攻击速度 * (1 - 0.5 * 增加攻击速度百分比); }
};

/// The catalogue of skill kind `技能类型` (1 to 4), nullptr for any other code.
const std::vector<梦境副本技能类型>* 梦境技能目录(int 技能类型);
