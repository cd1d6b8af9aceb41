// The save record: the whole persistent state of one game. The live instance is 全局数据::数据; every
// screen reads and writes its fields directly. The field names, their order and their types are the
// save file's format (see 存档文本.h), so a field is only ever appended, never renamed or moved.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/state/字段表.h"
#include "game/state/日期时间.h"
#include "game/state/礼包.h"
#include "game/state/装备.h"
#include "game/state/角色.h"

struct 基础 {
    日期时间 存档时间;                  ///< device clock last recorded while playing; start of the offline period
    日期时间 广告时间;                  ///< midnight of the day the daily counters were last reset
    日期时间 离线奖励获取时间;          ///< network time of the last successful time request
    double 广告冷却时间 = 0;            ///< kept in the file only
    double 金币 = 0;                    ///< gold, whole numbers
    int 钻石 = 0;                       ///< diamonds
    int 钻石广告观看次数 = 0;           ///< daily counter of the reward panel
    int 离线奖励广告观看次数 = 0;       ///< daily counter of the reward panel
    int 英雄广告观看次数 = 0;           ///< daily counter of the reward panel
    int 装备广告观看次数 = 0;           ///< daily counter of the reward panel
    int 商店潜力丹出售次数 = 0;         ///< daily shop counter
    int 商店疾风丹出售次数 = 0;         ///< daily shop counter
    int 商店精魄出售次数 = 0;           ///< daily shop counter
    double 双倍时间 = 0;                ///< double-income seconds left
    int 招募等级 = 0;                   ///< level chosen for recruitment
    int 宝箱等级 = 0;                   ///< level chosen for chests
    std::map<std::string, 礼包> 游戏礼包;  ///< claim state per gift pack ("新手礼包")
    int 潜力丹 = 0;                     ///< potential pills
    int 疾风丹 = 0;                     ///< wind pills
    int 兽肉 = 0;                       ///< beast meat
    int 魂晶 = 0;                       ///< soul crystals
    int 精魄 = 0;                       ///< essence
    int 关卡 = 0;                       ///< current stage, from 1
    int 通关最大关卡数 = 0;             ///< highest stage reached
    int 轮回所需关卡 = 0;               ///< stage from which reincarnation is offered
    int BOSS血条 = 0;                   ///< copy of 周目 made by reincarnation; nothing reads it
    int 周目 = 0;                       ///< cycle, kept in the file
    double 伤害减免 = 0;                ///< damage reduction for deploying more than five heroes, 0-0.9
    double BOSS减伤 = 0;                ///< part of every hit the boss ignores
    double 金币减少 = 0;                ///< part of the gold income withheld
    int BOSS易伤 = 0;                   ///< vulnerability stacks, flat damage added to every hit
    double 限制时间 = 0;                ///< kept in the file only
    bool 背景音乐是否开启 = false;      ///< music on
    bool 背景音效是否开启 = false;      ///< sound effects on
    bool 低损耗模式 = false;            ///< no hurt animation and no floating numbers
    double 背景音乐大小 = 0;            ///< music volume 0-1
    double 背景音效大小 = 0;            ///< sound volume 0-1
    double 凡品混沌之气 = 0;            ///< chaos qi, first grade
    double 灵品混沌之气 = 0;            ///< chaos qi, second grade
    double 圣品混沌之气 = 0;            ///< chaos qi, third grade
    double 仙品混沌之气 = 0;            ///< chaos qi, fourth grade
    double 神品混沌之气 = 0;            ///< chaos qi, fifth grade
    double 混沌之气 = 0;                ///< chaos qi, sixth grade
    int 新手教程 = 0;                   ///< tutorial step
    int 凡品聚灵阵等级 = 0;             ///< spirit array level, first grade
    int 灵品聚灵阵等级 = 0;             ///< spirit array level, second grade
    int 圣品聚灵阵等级 = 0;             ///< spirit array level, third grade
    int 仙品聚灵阵等级 = 0;             ///< spirit array level, fourth grade
    int 神品聚灵阵等级 = 0;             ///< spirit array level, fifth grade
    int 混沌聚灵阵等级 = 0;             ///< spirit array level, sixth grade
    double BOSS最大血量 = 0;            ///< hit points of the current boss when full
    double BOSS当前血量 = 0;            ///< hit points left; may go below 0 on the killing hit
    std::string BOSS图像;               ///< sprite path "guaiwu/creature_" + stage
    std::vector<::角色> 角色;           ///< hero roster, at most 20; entry 0 is the main hero
    std::vector<int> 已装备 = std::vector<int>(5, -1);  ///< per slot (weapon, clothes, trousers, shoes, gloves) the item index, or -1
    std::vector<装备> 武器;             ///< owned weapons
    std::vector<装备> 衣服;             ///< owned body armour
    std::vector<装备> 裤子;             ///< owned leg armour
    std::vector<装备> 鞋子;             ///< owned boots
    std::vector<装备> 手套;             ///< owned gloves
    bool 英雄是否开放 = false;          ///< hero screen unlocked (stage 5)
    bool 装备是否开放 = false;          ///< equipment screen unlocked (stage 10)
    bool 英雄合成是否开放 = false;      ///< kept in the file only
    bool 装备升级是否开放 = false;      ///< kept in the file only
    bool 梦境副本是否开放 = false;      ///< dream dungeon unlocked (stage 20)
    bool 炼妖是否开放 = false;          ///< spirit-bonus screen unlocked (stage 15)
    std::vector<int> 灵魂加成数组 = std::vector<int>(5, 0);  ///< spirit-bonus levels: damage, gold, spirit gain, gold cost, upgrade tier

    /// The record of a new game: the main hero alone, first boss of 1 000 000 hit points. `现在` is the
    /// device clock; 存档时间 takes it and 广告时间 its day at 00:00:00.
    static 基础 新存档(日期时间 现在);

    /// Save-file keys in declaration order.
    static constexpr auto 字段表() {
        return std::tuple{
            字段{"存档时间", &基础::存档时间},
            字段{"广告时间", &基础::广告时间},
            字段{"离线奖励获取时间", &基础::离线奖励获取时间},
            字段{"广告冷却时间", &基础::广告冷却时间},
            字段{"金币", &基础::金币},
            字段{"钻石", &基础::钻石},
            字段{"钻石广告观看次数", &基础::钻石广告观看次数},
            字段{"离线奖励广告观看次数", &基础::离线奖励广告观看次数},
            字段{"英雄广告观看次数", &基础::英雄广告观看次数},
            字段{"装备广告观看次数", &基础::装备广告观看次数},
            字段{"商店潜力丹出售次数", &基础::商店潜力丹出售次数},
            字段{"商店疾风丹出售次数", &基础::商店疾风丹出售次数},
            字段{"商店精魄出售次数", &基础::商店精魄出售次数},
            字段{"双倍时间", &基础::双倍时间},
            字段{"招募等级", &基础::招募等级},
            字段{"宝箱等级", &基础::宝箱等级},
            字段{"游戏礼包", &基础::游戏礼包},
            字段{"潜力丹", &基础::潜力丹},
            字段{"疾风丹", &基础::疾风丹},
            字段{"兽肉", &基础::兽肉},
            字段{"魂晶", &基础::魂晶},
            字段{"精魄", &基础::精魄},
            字段{"关卡", &基础::关卡},
            字段{"通关最大关卡数", &基础::通关最大关卡数},
            字段{"轮回所需关卡", &基础::轮回所需关卡},
            字段{"BOSS血条", &基础::BOSS血条},
            字段{"周目", &基础::周目},
            字段{"伤害减免", &基础::伤害减免},
            字段{"BOSS减伤", &基础::BOSS减伤},
            字段{"金币减少", &基础::金币减少},
            字段{"BOSS易伤", &基础::BOSS易伤},
            字段{"限制时间", &基础::限制时间},
            字段{"背景音乐是否开启", &基础::背景音乐是否开启},
            字段{"背景音效是否开启", &基础::背景音效是否开启},
            字段{"低损耗模式", &基础::低损耗模式},
            字段{"背景音乐大小", &基础::背景音乐大小},
            字段{"背景音效大小", &基础::背景音效大小},
            字段{"凡品混沌之气", &基础::凡品混沌之气},
            字段{"灵品混沌之气", &基础::灵品混沌之气},
            字段{"圣品混沌之气", &基础::圣品混沌之气},
            字段{"仙品混沌之气", &基础::仙品混沌之气},
            字段{"神品混沌之气", &基础::神品混沌之气},
            字段{"混沌之气", &基础::混沌之气},
            字段{"新手教程", &基础::新手教程},
            字段{"凡品聚灵阵等级", &基础::凡品聚灵阵等级},
            字段{"灵品聚灵阵等级", &基础::灵品聚灵阵等级},
            字段{"圣品聚灵阵等级", &基础::圣品聚灵阵等级},
            字段{"仙品聚灵阵等级", &基础::仙品聚灵阵等级},
            字段{"神品聚灵阵等级", &基础::神品聚灵阵等级},
            字段{"混沌聚灵阵等级", &基础::混沌聚灵阵等级},
            字段{"BOSS最大血量", &基础::BOSS最大血量},
            字段{"BOSS当前血量", &基础::BOSS当前血量},
            字段{"BOSS图像", &基础::BOSS图像},
            字段{"角色", &基础::角色},
            字段{"已装备", &基础::已装备},
            字段{"武器", &基础::武器},
            字段{"衣服", &基础::衣服},
            字段{"裤子", &基础::裤子},
            字段{"鞋子", &基础::鞋子},
            字段{"手套", &基础::手套},
            字段{"英雄是否开放", &基础::英雄是否开放},
            字段{"装备是否开放", &基础::装备是否开放},
            字段{"英雄合成是否开放", &基础::英雄合成是否开放},
            字段{"装备升级是否开放", &基础::装备升级是否开放},
            字段{"梦境副本是否开放", &基础::梦境副本是否开放},
            字段{"炼妖是否开放", &基础::炼妖是否开放},
            字段{"灵魂加成数组", &基础::灵魂加成数组},
        };
    }
};
