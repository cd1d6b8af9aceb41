#include "game/state/基础.h"

// The field list names every member of the record and of the records it holds (字段表.h).
static_assert(字段表完整<基础>);

// A new game. The first boss has 1 000 000 hit points although the stage formula would give 100 000
// for stage 1; the formula takes over from the first new boss.
基础 基础::新存档(日期时间 现在) {
    基础 r;
    r.存档时间 = 现在;
    r.广告时间 = 现在.日期();
    r.离线奖励获取时间 = 日期时间{};
    r.广告冷却时间 = 0;
    r.金币 = 1000;
    r.钻石 = 1;
    r.双倍时间 = 0;
    r.招募等级 = 1;
    r.宝箱等级 = 1;
    r.潜力丹 = 0;
    r.疾风丹 = 0;
    r.兽肉 = 1;
    r.魂晶 = 0;
    r.精魄 = 0;
    r.关卡 = 1;
    r.通关最大关卡数 = 1;
    r.轮回所需关卡 = 15;
    r.BOSS血条 = 1;
    r.周目 = 1;
    r.背景音乐是否开启 = true;
    r.背景音效是否开启 = true;
    r.低损耗模式 = false;
    r.背景音乐大小 = 0.5;
    r.背景音效大小 = 0.5;
    r.新手教程 = 0;
    r.BOSS最大血量 = 1000000;
    r.BOSS当前血量 = 1000000;
    r.BOSS图像 = "guaiwu/creature_1";
    r.角色.push_back(::角色::主角());
    return r;
}
