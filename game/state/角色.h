// One hero of the roster. Entry 0 of 基础::角色 is the main hero, whose hits include the player's taps.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/state/字段表.h"

struct 角色 {
    std::string 名字;                            ///< display name, also the damage-statistics key
    int ID = 0;                                  ///< hero number 0-19, unique in the roster
    int 当前升级 = 0;                            ///< upgrade tier in use, index into 升级次数
    std::vector<int> 升级次数 = std::vector<int>(7, 0);  ///< level-ups done in each of the seven tiers
    int 等级 = 0;                                ///< level
    double 攻击力 = 0;                           ///< damage of one attack before bonuses
    double 基础攻击速度 = 0;                     ///< attack interval restored by reincarnation, seconds
    double 攻击速度 = 0;                         ///< seconds between two attacks
    double 攻击速度成长 = 0;                     ///< seconds one attack-speed upgrade takes off
    int 攻击速度经验 = 0;                        ///< experience spent by attack-speed upgrades
    int 攻击力等级 = 0;                          ///< number of attack upgrades
    int 攻击速度等级 = 0;                        ///< number of attack-speed upgrades
    double 成长值 = 0;                           ///< attack gain per upgrade
    int 技能一 = 0;                              ///< skill number in the catalogue, or -1
    int 技能二 = 0;                              ///< skill number or -1
    int 技能三 = 0;                              ///< skill number or -1
    int 技能一更换次数 = 0;                      ///< changes of skill one (always 0)
    int 技能二更换次数 = 0;                      ///< changes of skill two today
    int 技能三更换次数 = 0;                      ///< changes of skill three today
    int 副本进入次数 = 0;                        ///< dream-dungeon entries left today
    bool 是否上阵 = false;                       ///< fights on the main screen

    /// The main hero of a new game.
    static 角色 主角();

    /// Save-file keys in declaration order.
    static constexpr auto 字段表() {
        return std::tuple{
            字段{"名字", &角色::名字},
            字段{"ID", &角色::ID},
            字段{"当前升级", &角色::当前升级},
            字段{"升级次数", &角色::升级次数},
            字段{"等级", &角色::等级},
            字段{"攻击力", &角色::攻击力},
            字段{"基础攻击速度", &角色::基础攻击速度},
            字段{"攻击速度", &角色::攻击速度},
            字段{"攻击速度成长", &角色::攻击速度成长},
            字段{"攻击速度经验", &角色::攻击速度经验},
            字段{"攻击力等级", &角色::攻击力等级},
            字段{"攻击速度等级", &角色::攻击速度等级},
            字段{"成长值", &角色::成长值},
            字段{"技能一", &角色::技能一},
            字段{"技能二", &角色::技能二},
            字段{"技能三", &角色::技能三},
            字段{"技能一更换次数", &角色::技能一更换次数},
            字段{"技能二更换次数", &角色::技能二更换次数},
            字段{"技能三更换次数", &角色::技能三更换次数},
            字段{"副本进入次数", &角色::副本进入次数},
            字段{"是否上阵", &角色::是否上阵},
        };
    }
};
