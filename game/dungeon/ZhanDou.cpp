#include "game/dungeon/ZhanDou.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBen.h"
#include "game/state/飘字位置.h"
#include "game/dungeon/SuiJi.h"
#include "game/dungeon/Yuan.h"
#include "game/dungeon/ZhandouJiNeng.h"
#include "game/dungeon/梦境宝物.h"
#include "game/idle/TxTshanghaixianshi.h"
#include "game/state/全局数据.h"
#include "game/state/写文字.h"
#include "game/state/数值格式.h"
#include "game/state/主题.h"

namespace {

using 数值格式::取整;
using 数值格式::通用;
using 数值格式::显示;

void 设(engine::Slider* 条, double 值) {
    if (条) 条->setValue(static_cast<float>(值));
}

/// current ÷ maximum; an HP bar whose maximum is 0 or less shows empty.
double 血量比例(const 副本角色& F) { return F.最大生命值 > 0 ? F.当前生命值 / F.最大生命值 : 0; }

std::string 绿字(const std::string& 百分数) { return "<color=#00FF01FF>(" + 百分数 + "%)</color>"; }

}  // namespace

void ZhanDou::Awake() { instance = this; }

// The check keeps a newer ZhanDou registered if it woke before this one was destroyed.
void ZhanDou::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const char* ZhanDou::敌人名称(敌人种类 种类) {
    switch (种类) {
        case 敌人种类::喽啰: return "喽啰";
        case 敌人种类::精英: return "精英";
        case 敌人种类::BOSS: return "BOSS";
    }
    return "";
}

ZhanDou::敌人数值 ZhanDou::敌人表(敌人种类 种类, int T, int B) {
    const int G = 10 * T;
    const int q = B > 0 ? 10 / B : 10;
    const double 攻击 = static_cast<double>(B) * G;
    const double 防御 = static_cast<double>((B * G) / 2);
    switch (种类) {
        case 敌人种类::喽啰: return {"fuben1/敌人_喽啰", "小怪", q / 2, q, 100.0 * T * B, 攻击, 防御, static_cast<double>(G), T};
        case 敌人种类::精英:
            return {"fuben1/敌人_精英", "精英", q / 2, q, 150.0 * T * B, 攻击, 防御, static_cast<double>(G), T + B * B};
        case 敌人种类::BOSS: return {"fuben1/敌人_boss", "首领", q / 4, q, 200.0 * T * B, 攻击, 防御, 20.0 * T, T + 2 * B * B};
    }
    return {};
}

// CancelInvoke drops a result call that is still waiting as well as the repeating ones. The
// running flag is left alone, so 结束战斗 clears it separately.
void ZhanDou::停止计时() {
    角色速度 = 敌人速度 = 0;
    CancelInvoke();
}

void ZhanDou::结束战斗() {
    停止计时();
    战斗是否开启 = false;
    结果待定_ = false;
}

void ZhanDou::角色属性初始化(敌人种类 种类) {
    // Nothing of an earlier battle may fire into this one.
    CancelInvoke();
    结果待定_ = false;
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    const 副本角色& R = 副本->角色;

    // 1. The battle copy: the numbers are copied, the skill maps and the treasure list are R's own.
    角色.名字 = R.名字;
    角色.角色下标 = R.角色下标;
    角色.等级 = R.等级;
    角色.成长值 = R.成长值;
    角色.攻击力 = R.攻击力;
    角色.防御力 = R.防御力;
    角色.攻击速度 = R.攻击速度;
    角色.攻击速度成长 = R.攻击速度成长;
    角色.攻击增幅 = R.攻击增幅;
    角色.增加攻击力百分比 = R.增加攻击力百分比;
    角色.增加攻击速度百分比 = R.增加攻击速度百分比;
    角色.增加防御力百分比 = R.增加防御力百分比;
    角色.攻击减伤百分比 = R.攻击减伤百分比;
    角色.减伤百分比 = R.减伤百分比;
    角色.魂力获取加成百分百 = R.魂力获取加成百分百;
    角色.治疗加成百分比 = R.治疗加成百分比;
    角色.毒免疫百分比 = R.毒免疫百分比;
    角色.魂力 = R.魂力;
    角色.毒层数 = R.毒层数;
    角色.治疗加成 = R.治疗加成;
    角色.战斗结算生成技能数量 = R.战斗结算生成技能数量;
    角色.战斗结算技能选择次数 = R.战斗结算技能选择次数;
    角色.商品打折 = R.商品打折;
    角色.商店可刷新次数 = R.商店可刷新次数;
    角色.商店额外出售技能 = R.商店额外出售技能;
    角色.商店额外出售宝物 = R.商店额外出售宝物;
    角色.最大生命值 = 角色.当前生命值 = R.最大生命值 * (1 + R.增加生命值百分比);
    角色.每秒触发技能 = R.每秒触发技能;
    角色.防御触发技能 = R.防御触发技能;
    角色.攻击触发技能 = R.攻击触发技能;
    角色.被动触发技能 = R.被动触发技能;
    角色.宝物 = R.宝物;

    if (角色名字文本) 角色名字文本->setText(角色.名字);

    // 2-4. The enemy from the table and its random skill levels.
    const int T = 副本->总关卡数;
    const int B = 副本->大关卡数;
    const int G = 10 * T;
    const 敌人数值 表 = 敌人表(种类, T, B);
    敌人类型 = 种类;
    敌人.名字 = 敌人名称(种类);
    if (敌人图片) 敌人图片->sprite = engine::Resources::Load(表.图片);
    if (敌人名字文本) 敌人名字文本->setText(表.名字);
    敌人.攻击速度 = engine::Random::Range(表.最短攻速, 表.最长攻速 + 1);
    敌人.最大生命值 = 敌人.当前生命值 = 表.生命值;
    敌人.攻击力 = 表.攻击力;
    敌人.防御力 = 表.防御力;
    敌人.魂力 = 表.魂力;
    敌人.成长值 = G;
    for (int 类型 = 1; 类型 <= 4; ++类型) 敌人.技能表(类型)->clear();
    {
        for (int i = 0; i < 表.随机技能等级; ++i) {
            const int 类型 = engine::Random::Range(1, 5);
            const auto& 目录 = *梦境技能目录(类型);
            const int 下标 = engine::Random::Range(0, static_cast<int>(目录.size()));
            敌人.技能表(类型)->提升(目录.at(static_cast<std::size_t>(下标)).技能编号);
        }
        for (int 类型 = 1; 类型 <= 4; ++类型)
            for (const auto& [编号, 等级] : *敌人.技能表(类型))
                engine::Debug::Log(梦境技能目录(类型)->at(static_cast<std::size_t>(编号)).技能名称 + "等级:" +
                                   通用(等级));
        engine::Debug::Log("敌人成长:" + 通用(G));
        engine::Debug::Log("敌人攻速:" + 通用(敌人.攻击速度));
    }

    // 5. The enemy's fixed fields.
    敌人.角色下标 = -1;
    敌人.等级 = T;
    敌人.攻击速度成长 = 0.1;
    敌人.攻击增幅 = 1;
    敌人.增加攻击力百分比 = 敌人.增加攻击速度百分比 = 敌人.增加防御力百分比 = 0;
    敌人.减伤百分比 = 敌人.攻击减伤百分比 = 敌人.魂力获取加成百分百 = 敌人.治疗加成百分比 = 敌人.毒免疫百分比 = 0;
    敌人.毒层数 = 敌人.治疗加成 = 0;
    敌人.战斗结算生成技能数量 = 敌人.战斗结算技能选择次数 = 0;
    敌人.商品打折 = 0;
    敌人.商店可刷新次数 = 敌人.商店额外出售技能 = 敌人.商店额外出售宝物 = 0;

    // 6-9.
    被动属性技能(角色, 敌人);
    被动属性技能(敌人, 角色);
    InvokeRepeating(&ZhanDou::每秒技能调用, 1, 1, "每秒技能调用");
    InvokeRepeating(&ZhanDou::更新UI, 0, 0.1, "更新UI");
    战斗是否开启 = true;
    被动类宝物();
    触发一次宝物();
}

void ZhanDou::FixedUpdate() {
    if (!战斗是否开启) return;
    // Both intervals are read before either attack, so a speed change caused by the hero's hit
    // reaches the enemy's timer in the next step.
    const double Ih = 角色.攻击间隔();
    const double Ie = 敌人.攻击间隔();
    // Progress is measured against the interval actually waited, so the bar never divides by zero.
    设(角色攻击进度, 角色速度 / std::max(Ih, 最短间隔));
    设(敌人攻击进度, 敌人速度 / std::max(Ie, 最短间隔));
    // The timer gains 0.02 a step and must pass the interval, not just reach it. It is reset after
    // the attack, so progress beyond the interval is not carried over.
    if (角色速度 > std::max(Ih, 最短间隔)) {
        角色攻击();
        角色速度 = 0;
    } else {
        角色速度 += 0.02;
    }
    // The enemy's timer runs on in the same step even when the hero's hit has just ended the battle.
    if (敌人速度 > std::max(Ie, 最短间隔)) {
        敌人攻击();
        敌人速度 = 0;
    } else {
        敌人速度 += 0.02;
    }
}

void ZhanDou::普通攻击(副本角色& 攻击方, 副本角色& 受击方) {
    攻击类技能(攻击方, 受击方);
    扣除生命值(攻击方, 受击方, 攻击方.攻击力 * 攻击方.攻击增幅 * (1 + 攻击方.增加攻击力百分比), 伤害方式::普通攻击伤害);
    防御类技能(受击方, 攻击方);
}

void ZhanDou::角色攻击() { 普通攻击(角色, 敌人); }
void ZhanDou::敌人攻击() { 普通攻击(敌人, 角色); }

void ZhanDou::扣除生命值(副本角色&, 副本角色& 受伤角色, double 伤害量, 伤害方式 输出方式) {
    if (!战斗是否开启) return;
    副本角色& Q = 受伤角色;
    const double d = 伤害量;
    double h;
    if (d == 0) {
        h = 0;  // 0 against defence 0 would be 0 ÷ 0
    } else if (std::isinf(d)) {
        h = d;  // an infinite hit fells its target (the reduction would make it ∞ − ∞)
    } else {
        const double D = Q.防御力 * (1 + Q.增加防御力百分比);
        h = d * d / (D + d);
        // A normal attack is also softened by the target's attack reduction ("钢铁之躯").
        const double 减伤 = Q.减伤百分比 + (输出方式 == 伤害方式::普通攻击伤害 ? Q.攻击减伤百分比 : 0);
        h = h - std::min(减伤, 0.9) * h;
    }
    Q.当前生命值 -= h;

    if (Q.角色下标 == -1) {
        if (h > 1) {
            伤害飘字(h, 敌人伤害文本父组件, 0);
            if (Q.当前生命值 <= 0 && 战斗是否开启) {
                战斗是否开启 = false;
                结果待定_ = true;
                Invoke(&ZhanDou::战斗成功, 0.5, "战斗成功");
            }
        }
    } else if (Q.角色下标 >= 0) {
        伤害飘字(h, 角色伤害文本父组件, 0);
        if (Q.当前生命值 <= 0 && 战斗是否开启) {
            战斗是否开启 = false;
            结果待定_ = true;
            Invoke(&ZhanDou::战斗失败, 0.5, "战斗失败");
        }
    }
}

// The flat bonus is added once per call: at 950 of 1000, a heal of 30 with a bonus of 50 reaches
// 1030 and is cut to 1000.
void ZhanDou::回复生命值(副本角色& F, double 治疗量) {
    F.当前生命值 = std::min(F.最大生命值, F.当前生命值 + 治疗量 + F.治疗加成);
}

void ZhanDou::每秒技能调用() {
    if (!战斗是否开启) return;
    每秒类技能(角色, 敌人);
    每秒类技能(敌人, 角色);
    每秒类宝物();
    if (敌人.毒层数 >= 1) 扣除生命值(角色, 敌人, 敌人.毒层数, 伤害方式::技能伤害);
    if (角色.毒层数 >= 1) 扣除生命值(敌人, 角色, 角色.毒层数 - 角色.毒免疫百分比 * 角色.毒层数, 伤害方式::技能伤害);
}

void ZhanDou::伤害飘字(double 伤害数值, engine::RectTransform* 父组件, int 方式) {
    if (!伤害文本预制体 || !父组件) return;
    if (方式 != 0 && 方式 != 1) return;
    engine::GameObject& 数字 = gameObject().scene().instantiate(伤害文本预制体, &父组件->gameObject(), "伤害文本");
    engine::Text* 文字 = 数字.GetComponent<engine::Text>();
    const std::string 文本 = (方式 == 1 ? "+" : "-") + 显示(取整(伤害数值));
    // Way 0 draws its place as the game always did (two draws), way 1 draws nothing.
    const float 横 = 方式 == 0 ? engine::Random::Range(0.0f, 1.0f) : 0.0f;
    const float 纵 = 方式 == 0 ? engine::Random::Range(0.0f, 1.0f) : 0.0f;
    if (文字) {
        文字->setText(文本);
        文字->setColor(方式 == 1 ? 主题::色::回复数字 : 主题::色::伤害数字);
    }
    auto* 移动 = 数字.GetComponent<TxTshanghaixianshi>();
    if (移动) {
        移动->速度 = 400;
        移动->消失时间 = 1;
    }
    const engine::Rect& 范围 = 父组件 == 角色伤害文本父组件 ? 角色飘字范围 : 敌人飘字范围;
    const engine::Vector2 大小{飘字位置::估计宽度(文本, 文字 ? 文字->fontSize() : 0), 数字.transform().size.y};
    const float 上升 = 移动 ? 移动->速度 * 移动->消失时间 : 0;
    const engine::Vector2 p = 飘字位置::起点(范围, 大小, 上升, 横, 纵);
    数字.transform().localPosition = {p.x, p.y, 0};
}

void ZhanDou::战斗成功() {
    if (!结果待定_) return;
    结果待定_ = false;
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    写(宝物名称, "");
    写(宝物说明, "");

    // Soul power.
    const int r = engine::Random::Range(30, 50);
    const double 基数 = (1 + 角色.魂力获取加成百分百) * r;
    const bool 首领 = 敌人类型 == 敌人种类::BOSS;
    const double v = 首领 ? 基数 * 5 : 敌人类型 == 敌人种类::精英 ? 基数 * 2 : 基数;

    // A boss also pays a treasure the hero does not own yet, while one is left.
    if (首领) {
        const int p = 副本->抽取新宝物();
        if (p < 0) {
            engine::Debug::Log(FuBen::宝物已满文本);
            写(宝物名称, FuBen::宝物已满文本);
        } else {
            engine::Debug::Log(通用(p));
            副本->角色.宝物->push_back(p);
            const auto& 宝物 = 梦境宝物::宝物.at(static_cast<std::size_t>(p));
            写(宝物名称, "击败首领额外获得宝物:" + 宝物.宝物名称);
            写(宝物说明, "宝物说明:" + 宝物.宝物描述);
            触发一次宝物();
        }
    }
    副本->角色.魂力 += 取整(v);

    if (战斗成功页面) {
        战斗成功页面->SetActive(true);
        战斗成功页面->transform().setPosition(transform().position());
    }
    if (成功滑动条) 成功滑动条->setValue(1);

    // Skill cards.
    if (技能预制体 && 坐标标识) {
        const engine::Vector3 起点 = 坐标标识->position();
        for (int i = 0; i < 角色.战斗结算生成技能数量; ++i) {
            const int d = engine::Random::Range(1, 5);
            const int e = engine::Random::Range(0, static_cast<int>(梦境技能目录(d)->size()));
            engine::GameObject& 卡 = gameObject().scene().instantiate(技能预制体, &坐标标识->gameObject(), "技能卡" + 通用(i));
            卡.transform().setPosition({起点.x, 起点.y - (210 / FuBen::高度缩放()) * static_cast<float>(i), 0});
            if (auto* 卡片 = 卡.GetComponent<ZhandouJiNeng>()) {
                卡片->技能类型 = d;
                卡片->技能下标 = e;
            }
            预制体数组.push_back(&卡);
        }
    }
    技能的选择次数 = 角色.战斗结算技能选择次数;
    写(技能选择次数, "可选择次数" + 通用(技能的选择次数));

    副本->英雄升级(战斗成功升级);

    const std::string 魂力文本 = "获得魂力:<color=#401c44>" + 显示(v) + "</color>";
    if (!首领) {
        写(战斗成功文本, "战斗胜利！\n等级提升一级\n" + 魂力文本);
        return;
    }
    基础& 数据 = 全局数据::数据;
    const float g = static_cast<float>(engine::Random::Range(100, 200)) / 100.0f;
    // The growth goes to the run's hero only while its roster place still holds that hero.
    const auto 下标 = static_cast<std::size_t>(角色.角色下标);
    if (角色.角色下标 >= 0 && 下标 < 数据.角色.size() && 数据.角色[下标].ID == 副本->传入角色ID &&
        数据.角色[下标].名字 == 角色.名字)
        数据.角色[下标].成长值 += g;
    const int n = 副本->大关卡数;
    数据.疾风丹 += n;
    std::string 丹药 = "获得<color=#00FF01FF>疾风丹" + 通用(n) + "</color>个";
    if (角色.成长值 >= FuBen::成长上限) {
        数据.潜力丹 += n;
        丹药 += "<color=#00FF01FF>潜力丹" + 通用(n) + "</color>个";
    }
    写(战斗成功文本, "成功战胜BOSS\n角色成长值永久提升:<color=#00FF01FF>" + 通用(g) + "</color>\n" + 丹药 +
                        "\n等级提升一级\n" + 魂力文本);
}

void ZhanDou::战斗失败() {
    if (!结果待定_) return;
    结果待定_ = false;
    if (!战斗失败页面) return;
    战斗失败页面->SetActive(true);
    战斗失败页面->transform().setPosition(transform().position());
}

void ZhanDou::更新UI() {
    auto 面板 = [](const 副本角色& F, engine::Text* 生命, engine::Text* 攻击, engine::Text* 防御, engine::Text* 攻速,
                 engine::Text* 治疗, engine::Text* 毒, engine::Slider* 血条) {
        写(生命, 显示(取整(F.当前生命值)) + "/" + 显示(取整(F.最大生命值)));
        写(攻击, "攻击力:" + 显示(取整(F.攻击力 * (1 + F.增加攻击力百分比))) + 绿字(通用(F.增加攻击力百分比 * 100)));
        写(防御, "防御力:" + 显示(取整(F.防御力 * (1 + F.增加防御力百分比))) + 绿字(通用(F.增加防御力百分比 * 100)));
        写(攻速, "攻击速度:" + 数值格式::格式化(F.攻击间隔(), "#0.00") + 绿字(通用(F.增加攻击速度百分比 * 100)));
        写(治疗, "治疗加成:" + 通用(F.治疗加成));
        写(毒, 通用(F.毒层数));
        设(血条, 血量比例(F));
    };
    面板(角色, 角色生命文本, 角色攻击力文本, 角色防御力文本, 角色攻击速度文本, 角色治疗加成文本, 角色毒层数文本, 角色血条);
    面板(敌人, 敌人生命文本, 敌人攻击力文本, 敌人防御力文本, 敌人攻击速度文本, 敌人治疗加成文本, 敌人毒层数文本, 敌人血条);
}

void ZhanDou::战斗成功退出事件() {
    停止计时();
    结果待定_ = false;
    if (战斗成功页面) {
        auto p = transform().position();
        auto q = 战斗成功页面->transform().position();
        战斗成功页面->transform().setPosition({p.x + 10000, q.y, 0});
    }
    for (engine::GameObject* 卡 : 预制体数组) 卡->Destroy();
    预制体数组.clear();
    FuBen* 副本 = FuBen::Instance();
    if (副本) {
        if (副本->战斗事件)
            副本->离开事件页(副本->战斗事件->transform(), 副本->战斗事件);
        else
            副本->事件触发中 = false;
        if (敌人类型 == 敌人种类::BOSS) {
            if (副本->大关卡数 > 5) {
                副本->中途退出副本();
            } else {
                副本->大关卡数 += 1;
                副本->小关卡数 = 0;
                if (Yuan* 地图 = Yuan::Instance()) 地图->初始化();
            }
        }
    }
    if (战斗成功页面) 战斗成功页面->SetActive(false);
    gameObject().SetActive(false);
}

void ZhanDou::战斗失败退出事件() {
    停止计时();
    结果待定_ = false;
    if (战斗失败页面) {
        auto p = 战斗失败页面->transform().position();
        战斗失败页面->transform().setPosition({p.x + 10000, p.y, 0});
    }
    for (engine::GameObject* 卡 : 预制体数组) 卡->Destroy();
    预制体数组.clear();
    if (Yuan* 地图 = Yuan::Instance()) 地图->销毁地图();
    // A lost elite battle also closes the random event it came from, so that page does not wait over
    // the next run.
    if (FuBen* 副本 = FuBen::Instance(); 副本 && 副本->随机事件 && 副本->随机事件->activeSelf())
        if (SuiJi* 事件 = SuiJi::Instance()) 事件->退出事件();
    if (FuBen* 副本 = FuBen::Instance()) 副本->退出事件();
    if (战斗失败页面) 战斗失败页面->SetActive(false);
}

// ---- Skill and treasure effects ----
// Each operation handles its skills in number order (0 first), so later effects see the changes of
// earlier ones; a skill the fighter lacks does nothing. What a skill does is its catalogue row's effect.

namespace {

/// Owner's name + "触发了" + the effect's name, as the log shows every effect that fires.
void 触发日志(const 副本角色& 主, const std::string& 名称) { engine::Debug::Log(主.名字 + "触发了" + 名称); }

/// Runs the effect of every skill of kind `类型` that `主` owns, in number order, against `对`, and logs
/// each that fires.
void 逐个技能(ZhanDou& 战斗, 副本角色& 主, 副本角色& 对, int 类型) {
    const 副本技能表* 表 = 主.技能表(类型);
    const auto* 目录 = 梦境技能目录(类型);
    if (!表 || !目录 || 表->empty()) return;
    for (const auto& 技能 : *目录) {
        const int L = 表->等级(技能.技能编号);
        if (L > 0 && 技能.效果 && 技能.效果(战斗, 主, 对, static_cast<double>(L))) 触发日志(主, 技能.技能名称);
    }
}

}  // namespace

void ZhanDou::攻击类技能(副本角色& P, 副本角色& Q) { 逐个技能(*this, P, Q, 3); }
void ZhanDou::防御类技能(副本角色& O, 副本角色& A) { 逐个技能(*this, O, A, 2); }
void ZhanDou::每秒类技能(副本角色& O, 副本角色& E) { 逐个技能(*this, O, E, 1); }
void ZhanDou::被动属性技能(副本角色& O, 副本角色& E) { 逐个技能(*this, O, E, 4); }

namespace {

/// Calls `效果(编号, 条目)` for every treasure the run fighter owns, in the order gained. The list is
/// copied first: an effect may attack, and nothing an attack does may change the walk.
template <class F效果>
void 逐个宝物(F效果&& 效果) {
    FuBen* 副本 = FuBen::Instance();
    if (!副本 || !副本->角色.宝物) return;
    const std::vector<int> 位置们 = *副本->角色.宝物;
    for (const int p : 位置们) {
        // Positions outside the catalogue are skipped, so a stray entry cannot stop the rest of
        // the walk.
        if (p < 0 || static_cast<std::size_t>(p) >= 梦境宝物::宝物.size()) continue;
        auto& 条目 = 梦境宝物::宝物[static_cast<std::size_t>(p)];
        效果(条目.宝物编号, 条目);
    }
}

}  // namespace

void ZhanDou::被动类宝物() {
    逐个宝物([&](int 编号, const 梦境副本宝物类型& 条目) {
        if (编号 != 0) return;  // 先发制人: one attack before any timer runs
        触发日志(角色, 条目.宝物名称);
        角色攻击();
    });
}

void ZhanDou::触发一次宝物() {
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    副本角色& R = 副本->角色;
    逐个宝物([&](int 编号, 梦境副本宝物类型& 条目) {
        // The flag sits in the shared catalogue entry, so a bonus already paid is not added again
        // at the next battle start.
        if (!条目.触发一次) return;
        switch (编号) {
            case 4: R.魂力获取加成百分百 += 0.5; break;
            case 5: R.毒免疫百分比 += 0.5; break;
            case 6: R.增加生命值百分比 += 1; break;
            case 7: R.增加攻击力百分比 += 0.5; break;
            case 8: R.增加防御力百分比 += 0.3; break;
            case 9: R.增加攻击速度百分比 += 0.2; break;
            case 10: R.治疗加成 += 50; break;
            case 11: R.攻击增幅 = 1.5; break;
            case 12: R.减伤百分比 += 0.2; break;
            case 15: R.战斗结算技能选择次数 += 1; break;
            case 16: R.战斗结算生成技能数量 += 3; break;
            case 17: R.攻击减伤百分比 += 0.25; break;
            default: return;  // no one-time effect: the flag stays
        }
        条目.触发一次 = false;
        触发日志(R, 条目.宝物名称);
    });
}

void ZhanDou::每秒类宝物() {
    逐个宝物([&](int 编号, const 梦境副本宝物类型& 条目) {
        switch (编号) {
            case 3: 回复生命值(角色, 角色.最大生命值 * 0.1); break;
            case 13: 扣除生命值(角色, 敌人, 角色.最大生命值 * 0.1, 伤害方式::技能伤害); break;
            case 14: 敌人.增加防御力百分比 -= 0.01; break;
            default: return;
        }
        触发日志(角色, 条目.宝物名称);
    });
}

void ZhanDou::点击攻击宝物() {
    if (!战斗是否开启) return;
    FuBen* 副本 = FuBen::Instance();
    if (!副本 || !副本->角色.拥有宝物(1)) return;  // 同归于尽: one hero attack, then one enemy attack
    触发日志(角色, 梦境宝物::宝物.size() > 1 ? 梦境宝物::宝物[1].宝物名称 : std::string("同归于尽"));
    // These attacks leave both timers as they are, so the regular attacks keep their pace. If the
    // hero's hit ends the battle, the enemy's answer deals no damage.
    角色攻击();
    敌人攻击();
}
