#include "game/time/获取时间.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/idle/zhandou.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"
#include "game/state/运行设置.h"
#include "game/time/时间回复.h"
#include "game/time/离线奖励.h"

namespace {

constexpr std::int64_t 每秒刻数 = 日期时间::每秒刻数;

void 显示面板(engine::GameObject* 面板, const std::string& 时间文本, const std::array<std::string, 7>& 数据) {
    if (!面板) return;
    面板->SetActive(true);
    if (auto* 显示 = 面板->GetComponent<离线奖励>()) 显示->离线奖励显示(时间文本, 数据);
}

}  // namespace

void 获取时间::Awake() {
    instance = this;
    传递的数据.fill("0");
    离线奖励是否获取 = false;
    Get();
    流逝的时间 = 0;
    时间校验 = 日期时间::设备现在();
}

void 获取时间::OnDestroy() {
    结束请求();
    if (instance == this) instance = nullptr;
}

// An unfinished request is abandoned: its worker stops and its answer is never applied.
void 获取时间::OnApplicationQuit() { 结束请求(); }

void 获取时间::结束请求() {
    请求_.reset();
    时钟_.release();
}

/// Without an endpoint for this run the request fails at once, without waiting. Otherwise the answer
/// comes back on the main thread; a headless run's clock waits for it.
void 获取时间::Get() {
    const std::string 地址 = 运行设置::时间接口();
    if (地址.empty()) {
        失败();
        return;
    }
    engine::Engine* 引擎 = engine::Engine::current();
    if (!引擎) {
        失败();
        return;
    }
    时钟_ = 引擎->holdClock();
    请求_ = std::make_unique<engine::HttpGet>(*引擎, 地址, [this](const engine::HttpResponse& r) { 收到回复(r); });
}

void 获取时间::收到回复(const engine::HttpResponse& 回复) {
    时钟_.release();
    if (!回复.ok()) {
        engine::Debug::Log("联网时间获取失败: " + 回复.error);
        失败();
        return;
    }
    const std::optional<std::int64_t> 毫秒 = 时间回复::毫秒(回复.body);
    if (!毫秒) {
        engine::Debug::Log("联网时间的回复形式不对, 已忽略");
        失败();
        return;
    }
    结算(日期时间::本地(*毫秒));
}

void 获取时间::结算(日期时间 现在) {
    请求已结束_ = true;
    基础& 数据 = 全局数据::数据;
    数据.离线奖励获取时间 = 现在;

    // Daily reset: a whole day or more since the midnight of the last reset.
    if ((现在.刻 - 数据.广告时间.刻) / 日期时间::每天刻数 >= 1) {
        数据.广告时间 = 现在.日期();
        数据.钻石广告观看次数 = 0;
        数据.离线奖励广告观看次数 = 0;
        数据.英雄广告观看次数 = 0;
        数据.装备广告观看次数 = 0;
        数据.商店潜力丹出售次数 = 0;
        数据.商店疾风丹出售次数 = 0;
        数据.商店精魄出售次数 = 0;
        if (数据.轮回所需关卡 > 0) 数据.轮回所需关卡 -= 1;
        for (::角色& 英雄 : 数据.角色) {
            英雄.技能二更换次数 = 0;
            英雄.技能三更换次数 = 0;
            英雄.副本进入次数 = 5;
        }
    }

    // Time away. A save time that could not be read is left at the zero value and counts as now.
    const 日期时间 离开 = 数据.存档时间 == 日期时间{} ? 现在 : 数据.存档时间;
    时间参数 t = 时间对比(离开, 现在);
    int d = 0;
    if (t.小时 >= 25) {
        t = {24, 0, 0};
        d = 86400;
    } else {
        d = t.小时 * 3600 + t.分钟 * 60 + t.秒;
        if (d <= 60) return;
    }

    // The heroes' own attacks during the time away: no bonuses, no vulnerability, no skills. A hero
    // without a positive interval (an edited save) makes none.
    double K = 0;
    for (::角色& 英雄 : 数据.角色) {
        if (!英雄.是否上阵 || !(英雄.攻击速度 > 0)) continue;
        const double g = 数值格式::取整(d / 英雄.攻击速度);
        英雄.攻击速度经验 += static_cast<int>(g < 1000 ? g : 1000);
        K += g * 英雄.攻击力 - g * 英雄.攻击力 * 数据.伤害减免;
    }
    if (!(K > 0)) K = 0;  // no negative damage, and no NaN reaching the boss
    传递的数据[0] = 数值格式::显示(数值格式::取整(K));

    // Kills in a row while the damage exceeds the boss's hit points. The loop ends after a kill that
    // leaves K where it was (K − HP == K in doubles) or after 最多击杀 kills; the damage left then is
    // dropped.
    zhandou* 战斗 = zhandou::Instance();
    for (int 击杀 = 0; 战斗 && K > 数据.BOSS当前血量;) {
        const double 血量 = 数据.BOSS当前血量;
        战斗->Bosskouxue(-1, 血量 + 1);
        const double 余下 = K - 血量;
        if (++击杀 == 最多击杀 || !(余下 < K)) {
            K = 0;
            break;
        }
        K = 余下;
    }

    // The spirit arrays' chaos qi for the time away, shown and credited to the six stocks.
    const std::array<std::pair<int, int>, 6> 阵 = {{{3, 数据.凡品聚灵阵等级},
                                                    {4, 数据.灵品聚灵阵等级},
                                                    {7, 数据.圣品聚灵阵等级},
                                                    {8, 数据.仙品聚灵阵等级},
                                                    {11, 数据.神品聚灵阵等级},
                                                    {12, 数据.混沌聚灵阵等级}}};
    const std::array<double*, 6> 库存 = {&数据.凡品混沌之气, &数据.灵品混沌之气, &数据.圣品混沌之气,
                                        &数据.仙品混沌之气, &数据.神品混沌之气, &数据.混沌之气};
    for (std::size_t i = 0; i < 阵.size(); ++i) {
        const std::int64_t 量 = static_cast<std::int64_t>(d / 阵[i].first) * 阵[i].second;
        传递的数据[i + 1] = 数值格式::显示(量);
        *库存[i] += static_cast<double>(量);
    }

    离线奖励是否获取 = true;
    if (战斗) 战斗->Bosskouxue(-1, std::trunc(K));
    显示面板(离线奖励面板,
             "离线" + std::to_string(t.小时) + "小时" + std::to_string(t.分钟) + "分钟" + std::to_string(t.秒) +
                 "秒\n获得以下奖励：",
             传递的数据);
}

void 获取时间::失败() {
    请求已结束_ = true;
    显示面板(离线奖励面板, 失败文本, 传递的数据);
}

时间参数 获取时间::时间对比(日期时间 离线时间, 日期时间 当前时间) {
    if (离线时间 > 当前时间) return {};
    const std::int64_t 秒 = (当前时间.刻 - 离线时间.刻) / 每秒刻数;
    return {static_cast<int>(秒 / 3600), static_cast<int>(秒 / 60 % 60), static_cast<int>(秒 % 60)};
}

/// Once this start's request has ended, the save time follows the device clock on every step, so time
/// spent playing is never paid again as time away (unless the last fetched time is still ahead).
void 获取时间::FixedUpdate() {
    if (请求已结束_) {
        if (const std::int64_t 毫秒 = engine::Application::nowUnixMillis(); 毫秒 != 上次毫秒_) {
            上次毫秒_ = 毫秒;
            上次现在_ = 日期时间::本地(毫秒);
        }
        if (全局数据::数据.离线奖励获取时间 < 上次现在_) 全局数据::数据.存档时间 = 上次现在_;
    }
    if (IsTiming && engine::Time::time() - CountDown > 2) {
        CountDown = 0;
        IsTiming = false;
    }
}

/// The back key is read once a frame, when its press is seen; the 2 s window closes in FixedUpdate.
void 获取时间::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Back)) return;
    if (CountDown != 0) {
        退出游戏();
        return;
    }
    CountDown = static_cast<float>(engine::Time::time());
    IsTiming = true;
    TXTwenben::提示("再次点击退出游戏!", 1);
}

void 获取时间::退出游戏() { engine::Application::Quit(); }

bool 获取时间::加速检测() {
    流逝的时间 = static_cast<double>(日期时间::设备现在().刻 - 时间校验.刻) / 每秒刻数;
    return engine::Time::time() > 流逝的时间 + 5;
}
