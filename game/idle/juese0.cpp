#include "game/idle/juese0.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/idle/jineng.h"
#include "game/idle/zhandou.h"
#include "game/state/全局属性加成.h"
#include "game/state/全局数据.h"
#include "game/state/写文字.h"
#include "game/state/数值格式.h"
#include "game/state/选中的角色.h"
#include "game/state/主题.h"

/// The card's index is its object's name; a name that is no number gives a card that never has a hero.
/// Card 0's buttons stay unbound: the main hero can be neither sold nor withdrawn.
void juese0::Start() {
    当前角色 = 数值格式::解析整数(gameObject().name).value_or(-1);
    if (当前角色 == 0) return;
    if (出售) 出售->onClick.AddListener([this] { chushou(); });
    if (上下阵按钮) 上下阵按钮->onClick.AddListener([this] { 上下阵(); });
}

/// Refreshes the card, then runs the attack timer. The attack test ignores deployment, the timer's
/// growth does not: a withdrawn hero's timer stands still, but should its interval shrink to the frozen
/// timer it attacks once and starts again from 0.
void juese0::FixedUpdate() {
    if (!有角色()) {
        清空();
        return;
    }
    ::角色& 英雄 = 全局数据::数据.角色[static_cast<std::size_t>(当前角色)];
    刷新(英雄);
    if (速度 >= 有效攻击间隔(英雄))
        攻击();
    else if (英雄.是否上阵)
        速度 += 0.02;
}

/// A tap on the card opens the upgrade panel. With a hero it selects that hero (and on the main hero's
/// card moves the tutorial from step 0 to 1) and brings the panel to the canvas's x; an empty card only
/// shows the panel as it is, with the hero selected before.
void juese0::dianji() {
    if (有角色()) {
        基础& 数据 = 全局数据::数据;
        if (当前角色 == 0 && 数据.新手教程 == 0) 数据.新手教程 = 1;
        选中的角色::数组下标 = 当前角色;
        if (升级 && canvas) {
            auto p = 升级->transform().position();
            p.x = canvas->position().x;
            升级->transform().setPosition(p);
        }
    }
    if (升级) 升级->SetActive(true);
}

/// Opens the sell dialog for this card's hero (the dialog refuses a card without one).
void juese0::chushou() {
    if (出售英雄) 出售英雄(当前角色);
}

void juese0::上下阵() {
    if (!有角色()) return;
    ::角色& 英雄 = 全局数据::数据.角色[static_cast<std::size_t>(当前角色)];
    英雄.是否上阵 = !英雄.是否上阵;
}

/// interval + (bonus / −100) × interval × 0.5, in this order: a bonus of 100 halves the interval, 200
/// makes it 0.
double juese0::有效攻击间隔(const ::角色& 英雄) {
    return 英雄.攻击速度 + (全局属性加成::攻击速度加成 / -100) * 英雄.攻击速度 * 0.5;
}

/// Like a tap, but with the attack bonus instead of the tap bonus and the hero's own attack.
double juese0::攻击伤害(const ::角色& 英雄) {
    const 基础& 数据 = 全局数据::数据;
    double d = 英雄.攻击力 + 全局属性加成::攻击力;
    d = d + d * 全局属性加成::攻击伤害加成;
    d = d + 全局属性加成::伤害加成 * d;
    d = d - d * 数据.伤害减免;
    d = 数值格式::取整(d);
    d += 数据.BOSS易伤;
    return d;
}

bool juese0::有角色() const {
    return 当前角色 >= 0 && static_cast<std::size_t>(当前角色) < 全局数据::数据.角色.size();
}

void juese0::清空() {
    if (已清空_) return;  // an empty card stays empty without rewriting its labels every step
    for (engine::Text* 标签 : {名称, 等级, 攻击力, 攻击速度, 成长值, 上阵}) 写(标签, "");
    if (出售按钮) 出售按钮->SetActive(false);
    标签值_ = {};
    已清空_ = true;
}

void juese0::刷新(const ::角色& 英雄) {
    using 数值格式::通用;
    using 数值格式::显示;
    已清空_ = false;
    if (标签值_.上阵.变了(英雄.是否上阵)) {
        if (上阵) {
            上阵->setText(英雄.是否上阵 ? "已上阵" : "未上阵");
            上阵->setColor(英雄.是否上阵 ? 主题::色::已上阵 : 主题::色::未上阵);
        }
        if (engine::Image* 底 = 上下阵按钮 ? 上下阵按钮->gameObject().GetComponent<engine::Image>() : nullptr)
            底->setColor(英雄.是否上阵 ? 主题::色::已上阵底 : 主题::色::未上阵底);
    }
    if (标签值_.名字.变了(英雄.名字)) 写(名称, 英雄.名字);
    // The numbers are formatted only when they changed (most steps change none of them).
    if (标签值_.等级.变了(英雄.等级)) 写(等级, "等级: " + 通用(英雄.等级));
    const double 攻击 = 数值格式::取整(英雄.攻击力) + 全局属性加成::攻击力;
    if (标签值_.攻击力.变了(攻击)) 写(攻击力, "攻击力: " + 显示(攻击));
    if (标签值_.成长值.变了(英雄.成长值)) 写(成长值, "成长值:" + 数值格式::格式化(英雄.成长值, "#0.00"));
    const double 间隔 = 有效攻击间隔(英雄);
    if (标签值_.攻击速度.变了(间隔)) 写(攻击速度, "攻击速度: " + 数值格式::格式化(间隔, "f3"));
    // The main hero cannot be sold, so its card shows no sell button.
    if (出售按钮) 出售按钮->SetActive(当前角色 != 0);
}

/// One attack: the hit first, then skills one, two and three, each with its own roll. The hit may kill
/// the boss; the skills' extra hits then land on the next one.
void juese0::攻击() {
    const int k = 当前角色;
    const double d = 攻击伤害(全局数据::数据.角色[static_cast<std::size_t>(k)]);
    if (zhandou* 战斗 = zhandou::Instance()) 战斗->Bosskouxue(k, d);
    const ::角色& 英雄 = 全局数据::数据.角色[static_cast<std::size_t>(k)];
    for (int 技能 : {英雄.技能一, 英雄.技能二, 英雄.技能三})
        if (技能 >= 0) jineng::技能触发(k, 技能, d);
    速度 = 0;
}
