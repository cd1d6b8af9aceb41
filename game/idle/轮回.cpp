#include "game/idle/轮回.h"

#include "game/idle/zhandou.h"
#include "game/state/封顶.h"
#include "game/state/全局数据.h"
#include "game/state/功能性提示.h"
#include "game/state/数值格式.h"

/// Beast meat 10 × (1 + … + s), soul crystals 20 × (1 + … + s), diamonds s / 5 in single precision,
/// rounded halves to even. Stages below 1 pay no meat or crystals.
轮回::奖励 轮回::计算奖励(int 关卡) {
    奖励 结果;
    const float 钻石 = static_cast<float>(关卡) / 5.0f;
    结果.钻石 = static_cast<int>(数值格式::取整(static_cast<double>(钻石)));
    if (关卡 >= 1) {
        const std::int64_t 和 = 封顶::乘(关卡, static_cast<std::int64_t>(关卡) + 1);
        结果.兽肉 = 封顶::整数(封顶::乘(5, 和));
        结果.魂晶 = 封顶::整数(封顶::乘(10, 和));
    }
    return 结果;
}

/// Asks for confirmation with the rewards of the current stage; does nothing below the stage required.
void 轮回::轮回点击() {
    const 基础& 数据 = 全局数据::数据;
    if (数据.关卡 < 数据.轮回所需关卡) return;
    const 奖励 r = 计算奖励(数据.关卡);
    const std::string 文本 = "当前轮回所需关卡:" + 数值格式::通用(数据.轮回所需关卡) +
                             "\n轮回后你的轮回所需关卡+1(上限50) \n每日轮回所需关卡-1\n你的金币将清零\n你的英雄等级清零\n"
                             "英雄各项属性恢复初始值\n英雄成长值,技能保留\n你的兽肉、魂晶、钻石将保留。\n"
                             "并且你额外获得以下物资。";
    if (功能性提示* 提示 = 功能性提示::Instance())
        提示->奖励提示(true, "是否确定轮回？", 文本, 数值格式::显示(r.兽肉), 数值格式::显示(r.魂晶),
                       数值格式::显示(r.钻石));
}

/// Bound to the dialog's confirm button. The confirmation is closed before the reincarnation runs, so
/// that the "轮回成功" notice the reincarnation opens in the same dialog stays on screen.
void 轮回::确定轮回() {
    if (功能性提示* 提示 = 功能性提示::Instance()) 提示->退出();
    if (zhandou* 战斗 = zhandou::Instance()) 战斗->轮回();
}
