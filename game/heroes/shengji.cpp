#include "game/heroes/shengji.h"

#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cultivation/属性加成.h"
#include "game/state/写文字.h"
#include "game/state/封顶.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局属性加成.h"
#include "game/state/全局技能.h"
#include "game/state/主题.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"
#include "game/state/选中的角色.h"

namespace {

/// The highest upgrade tier.
constexpr int 最高档 = 6;

/// Names of the six chaos-qi grades, tiers 1 to 6.
constexpr const char* 货币名[最高档 + 1] = {"金币",         "凡品混沌之气", "灵品混沌之气", "圣品混沌之气",
                                            "仙品混沌之气", "神品混沌之气", "混沌之气"};

/// The game's rounding: halves to even.
double 最近(double x) { return 数值格式::取整(x); }

/// A tier read from a record, kept within 0..6 so a damaged save never indexes outside the tables.
int 档位(const ::角色& 英雄) { return 英雄.当前升级 < 0 ? 0 : (英雄.当前升级 > 最高档 ? 最高档 : 英雄.当前升级); }

/// Level-ups bought in the hero's current tier (0 when a short array from an old save lacks it).
int 本档次数(const ::角色& 英雄) {
    const auto i = static_cast<std::size_t>(档位(英雄));
    return i < 英雄.升级次数.size() ? 英雄.升级次数[i] : 0;
}

/// The attack a level-up adds now: nearest(growth × (attack level + 1)).
double 攻击增量(const ::角色& 英雄) { return 最近(英雄.成长值 * (英雄.攻击力等级 + 1)); }

/// Name and description labels of one skill slot.
void 写技能(engine::Text* 名称, engine::Text* 描述, int 技能) {
    const auto& 表 = 全局技能::技能;
    if (技能 < 0 || static_cast<std::size_t>(技能) >= 表.size()) {
        写(名称, "无");
        写(描述, "该技能栏暂时没有技能，点击此处技能栏可以抽取技能。");
        return;
    }
    写(名称, 表[static_cast<std::size_t>(技能)].技能名称);
    写(描述, 表[static_cast<std::size_t>(技能)].技能描述);
}

/// A skill drawn uniformly from 1 … N − 1 (entry 0 is never drawn).
int 抽技能() { return engine::Random::Range(1, static_cast<int>(全局技能::技能.size())); }

}  // namespace

std::string shengji::货币名称(int 档) { return 货币名[档 < 0 || 档 > 最高档 ? 0 : 档]; }

engine::Color shengji::图标颜色(int 档) {
    const auto& 品级 = 主题::色::品级;
    return 档 >= 1 && 档 <= static_cast<int>(品级.size()) ? 品级[static_cast<std::size_t>(档 - 1)] : 主题::色::白;
}

double& shengji::货币(基础& 数据, int 档) {
    switch (档) {
        case 1: return 数据.凡品混沌之气;
        case 2: return 数据.灵品混沌之气;
        case 3: return 数据.圣品混沌之气;
        case 4: return 数据.仙品混沌之气;
        case 5: return 数据.神品混沌之气;
        case 6: return 数据.混沌之气;
        default: return 数据.金币;
    }
}

double shengji::基础价格(int n) { return 最近(std::pow(1.06, n)) + 100.0 * n + 100; }

double shengji::金币价格(int n, double 攻击项, double 减少) {
    const double I = 基础价格(n) + 攻击项;
    return I - I * 减少;
}

::角色* shengji::选中() const {
    const int i = 选中的角色::数组下标;
    auto& 表 = 全局数据::数据.角色;
    if (i < 0 || static_cast<std::size_t>(i) >= 表.size()) return nullptr;
    return &表[static_cast<std::size_t>(i)];
}

void shengji::Start() {
    const ::角色* 英雄 = 选中();
    设置图标(英雄 ? 档位(*英雄) : 0);
    连接对话框按钮();
}

void shengji::连接对话框按钮() {
    if (已连接按钮) return;
    已连接按钮 = true;
    if (确定更换技能) 确定更换技能->onClick.AddListener([this] { queding(); });
    if (取消更换技能) 取消更换技能->onClick.AddListener([this] { quxiao(); });
}

/// While a hero is shown the panel is also kept over its siblings: screens built after it on the same
/// page would otherwise be drawn over it and take its taps.
void shengji::Update() {
    if (!选中()) return;
    if (升级 && 升级->parent() && 升级->siblingIndex() + 1 != static_cast<int>(升级->parent()->children().size()))
        升级->SetAsLastSibling();
    刷新();
}

void shengji::计算价格(const ::角色& 英雄) {
    const int n = 本档次数(英雄);
    升级增加的攻击力 = 攻击增量(英雄);
    升级所需金币 = 档位(英雄) == 0 ? 金币价格(n, 升级增加的攻击力, 全局属性加成::金币消耗减少) : 基础价格(n);
    攻速升级所需经验 = 10 * 英雄.攻击速度等级 + 10;
    升级增加的攻击速度 = 英雄.攻击速度成长;
    if (英雄.攻击速度 - 英雄.攻击速度成长 < 最短攻击间隔) 升级增加的攻击速度 = 英雄.攻击速度 - 最短攻击间隔;
    需要的兽肉 = 封顶::价格(最近(英雄.成长值));
}

/// The icon follows the selected hero's tier: it is set on start and on each tier change as the
/// buttons do, and also whenever the panel shows a hero whose tier differs from what the icon shows
/// (another hero opened, or a tier changed elsewhere), so the currency named is always the one paid.
void shengji::刷新() {
    ::角色* 英雄 = 选中();
    if (!英雄) return;
    计算价格(*英雄);
    if (档位(*英雄) != 图标档) 设置图标(档位(*英雄));

    using 数值格式::通用;

    using 数值格式::显示;
    写(角色名称, 英雄->名字);
    写(角色等级, "等级:" + 通用(英雄->等级));
    写(攻击力, "攻击力:" + 显示(最近(英雄->攻击力)));
    写(攻击速度, 英雄->攻击速度 <= 0.1 ? std::string("攻击速度: 0.1") : "攻击速度:" + 数值格式::定点(英雄->攻击速度, 3));
    写(攻击力等级, "攻击力等级:" + 通用(英雄->攻击力等级));
    写(攻击速度等级, "攻击速度等级:" + 通用(英雄->攻击速度等级));
    写(成长值, "成长值:" + 通用(TXTwenben::限制小数点(英雄->成长值)));
    写(增加的攻击力, "增加的攻击力： " + 显示(升级增加的攻击力));
    写(增加的攻击速度, "增加的攻击速度： " + 通用(英雄->攻击速度成长));
    写(升级攻击力所需金币, 数值格式::显示(升级所需金币, "0"));
    写(升级攻击速度所需金币, 通用(英雄->攻击速度经验) + "/" + 通用(攻速升级所需经验));
    如实(*英雄);

    写技能(技能一名称, 技能一描述, 英雄->技能一);
    写技能(技能二名称, 技能二描述, 英雄->技能二);
    写技能(技能三名称, 技能三描述, 英雄->技能三);
    写(需要的兽肉文本, 显示(需要的兽肉));
    const 基础& 数据 = 全局数据::数据;
    // The held stock in the same form as the price above it, so the two compare digit by digit.
    写(库存文本, 货币名称(档位(*英雄)) + ":" + 数值格式::显示(货币(全局数据::数据, 档位(*英雄)), "0") + "    钻石:" + 显示(数据.钻石) +
                   "\n兽肉:" + 显示(数据.兽肉) + "    疾风丹:" + 显示(数据.疾风丹) + "    潜力丹:" + 显示(数据.潜力丹));
}

void shengji::如实(const ::角色& 英雄) {
    const 基础& 数据 = 全局数据::数据;
    auto 设 = [](engine::Button* b, bool 可用) {
        if (b) b->interactable = 可用;
    };
    const bool 可提速 = 英雄.攻击速度 > 最短攻击间隔;
    const bool 付得起 = 货币(全局数据::数据, 档位(英雄)) >= 升级所需金币;
    设(降档按钮, 英雄.当前升级 > 0);
    设(升档按钮, 英雄.当前升级 < 最高档 && 英雄.当前升级 < 属性加成::已解锁升级层数());
    设(升级攻击力按钮, 付得起);
    设(一键升级按钮, 付得起);
    设(升级速度按钮, 可提速 && 英雄.攻击速度经验 >= 攻速升级所需经验);
    设(疾风丹按钮, 可提速 && 数据.疾风丹 > 0);
    设(锻炼按钮, 数据.兽肉 >= 需要的兽肉);
    设(潜力丹按钮, 数据.潜力丹 >= 1);
    const int 次数 = 更换的技能编号 == 3 ? 英雄.技能三更换次数 : 英雄.技能二更换次数;
    设(确定更换技能, 更换的技能编号 == 0 || 数据.钻石 >= 次数 + 1);
}

void shengji::设置图标(int 档) {
    图标档 = 档;
    if (!升级图标.empty() && 升级图标[0]) {
        engine::Image& 图标 = *升级图标[0];
        图标.sprite = engine::Resources::Load(档 == 0 ? 金币图标 : 混沌之气图标);
        // The coin is drawn untinted: a tint left by a chaos-qi tier would recolour it.
        图标.setColor(图标颜色(档));
    }
    写(升级消耗文本, 货币名称(档));
}

/// Attack first (with the attack level before the increment), then the levels and the tier's count.
void shengji::提升一级() {
    ::角色* 英雄 = 选中();
    if (!英雄) return;
    英雄->攻击力 += 攻击增量(*英雄);
    英雄->攻击力等级 += 1;
    英雄->等级 += 1;
    const auto i = static_cast<std::size_t>(档位(*英雄));
    if (英雄->升级次数.size() <= i) 英雄->升级次数.resize(最高档 + 1, 0);
    英雄->升级次数[i] += 1;
}

void shengji::攻击力升级按钮() {
    基础& 数据 = 全局数据::数据;
    if (数据.新手教程 == 1) 数据.新手教程 = 2;
    ::角色* 英雄 = 选中();
    if (!英雄) return;
    计算价格(*英雄);
    double& 库存 = 货币(数据, 档位(*英雄));
    if (库存 >= 升级所需金币) {
        库存 -= 升级所需金币;
        提升一级();
    } else {
        TXTwenben::提示("资源不足！", 3);
    }
    刷新();
}

/// The attack term of the tier-0 price is the one shown when the button was pressed: later steps of
/// the same press pay the base price of their own n plus that term, with the reduction each time.
void shengji::一键升级攻击力() {
    ::角色* 英雄 = 选中();
    if (!英雄) return;
    计算价格(*英雄);
    const double 攻击项 = 升级增加的攻击力;
    const int 档 = 档位(*英雄);
    double& 库存 = 货币(全局数据::数据, 档);
    auto 价 = [&] {
        const int n = 本档次数(*英雄);
        return 档 == 0 ? 金币价格(n, 攻击项, 全局属性加成::金币消耗减少) : 基础价格(n);
    };
    for (double p = 价(); 库存 >= p; p = 价()) {
        库存 -= p;
        提升一级();
    }
    刷新();
}

void shengji::攻击速度升级按钮() {
    基础& 数据 = 全局数据::数据;
    if (数据.新手教程 == 2) 数据.新手教程 = 3;
    ::角色* 英雄 = 选中();
    if (!英雄 || 英雄->攻击速度 <= 最短攻击间隔) return;
    计算价格(*英雄);
    if (英雄->攻击速度经验 < 攻速升级所需经验) {
        TXTwenben::提示("攻速经验不足，升级失败！", 3);
        return;
    }
    英雄->攻击速度经验 -= 攻速升级所需经验;
    英雄->攻击速度等级 += 1;
    英雄->等级 += 1;
    英雄->攻击速度 -= 升级增加的攻击速度;
    刷新();
}

void shengji::疾风丹升级按钮() {
    基础& 数据 = 全局数据::数据;
    ::角色* 英雄 = 选中();
    if (!英雄 || 英雄->攻击速度 <= 最短攻击间隔) return;
    if (数据.疾风丹 <= 0) {
        TXTwenben::提示("缺少疾风丹，升级失败！", 3);
        return;
    }
    计算价格(*英雄);
    数据.疾风丹 -= 1;
    英雄->攻击速度等级 += 1;
    英雄->等级 += 1;
    英雄->攻击速度 -= 升级增加的攻击速度;
    刷新();
}

void shengji::左边() {
    ::角色* 英雄 = 选中();
    if (!英雄) return;
    if (英雄->当前升级 > 0) 英雄->当前升级 -= 1;
    设置图标(档位(*英雄));
    刷新();
}

void shengji::右边() {
    ::角色* 英雄 = 选中();
    if (!英雄) return;
    if (英雄->当前升级 <= 最高档 - 1) {
        if (英雄->当前升级 >= 属性加成::已解锁升级层数()) {
            TXTwenben::提示("尚未解锁！炼妖处可解锁新的升级方式。", 3);
            return;
        }
        英雄->当前升级 += 1;
    }
    设置图标(档位(*英雄));
    刷新();
}

void shengji::dianji() {
    if (升级) {
        engine::Vector3 p = 升级->transform().position();
        p.x = (canvas ? canvas->position().x : p.x) - 5000;
        p.z = 0;
        升级->transform().setPosition(p);
    }
    选中的角色::数组下标 = -1;
    if (升级) 升级->SetActive(false);
}

void shengji::更换技能一() { TXTwenben::提示("天赋技能不支持更换！", 3); }

void shengji::更换技能二() {
    基础& 数据 = 全局数据::数据;
    if (数据.新手教程 == 5) 数据.新手教程 = 6;
    if (::角色* 英雄 = 选中()) 打开更换(2, 英雄->技能二更换次数);
}

void shengji::更换技能三() {
    if (::角色* 英雄 = 选中()) 打开更换(3, 英雄->技能三更换次数);
}

void shengji::打开更换(int 槽, int 次数) {
    更换的技能编号 = 槽;
    if (更换技能) 更换技能->SetActive(true);
    写(更换消耗的钻石, "-" + 数值格式::通用(次数 + 1));
}

void shengji::关闭更换() {
    更换的技能编号 = 0;
    if (更换技能) 更换技能->SetActive(false);
}

void shengji::queding() {
    基础& 数据 = 全局数据::数据;
    if (数据.新手教程 == 6) 数据.新手教程 = 7;
    ::角色* 英雄 = 选中();
    if (!英雄) {
        关闭更换();
        return;
    }
    if (更换的技能编号 == 3) 价格 = 英雄->技能三更换次数 + 1;
    if (更换的技能编号 == 2) 价格 = 英雄->技能二更换次数 + 1;
    if (数据.钻石 < 价格) {
        TXTwenben::提示("技能更换失败！钻石不足！", 3);
    } else if (更换的技能编号 == 3) {
        数据.钻石 -= 价格;
        英雄->技能三 = 抽技能();
        英雄->技能三更换次数 += 1;
    } else if (更换的技能编号 == 2) {
        数据.钻石 -= 价格;
        英雄->技能二 = 抽技能();
        英雄->技能二更换次数 += 1;
    } else if (更换的技能编号 == 1) {
        TXTwenben::提示("天赋技能不支持更换！", 3);
    } else {
        TXTwenben::提示("技能更换失败！错误代码-" + 数值格式::通用(更换的技能编号), 3);
    }
    关闭更换();
    刷新();
}

void shengji::quxiao() { 关闭更换(); }

void shengji::提高成长值() {
    基础& 数据 = 全局数据::数据;
    if (数据.新手教程 == 3) 数据.新手教程 = 4;
    ::角色* 英雄 = 选中();
    if (!英雄) return;
    计算价格(*英雄);
    if (数据.兽肉 < 需要的兽肉) {
        TXTwenben::提示("兽肉不足！", 1);
        return;
    }
    数据.兽肉 = static_cast<int>(数据.兽肉 - 需要的兽肉);  // 需要的兽肉 ≤ 兽肉 here
    增加成长值(*英雄);
}

void shengji::潜力丹提高成长值() {
    基础& 数据 = 全局数据::数据;
    ::角色* 英雄 = 选中();
    if (!英雄) return;
    if (数据.潜力丹 < 1) {
        TXTwenben::提示("潜力丹不足！", 1);
        return;
    }
    数据.潜力丹 -= 1;
    增加成长值(*英雄);
}

/// g in [0.01, 1.00] drawn in single precision and cut to two decimals; one term nearest(g × 1.02^i)
/// per attack level already bought, then the recruitment rule's 1000 × g.
void shengji::增加成长值(::角色& 英雄) {
    const double g = TXTwenben::限制小数点(static_cast<double>(engine::Random::Range(0.01f, 1.0f)));
    英雄.成长值 += g;
    for (int i = 0; i < 英雄.攻击力等级; ++i) 英雄.攻击力 += 最近(g * std::pow(1.02, i));
    英雄.攻击力 += 最近(g * 1000);
    TXTwenben::提示("提升成功！", 1);
    刷新();
}
