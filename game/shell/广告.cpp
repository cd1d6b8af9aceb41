#include "game/shell/广告.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/equipment/jiachenglei.h"
#include "game/equipment/zhuangbei.h"
#include "game/heroes/yongbing.h"
#include "game/shell/guanggao.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "game/state/写文字.h"
#include "game/state/数值格式.h"

namespace {

engine::Text* 按钮文字(engine::GameObject* 按钮) {
    engine::GameObject* t = 按钮 ? 按钮->find("Text") : nullptr;
    return t ? t->GetComponent<engine::Text>() : nullptr;
}

/// Runs `做` with `页面` switched on, so the page's components exist for the call, then puts the page
/// back as it was (a shown page stays shown).
template <class F>
void 打开期间(engine::GameObject* 页面, F 做) {
    const bool 原来 = 页面 && 页面->activeSelf();
    if (页面) 页面->SetActive(true);
    做();
    if (页面 && !原来) 页面->SetActive(false);
}

/// Truncation toward zero into 64 bits; the products of the gold formula stay exact far beyond 32 bits.
std::int64_t 取整数(double x) {
    if (!(x == x)) return 0;
    x = std::clamp(x, -9.2e18, 9.2e18);
    return static_cast<std::int64_t>(x);
}

double 二的幂(int n) { return std::pow(2.0, n); }

/// Takes `价格` diamonds when the player has that many. The price is compared as a real, so a doubled
/// price beyond the int range is simply too dear, and taken as an integer.
bool 付钻石(double 价格) {
    基础& 数据 = 全局数据::数据;
    if (static_cast<double>(数据.钻石) < 价格) return false;
    数据.钻石 -= static_cast<int>(价格);
    return true;
}

}  // namespace

const std::array<广告::奖励, 5> 广告::奖励表{{
    {"观看广告视频获得钻石", [](const 基础& 数据) { return 数据.钻石广告观看次数 < 钻石奖励上限; }, 上限提示,
     [](基础& 数据) {
         数据.钻石 += 数据.钻石广告观看次数 + 1;
         数据.钻石广告观看次数 += 1;
     },
     [](const 基础&) { return true; }},
    {"立即获得两小时挂机金币", [](const 基础&) { return true; }, nullptr,
     [](基础& 数据) { 加两小时金币(数据, jiachenglei::Instance()); },
     [](const 基础& 数据) { return !数据.角色.empty(); }},
    {"免费招募一名英雄", [](const 基础& 数据) { return 数据.英雄是否开放; }, "英雄功能暂未解锁！",
     [](基础&) {
         if (yongbing* 招募 = yongbing::Instance()) 招募->确定购买(yongbing::白嫖标签);
     },
     [](const 基础&) { return true; }},
    {"免费开启一个钻石宝箱", [](const 基础& 数据) { return 数据.装备是否开放; }, "装备功能暂未解锁！",
     [](基础&) {
         if (zhuangbei* 宝箱 = zhuangbei::Instance()) 宝箱->开启宝箱(3, zhuangbei::免费标签);
     },
     [](const 基础&) { return true; }},
    {"双倍收益时间翻倍再加一小时", [](const 基础&) { return true; }, nullptr,
     [](基础& 数据) { 数据.双倍时间 = 数据.双倍时间 * 2 + 3600; }, [](const 基础&) { return false; }},
}};

const std::array<广告::购买, 6> 广告::购买表{{
    {&基础::离线奖励广告观看次数, true, [](const 基础&) { return true; }, 钻石不够提示,
     [](广告&, 基础& 数据) { 加两小时金币(数据, jiachenglei::Instance()); }, &广告::离线需要的钻石文本},
    {&基础::英雄广告观看次数, true,
     [](const 基础& 数据) { return 数据.角色.size() < static_cast<std::size_t>(yongbing::英雄上限); },
     英雄购买失败提示,
     [](广告& 面板, 基础&) {
         打开期间(面板.英雄界面, [] {
             if (yongbing* 招募 = yongbing::Instance()) 招募->确定购买(yongbing::钻石标签);
         });
     },
     &广告::英雄需要的钻石文本},
    {&基础::装备广告观看次数, true, [](const 基础&) { return zhuangbei::装备总数() < zhuangbei::装备上限; },
     装备购买失败提示,
     [](广告& 面板, 基础&) {
         打开期间(面板.装备界面, [] {
             if (zhuangbei* 宝箱 = zhuangbei::Instance()) 宝箱->开启宝箱(3, zhuangbei::钻石标签);
         });
     },
     &广告::装备需要的钻石文本},
    {&基础::商店潜力丹出售次数, false, [](const 基础&) { return true; }, 钻石不够提示,
     [](广告&, 基础& 数据) {
         数据.潜力丹 += 1;
         TXTwenben::提示("潜力丹购买成功！", 1);
     },
     &广告::潜力丹需要的钻石文本},
    {&基础::商店疾风丹出售次数, false, [](const 基础&) { return true; }, 钻石不够提示,
     [](广告&, 基础& 数据) {
         数据.疾风丹 += 2;
         TXTwenben::提示("疾风丹购买成功！", 1);
     },
     &广告::疾风丹需要的钻石文本},
    {&基础::商店精魄出售次数, false, [](const 基础&) { return true; }, 钻石不够提示,
     [](广告&, 基础& 数据) {
         数据.精魄 += 1;
         TXTwenben::提示("精魄购买成功！", 1);
     },
     &广告::精魄需要的钻石文本},
}};

double 广告::价格(const 购买& 项, const 基础& 数据) {
    const int n = 数据.*项.今日次数;
    return 项.翻倍 ? 二的幂(n) : n + 1;
}

const 广告::奖励* 广告::奖励项(int id) {
    return id >= 1 && id <= static_cast<int>(奖励表.size()) ? &奖励表[static_cast<std::size_t>(id - 1)] : nullptr;
}

const 广告::购买* 广告::购买项(int id) {
    return id >= 1 && id <= static_cast<int>(购买表.size()) ? &购买表[static_cast<std::size_t>(id - 1)] : nullptr;
}

void 广告::FixedUpdate() {
    if (广告冷却时间 > 0) 广告冷却时间 -= 0.02;
    const 基础& 数据 = 全局数据::数据;
    if (按钮所示.变了(广告冷却时间 > 0 ? 广告冷却时间 : 0.0, 数据.钻石广告观看次数, 按钮数组.size())) 刷新按钮();
    // The panel speaks of the diamond video unless it was opened for another reward.
    const bool 礼包视频 = 广告ID <= 0 && 视频广告 && 视频广告->广告ID == 2;
    if (!标签所示.变了(数据.钻石广告观看次数, 广告ID, 礼包视频, 数据.离线奖励广告观看次数, 数据.英雄广告观看次数,
                       数据.装备广告观看次数, 数据.商店潜力丹出售次数, 数据.商店疾风丹出售次数,
                       数据.商店精魄出售次数, 数据.钻石))
        return;
    写(广告描述, 描述文字(数据.钻石广告观看次数));
    写(奖励说明, 礼包视频 ? 礼包视频说明 : 奖励名称(广告ID));
    const bool 说明奖励 = 广告ID > 0 || 礼包视频;
    if (广告描述) 广告描述->gameObject().SetActive(!说明奖励);
    if (奖励说明) 奖励说明->gameObject().SetActive(说明奖励);
    using 数值格式::通用;
    using 数值格式::显示;
    for (const 购买& 项 : 购买表) 写(this->*项.价格文本, 通用(价格(项, 数据)));
    写(拥有钻石文本, 显示(数据.钻石));
    for (std::size_t i = 0; i < 购买表.size(); ++i) 写(今日次数文本[i], "今日已购" + 通用(数据.*购买表[i].今日次数) + "次");
}

/// While the cooldown runs every button is off and shows the seconds left; afterwards each button gets
/// its own caption back (the diamond button its count), so a button never keeps reading "0".
void 广告::刷新按钮() {
    if (原文字.size() != 按钮数组.size()) {
        原文字.clear();
        for (engine::GameObject* b : 按钮数组) {
            engine::Text* t = 按钮文字(b);
            原文字.push_back(t ? t->text() : std::string());
        }
    }
    const bool 冷却中 = 广告冷却时间 > 0;
    for (std::size_t i = 0; i < 按钮数组.size(); ++i) {
        engine::GameObject* b = 按钮数组[i];
        if (!b) continue;
        if (auto* 按钮 = b->GetComponent<engine::Button>()) 按钮->interactable = !冷却中;
        engine::Text* t = 按钮文字(b);
        if (冷却中)
            写(t, 数值格式::格式化(广告冷却时间, "f0") + "秒");
        else if (i == 0)
            写(t, 钻石按钮文字(全局数据::数据.钻石广告观看次数));
        else
            写(t, 原文字[i]);
    }
}

void 广告::显示按钮(int id) {
    if (canvas) {
        const engine::Vector3 c = canvas->position();
        transform().setPosition({c.x, c.y, 0});
    }
    广告ID = id;
}

void 广告::关闭按钮() {
    if (canvas) {
        const engine::Vector3 c = canvas->position();
        transform().setPosition({c.x + 7000, c.y, c.z});
    }
    广告ID = 0;
}

void 广告::确定观看() {
    if (广告ID > 0) 观看广告();
    关闭按钮();
}

void 广告::观看广告() {
    基础& 数据 = 全局数据::数据;
    const 奖励* 项 = 奖励项(广告ID);
    if (!项) return;
    if (!项->可领(数据)) {
        TXTwenben::提示(项->不可领提示, 1);
        return;
    }
    项->授予(数据);
    if (项->冷却(数据)) 广告冷却时间 = 冷却秒数;
}

bool 广告::能钻石购买(int id) {
    const 基础& 数据 = 全局数据::数据;
    const 购买* 项 = 购买项(id);
    return 项 && 项->可买(数据) && static_cast<double>(数据.钻石) >= 价格(*项, 数据);
}

/// The condition is asked before the price, and the diamonds are taken before anything is given.
void 广告::钻石购买(int id) {
    基础& 数据 = 全局数据::数据;
    const 购买* 项 = 购买项(id);
    if (!项) return;
    if (!项->可买(数据) || !付钻石(价格(*项, 数据))) {
        TXTwenben::提示(项->失败提示, 1);
        return;
    }
    项->授予(*this, 数据);
    数据.*项->今日次数 += 1;
}

std::string 广告::奖励名称(int id) {
    const 奖励* 项 = 奖励项(id);
    return 项 ? 项->名称 : "";
}

std::string 广告::钻石按钮文字(int 今日次数) {
    const std::string 计数 = 数值格式::通用(今日次数) + "/" + 数值格式::通用(钻石奖励上限);
    return (今日次数 >= 钻石奖励上限 ? "今日已领完\n" : "支持作者\n") + 计数;
}

std::string 广告::描述文字(int 今日次数) {
    using 数值格式::通用;
    return "观看一段广告视频可以获得<color=#00D0F8FF>" + 通用(今日次数 + 1) + "钻石</color>\n当前可观看<color=#00FF01FF>" +
           通用(std::max(0, 钻石奖励上限 - 今日次数)) +
           "次</color>(当日每次观看获得钻石+1)\n谢谢大家的支持！(广告次数每日刷新次数)";
}

/// Per hero: a = int(attack + J attack), b = int(J attack-damage × a + a), c = int(J deepening × b + b),
/// interval d = hero interval − J attack speed, t = int(7200 / d) when d > 0.1 else 72000; gold t × c.
void 广告::加两小时金币(基础& 数据, const jiachenglei* J) {
    const double J攻击力 = J ? J->攻击力 : 0, J攻击伤害加成 = J ? J->攻击伤害加成 : 0;
    const double J伤害加深 = J ? J->伤害加深 : 0, J攻击速度 = J ? J->攻击速度 : 0;
    for (const ::角色& h : 数据.角色) {
        const std::int64_t a = 取整数(h.攻击力 + J攻击力);
        const std::int64_t b = 取整数(J攻击伤害加成 * static_cast<double>(a) + static_cast<double>(a));
        const std::int64_t c = 取整数(J伤害加深 * static_cast<double>(b) + static_cast<double>(b));
        const double d = h.攻击速度 - J攻击速度;
        const std::int64_t t = d > 0.1 ? 取整数(7200 / d) : 72000;
        数据.金币 += static_cast<double>(t) * static_cast<double>(c);
    }
}

bool 广告::钻石奖励可领(const 基础& 数据) {
    if (奖励表[0].可领(数据)) return true;
    TXTwenben::提示(上限提示, 1);
    return false;
}
