// Network time and the time away. On wake-up the component asks the time endpoint once (Get); with the
// answer it resets the daily counters on a new local day, measures the time away from the save time,
// pays the deployed heroes' offline damage to the boss and the spirit arrays' chaos qi, and shows the
// offline panel (or the failure text when there is no answer). While the game runs it keeps the save
// time on the device clock and handles the back key: a second press within 2 s quits.
//
// Times: the fetched instant is turned into the device's local wall-clock time, the form every time in
// the save is kept in, so the away time is the same in every time zone and the day turns at local
// midnight.
//
// Headless runs stay repeatable: the request is made only when an endpoint is set for the run, and the
// game clock waits for its answer (see engine::ClockHold); the window never waits.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpGet.h"
#include "game/state/日期时间.h"
#include "game/state/时间参数.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
}

class 获取时间 : public engine::Component {
public:
    bool 离线奖励是否获取 = false;             ///< an offline reward was paid since the scene started
    日期时间 时间校验;                           ///< device clock at wake-up
    double 流逝的时间 = 0;                       ///< device-clock seconds since wake-up, as of the last 加速检测
    std::array<std::string, 7> 传递的数据;       ///< the seven values of the offline panel
    engine::GameObject* 离线奖励面板 = nullptr;  ///< carries the 离线奖励 component
    bool IsTiming = false;                       ///< a first back press waits for a second
    float CountDown = 0;                         ///< engine time of that first press; 0 when none

    /// At most this many kills are paid for one return; the damage left after them is dropped.
    static constexpr int 最多击杀 = 1000;
    /// The failure text of the panel.
    static constexpr const char* 失败文本 = "联网时间获取失败！请检查网络。";

    static 获取时间* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void FixedUpdate() override;
    void Update() override;

    /// Starts the time request (once per start of the scene).
    void Get();
    /// The span from 离线时间 to 当前时间 in whole hours (days × 24 + hours), minutes and seconds, the
    /// fraction of a second dropped; all zero when 离线时间 is the later.
    static 时间参数 时间对比(日期时间 离线时间, 日期时间 当前时间);
    /// Quits the application (for a scene button; no game code calls it).
    void 退出游戏();
    /// True when more game time has passed since wake-up than device-clock time (a sped-up game).
    /// Nothing in the game calls it.
    bool 加速检测();

    /// True once this start's request has ended, with an answer or without.
    bool 请求已结束() const { return 请求已结束_; }

private:
    void 收到回复(const engine::HttpResponse& 回复);
    /// Everything an accepted answer does, with `现在` the fetched time as local wall-clock time.
    void 结算(日期时间 现在);
    void 失败();
    void 结束请求();

    std::unique_ptr<engine::HttpGet> 请求_;
    engine::ClockHold 时钟_;  ///< held while the request runs (headless runs wait for it)
    bool 请求已结束_ = false;
    /// The device clock's last millisecond and the local time it gave (a fast run asks within one
    /// millisecond many times).
    std::int64_t 上次毫秒_ = -1;
    日期时间 上次现在_;
    static inline 获取时间* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&获取时间::离线奖励面板> 控件字段{};
};
