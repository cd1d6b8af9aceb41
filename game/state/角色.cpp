#include "game/state/角色.h"

// The main hero starts with skill 0 and, unlike recruited heroes, 10 attack-speed experience.
角色 角色::主角() {
    角色 h;
    h.名字 = "主角";
    h.ID = 0;
    h.当前升级 = 0;
    h.等级 = 0;
    h.攻击力 = 10;
    h.基础攻击速度 = 4;
    h.攻击速度 = 4;
    h.攻击速度成长 = 0.1;
    h.攻击速度经验 = 10;
    h.攻击力等级 = 0;
    h.攻击速度等级 = 0;
    h.成长值 = 1;
    h.技能一 = 0;
    h.技能二 = -1;
    h.技能三 = -1;
    h.技能一更换次数 = 0;
    h.技能二更换次数 = 0;
    h.技能三更换次数 = 0;
    h.副本进入次数 = 5;
    h.是否上阵 = true;
    return h;
}
