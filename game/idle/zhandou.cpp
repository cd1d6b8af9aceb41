#include "game/idle/zhandou.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/idle/jineng.h"
#include "game/idle/shoushang.h"
#include "game/idle/轮回.h"
#include "game/state/写文字.h"
#include "game/state/封顶.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局属性加成.h"
#include "game/state/产品.h"
#include "game/state/全局数据.h"
#include "game/state/功能性提示.h"
#include "game/state/数值格式.h"

namespace {

using 数值格式::取整;
using 数值格式::通用;
using 数值格式::显示;

/// The text of the stage dialog after clearing a stage; `新关卡` is the stage reached (below 50).
std::string 过关文本(int 新关卡) {
    const std::string 开头 = "恭喜你通过第" + 通用(新关卡 - 1) + "关！";
    switch (新关卡) {
        case 5: return 开头 + "\n\n解锁了英雄功能\n并获得了以下资源";
        case 10: return 开头 + "\n\n解锁了装备功能\n并获得了以下资源";
        case 15: return 开头 + "\n\n解锁了炼妖\n并获得了以下资源";
        case 20: return 开头 + "\n\n解锁了梦境副本\n并获得了以下资源";
        default: return 开头 + "\n并获得了以下资源";
    }
}

}  // namespace

float zhandou::布局缩放() {
    const float s = engine::CanvasScaler::scaleFor(engine::Screen::width(), engine::Screen::height(),
                                                   {static_cast<float>(产品::参考宽度), static_cast<float>(产品::参考高度)});
    return s > 0 ? 1 / s : 1.0f;
}

/// Stores the layout scales and the singleton and starts the team-size check (now, then every 0.5 s).
void zhandou::Awake() {
    高度缩放 = 宽度缩放 = 布局缩放();
    instance = this;
    InvokeRepeating(&zhandou::加成计算, 0, 0.5, "加成计算");
}

void zhandou::OnDestroy() {
    if (instance == this) instance = nullptr;
}

/// Advances the tap cooldown, shows or hides the reincarnation button and rewrites the labels whose
/// numbers changed.
void zhandou::FixedUpdate() {
    高度缩放 = 宽度缩放 = 布局缩放();  // the window may have been resized
    点击间隔 += 0.02f;
    const 基础& 数据 = 全局数据::数据;

    if (轮回按钮) {
        if (!轮回按钮->activeSelf() && 数据.关卡 >= 数据.轮回所需关卡)
            轮回按钮->SetActive(true);
        else if (轮回按钮->activeSelf() && 数据.关卡 < 数据.轮回所需关卡)
            轮回按钮->SetActive(false);
    }

    // Each label is formatted only when the numbers it shows have changed.
    if (标签值_.金币.变了(数据.金币)) 写(jinbibiaoqian, 数值格式::显示(数据.金币, "f0"));
    if (标签值_.钻石.变了(数据.钻石)) 写(钻石显示文本, 显示(数据.钻石));
    if (标签值_.关卡.变了(数据.关卡)) 写(guankabiaoqian, "关卡: " + 通用(数据.关卡));
    if (标签值_.双倍时间.变了(数据.双倍时间))
        写(双倍收益文本, "双倍收益:" + 数值格式::格式化(数据.双倍时间, "0") + "秒");
    if (标签值_.金币减少.变了(数据.金币减少)) 写(金币减免文本, "金币减免:" + 通用(数据.金币减少 * 100) + "%");
    if (标签值_.伤害减免.变了(数据.伤害减免)) 写(伤害减免文本, "伤害减免:" + 通用(数据.伤害减免 * 100) + "%");
    if (标签值_.BOSS减伤.变了(数据.BOSS减伤)) 写(BOSS减伤文本, "BOSS减伤:" + 通用(数据.BOSS减伤 * 100) + "%");
    if (标签值_.BOSS易伤.变了(数据.BOSS易伤)) 写(BOSS易伤文本, "BOSS易伤:" + 通用(数据.BOSS易伤));
    if (标签值_.血量.变了(数据.BOSS当前血量, 数据.BOSS最大血量))
        写(血量显示, 显示(数据.BOSS当前血量) + " / " + 显示(数据.BOSS最大血量));
    if (血量百分比)
        血量百分比->setValue(static_cast<float>(数据.BOSS当前血量) / static_cast<float>(数据.BOSS最大血量));
}

/// The one road of all damage. Gold is paid for the whole hit, also beyond the hit points left; the
/// killing hit pays the stage rewards, advances the stage and makes the next boss (or reincarnates when
/// the stage reaches 50).
void zhandou::Bosskouxue(int 数组下标, double kouxue) {
    基础& 数据 = 全局数据::数据;
    const double k = kouxue;

    if (数组下标 >= 0 && static_cast<std::size_t>(数组下标) < 数据.角色.size()) {
        ::角色& 英雄 = 数据.角色[static_cast<std::size_t>(数组下标)];
        英雄.攻击速度经验 += 1;
        // Entries are matched by name: heroes with the same name share one entry.
        ::伤害计算 新条目{英雄.名字, k - 取整(数据.BOSS减伤 * k)};
        bool 找到 = false;
        for (auto& 条目 : 伤害计算) {
            if (条目.名字 == 英雄.名字) {
                条目.伤害 += k;
                找到 = true;
            }
        }
        if (!找到) 伤害计算.push_back(std::move(新条目));
    }

    封顶::加(数据.金币, 取整(k - 数据.金币减少 * k + 全局属性加成::金币获得加成 * k));
    数据.BOSS当前血量 -= 取整(k - 数据.BOSS减伤 * k);

    if (!数据.低损耗模式) {
        if (角色受伤) 角色受伤->SetBool("shoushang", true);
        if (shoushang* 数字 = shoushang::Instance()) 数字->伤害文本(200, 0.5f, k - 取整(数据.伤害减免 * k));
    }

    if (数据.BOSS当前血量 > 0) return;

    const int s = 数据.关卡;
    const int 兽肉 = 封顶::整数(static_cast<std::int64_t>(s) * 10);
    const int 魂晶 = 封顶::整数(static_cast<std::int64_t>(s) * 20);
    int 钻石 = 0;
    封顶::加(数据.关卡, 1);
    if (数据.关卡 >= 数据.通关最大关卡数) 钻石 = 1;
    封顶::加(数据.钻石, 钻石);
    封顶::加(数据.精魄, 1);
    封顶::加(数据.兽肉, 兽肉);
    封顶::加(数据.魂晶, 魂晶);
    if (数据.通关最大关卡数 < 数据.关卡) 数据.通关最大关卡数 = 数据.关卡;

    if (数据.关卡 >= 50) {
        轮回();
        shuaxingboss();
        return;
    }

    if (功能性提示* 提示 = 功能性提示::Instance())
        提示->奖励提示(false, "恭喜过关", 过关文本(数据.关卡), 通用(兽肉), 显示(魂晶), 显示(钻石));
    switch (数据.关卡) {
        case 5: 数据.英雄是否开放 = true; break;
        case 10: 数据.装备是否开放 = true; break;
        case 15: 数据.炼妖是否开放 = true; break;
        case 20: 数据.梦境副本是否开放 = true; break;
        default: break;
    }
    shuaxingboss();
}

/// The boss of stage s has round(1.5^(s-1) × 100000 × s) hit points and the sprite
/// "guaiwu/creature_" + s; its vulnerability starts at 0.
void zhandou::shuaxingboss() {
    基础& 数据 = 全局数据::数据;
    const int s = 数据.关卡;
    const double 血量 = 取整(std::pow(1.5, s - 1) * 100000 * s);
    数据.BOSS当前血量 = 血量;
    数据.BOSS最大血量 = 血量;
    数据.BOSS易伤 = 0;
    数据.BOSS图像 = "guaiwu/creature_" + 通用(s);
    if (BOSS图像) BOSS图像->sprite = engine::Resources::Load(数据.BOSS图像);
}

/// A tap counts as an attack of the main hero with the tap bonus, at most once per 0.1 s of cooldown
/// (in single-precision steps of 0.02 that is every sixth fixed step).
void zhandou::dianji() {
    if (!(点击间隔 > 0.1)) return;
    基础& 数据 = 全局数据::数据;
    if (数据.新手教程 == 7) 数据.新手教程 = 8;
    if (剑击嗖的声音) 剑击嗖的声音->Play();

    if (数据.角色.empty()) return;  // a loaded record always gets a main hero; never index an empty roster
    double a = 数据.角色[0].攻击力 + 全局属性加成::攻击力;
    a = a + a * 全局属性加成::点击伤害加成;
    a = a + 全局属性加成::伤害加成 * a;
    a = a - a * 数据.伤害减免;
    a = 取整(a);
    a += 数据.BOSS易伤;

    Bosskouxue(0, a);
    // The hit may have reincarnated and changed hero 0; its skills are read afterwards, as they stand.
    if (!数据.角色.empty())
        for (int 技能 : {数据.角色[0].技能一, 数据.角色[0].技能二, 数据.角色[0].技能三})
            if (技能 >= 0) jineng::技能触发(0, 技能, a);
    点击间隔 = 0;
}

/// More than five deployed heroes reduce all damage by 10 % each, at most 90 %.
void zhandou::加成计算() {
    基础& 数据 = 全局数据::数据;
    int n = 0;
    for (const auto& 英雄 : 数据.角色)
        if (英雄.是否上阵) ++n;
    if (n < 6)
        数据.伤害减免 = 0;
    else if (n <= 14)
        数据.伤害减免 = (n - 5) * 0.1;
    else
        数据.伤害减免 = 0.9;
}

/// Ends a cycle at stage s: pays the rewards of s, resets gold, stage, the heroes' bought values, the
/// spirit arrays and chaos qi, raises the main hero's growth by 1 and makes the stage-1 boss.
void zhandou::轮回() {
    基础& 数据 = 全局数据::数据;
    const int s = 数据.关卡;
    const ::轮回::奖励 奖励 = ::轮回::计算奖励(s);

    if (数据.轮回所需关卡 <= 49 && s <= 49) 数据.轮回所需关卡 += 1;

    for (auto& 英雄 : 数据.角色) {
        for (int& 次数 : 英雄.升级次数) 次数 = 0;
        英雄.等级 = 0;
        英雄.攻击力 = 取整(英雄.成长值 * 1000);
        英雄.攻击速度 = 英雄.基础攻击速度;
        英雄.攻击速度经验 = 0;
        英雄.攻击力等级 = 0;
        英雄.攻击速度等级 = 0;
    }

    数据.金币 = 0;
    数据.关卡 = 1;
    数据.BOSS血条 = 数据.周目;
    封顶::加(数据.兽肉, 奖励.兽肉);
    封顶::加(数据.魂晶, 奖励.魂晶);
    封顶::加(数据.钻石, 奖励.钻石);
    if (!数据.角色.empty()) 数据.角色[0].成长值 += 1;

    数据.凡品聚灵阵等级 = 0;
    数据.灵品聚灵阵等级 = 0;
    数据.圣品聚灵阵等级 = 0;
    数据.仙品聚灵阵等级 = 0;
    数据.神品聚灵阵等级 = 0;
    数据.混沌聚灵阵等级 = 0;
    数据.凡品混沌之气 = 0;
    数据.灵品混沌之气 = 0;
    数据.圣品混沌之气 = 0;
    数据.仙品混沌之气 = 0;
    数据.神品混沌之气 = 0;
    数据.混沌之气 = 0;

    if (功能性提示* 提示 = 功能性提示::Instance())
        提示->奖励提示(false, "轮回成功", "恭喜你通过轮回\n并获得了以下资源", 显示(奖励.兽肉), 显示(奖励.魂晶),
                       显示(奖励.钻石));
    shuaxingboss();
}

/// The dungeon opens from stage 20 on; before that the prompt line says so.
void zhandou::载入梦境副本() {
    if (!全局数据::数据.梦境副本是否开放) {
        TXTwenben::提示("梦境副本暂未解锁，通关20关解锁梦境副本！", 1);
        return;
    }
    if (梦境副本) 梦境副本->SetActive(true);
    // The entry page wakes with the dungeon screen and opens itself with fresh hero cards.
    if (打开副本入口) 打开副本入口();
}

/// Shows the gift-pack panel where this component stands.
void zhandou::载入礼包() {
    if (!礼包界面) return;
    礼包界面->SetActive(true);
    礼包界面->transform().setPosition(transform().position());
}

std::string zhandou::阿拉伯转汉字(int 数字) {
    static constexpr std::array<const char*, 11> 数字名{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    return 数字 >= 0 && 数字 <= 10 ? 数字名[static_cast<std::size_t>(数字)] : "零";
}
