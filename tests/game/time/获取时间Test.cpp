#include "game/time/获取时间.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/idle/zhandou.h"
#include "game/scenes/主场景夹具.h"
#include "game/state/全局数据.h"
#include "game/state/运行设置.h"
#include "game/time/离线奖励.h"
#include "support/LoopbackHttp.h"
#include "support/TimeServer.h"

namespace {

using namespace std::chrono_literals;

/// 2026-12-24 20:00:00 UTC: 2026-12-25 04:00 at UTC+8, still the 24th in UTC.
constexpr std::int64_t 服务器时刻 = 1'798'142'400'000;
constexpr std::int64_t 每小时毫秒 = 3'600'000;

/// The device's time zone for one test, put back afterwards.
class 时区 {
public:
    explicit 时区(const char* tz) {
        if (const char* old = std::getenv("TZ")) 旧_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~时区() {
        if (旧_)
            ::setenv("TZ", 旧_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> 旧_;
};

/// The real main scene asking the real time server on loopback (answering `服务器时刻` unless told
/// otherwise), with the device clock at `设备时刻` and the zone UTC unless a test picks another.
class 获取时间测试 : public test_support::主场景夹具 {
protected:
    ~获取时间测试() override { engine::Application::setClock(nullptr); }

    /// Loads the scene against a server started with `服务器参数`; `改存档` edits the loaded record
    /// before the answer is applied (the request is in flight then), and the answer is waited for. No
    /// step has run yet.
    void 开始(std::vector<std::string> 服务器参数, const std::function<void(基础&)>& 改存档 = {}) {
        服务器 = std::make_unique<test_support::TimeServer>(服务器参数);
        ASSERT_TRUE(服务器->running());
        运行设置::设定时间接口(服务器->url());
        开始于(改存档);
    }
    /// The same against whatever endpoint is set.
    void 开始于(const std::function<void(基础&)>& 改存档 = {}) {
        engine::Application::setClock([this] { return 设备时刻; });
        scene = engine.scenes().loadScene("SampleScene");
        ASSERT_NE(scene, nullptr);
        if (改存档) 改存档(全局数据::数据);
        ASSERT_TRUE(engine.waitWhileHeld(20s));  // the answer lands before the first step, as in a headless run
    }

    获取时间& 时间() { return *获取时间::Instance(); }
    bool 面板显示() { return 物体("Canvas/离线奖励").activeSelf(); }
    std::string 面板文本() { return 组件<离线奖励>("Canvas/离线奖励").离线时间文本->text(); }
    std::string 面板数值(std::size_t i) { return 组件<离线奖励>("Canvas/离线奖励").离线数据文本[i]->text(); }

    /// A local time `小时` hours before the server's answer.
    static 日期时间 早(double 小时) {
        return 日期时间::本地(服务器时刻 - static_cast<std::int64_t>(小时 * 每小时毫秒));
    }
    /// Only the main hero fights, with this attack and interval.
    static void 主角(基础& d, double 攻击力, double 攻击速度) {
        for (auto& 英雄 : d.角色) 英雄.是否上阵 = false;
        d.角色[0].是否上阵 = true;
        d.角色[0].攻击力 = 攻击力;
        d.角色[0].攻击速度 = 攻击速度;
        d.伤害减免 = 0;
    }

    时区 区{"UTC0"};
    std::int64_t 设备时刻 = 服务器时刻 + 1000;  ///< a second past the answer, so the save time may follow
    std::unique_ptr<test_support::TimeServer> 服务器;
    const std::vector<std::string> 准时 = {"--at", std::to_string(服务器时刻)};
};

// 25 hours away pays 24 hours: 86 400 attacks of 25 kill the bosses of stages 1 to 3 (1 000 000,
// 300 000 and 675 000 HP) and take 185 000 from the 1 350 000 of stage 4.
TEST_F(获取时间测试, 离开25小时按24小时连杀几关并显示面板) {
    开始(准时, [](基础& d) {
        d.存档时间 = 早(25);
        主角(d, 25, 1);
    });
    const 基础& d = 全局数据::数据;
    ASSERT_TRUE(面板显示());
    EXPECT_EQ(面板文本(), "离线24小时0分钟0秒\n获得以下奖励：");
    EXPECT_EQ(面板数值(0), "2160000");
    EXPECT_EQ(d.关卡, 4);
    EXPECT_EQ(d.BOSS当前血量, 1350000 - 185000);
    EXPECT_EQ(组件<engine::Text>("Canvas/功能性提示/文本").text(), "恭喜你通过第3关！\n并获得了以下资源")
        << "each kill shows its dialog; the last stays";
    EXPECT_EQ(d.角色[0].攻击速度经验, ::角色::主角().攻击速度经验 + 1000) << "86 400 attacks give at most 1000";
    EXPECT_TRUE(时间().离线奖励是否获取);
    EXPECT_EQ(d.离线奖励获取时间, 日期时间::本地(服务器时刻));
    engine.fixedSteps(1);
    EXPECT_EQ(d.存档时间, 日期时间::本地(设备时刻)) << "the save time follows the clock after the reward";

    ASSERT_TRUE(engine::EventSystem::click(物体("Canvas/离线奖励/关闭按钮")));
    EXPECT_FALSE(面板显示());
    EXPECT_EQ(物体("Canvas/离线奖励").transform().position().x, 540 - 10000);
}

TEST_F(获取时间测试, 离开的时长决定付多少) {
    struct Case {
        double 小时;
        bool 付;
        std::string 文本;
        std::string 伤害;
    };
    const Case cases[] = {
        {24 + 59.0 / 60, true, "离线24小时59分钟0秒\n获得以下奖励：", "89940"},
        {30, true, "离线24小时0分钟0秒\n获得以下奖励：", "86400"},
        {61.0 / 3600, true, "离线0小时1分钟1秒\n获得以下奖励：", "61"},
        {60.0 / 3600, false, "", "0"},
        {-2, false, "", "0"},  // a save time in the future counts as no time away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.小时);
        开始(准时, [&](基础& d) {
            d.存档时间 = 早(c.小时);
            主角(d, 1, 1);
        });
        EXPECT_EQ(面板显示(), c.付);
        EXPECT_EQ(时间().离线奖励是否获取, c.付);
        if (c.付) {
            EXPECT_EQ(面板文本(), c.文本);
        }
        EXPECT_EQ(时间().传递的数据[0], c.伤害);
        engine.fixedSteps(1);
        EXPECT_EQ(全局数据::数据.存档时间, 日期时间::本地(设备时刻))
            << "paid or not, the save time follows the clock once the request has ended";
        engine.scenes().unloadAll();
    }
}

// Killing stage 49 reincarnates (stage 50 is never fought) and the kills go on from stage 1.
TEST_F(获取时间测试, 离线伤害可以触发轮回) {
    开始(准时, [](基础& d) {
        d.存档时间 = 早(30);
        主角(d, 2, 1);  // 172 800
        d.关卡 = 49;
        d.BOSS当前血量 = 10;
    });
    const 基础& d = 全局数据::数据;
    EXPECT_EQ(d.关卡, 2);
    EXPECT_EQ(d.BOSS当前血量, 300000 - (172800 - 10 - 100000));
    EXPECT_EQ(组件<engine::Text>("Canvas/功能性提示/标题").text(), "恭喜过关");
    EXPECT_DOUBLE_EQ(d.角色[0].成长值, ::角色::主角().成长值 + 1);
}

// The kill loop is bounded: 1000 kills (20 cycles of 49 and 20 more) and the rest is dropped; damage
// so large that a kill does not lower it stops after that one kill.
TEST_F(获取时间测试, 连杀有上限余下的伤害作废) {
    开始(准时, [](基础& d) {
        d.存档时间 = 早(30);
        主角(d, 2e12, 1);  // 1.7e17: more than twenty cycles of bosses
        d.低损耗模式 = true;
    });
    EXPECT_EQ(全局数据::数据.关卡, 21);
    EXPECT_DOUBLE_EQ(全局数据::数据.角色[0].成长值, ::角色::主角().成长值 + 20);
    engine.scenes().unloadAll();

    开始(准时, [](基础& d) {
        d.存档时间 = 早(30);
        主角(d, 1e300, 1);
        d.关卡 = 1;
        d.BOSS当前血量 = 1000000;
    });
    EXPECT_EQ(全局数据::数据.关卡, 2);
    EXPECT_EQ(全局数据::数据.BOSS当前血量, 300000) << "the damage left after the kill is dropped";
}

TEST_F(获取时间测试, 攻击次数按间隔取整经验最多加一千) {
    开始(准时, [](基础& d) {
        d.存档时间 = 早(1);
        主角(d, 10, 0.3);  // 3600 / 0.3 = 12 000 attacks
        d.角色[0].攻击速度经验 = 7;
    });
    EXPECT_EQ(时间().传递的数据[0], "120000");
    EXPECT_EQ(全局数据::数据.角色[0].攻击速度经验, 1007);
}

// The six grades: (seconds / 3, 4, 7, 8, 11, 12) × array level, shown and credited to the stocks.
TEST_F(获取时间测试, 聚灵阵的混沌之气显示并计入库存) {
    开始(准时, [](基础& d) {
        d.存档时间 = 早(1);
        d.凡品聚灵阵等级 = 1;
        d.灵品聚灵阵等级 = 2;
        d.圣品聚灵阵等级 = 3;
        d.仙品聚灵阵等级 = 0;
        d.神品聚灵阵等级 = 5;
        d.混沌聚灵阵等级 = 6;
        d.凡品混沌之气 = 100;
    });
    const std::vector<std::string> 期望 = {"1200", "1800", "1542", "0", "1635", "1800"};
    for (std::size_t i = 0; i < 期望.size(); ++i) EXPECT_EQ(面板数值(i + 1), 期望[i]) << i;
    const 基础& d = 全局数据::数据;
    EXPECT_EQ(d.凡品混沌之气, 1300);
    EXPECT_EQ(d.灵品混沌之气, 1800);
    EXPECT_EQ(d.圣品混沌之气, 1542);
    EXPECT_EQ(d.仙品混沌之气, 0);
    EXPECT_EQ(d.神品混沌之气, 1635);
    EXPECT_EQ(d.混沌之气, 1800);
}

// The day turns at local midnight: the server's instant is the 25th at UTC+8 and the 24th in UTC.
TEST_F(获取时间测试, 每日重置在本地的午夜) {
    auto 昨天的计数 = [](基础& d) {
        d.广告时间 = *日期时间::从日期(2026, 12, 24);
        d.存档时间 = 早(0);
        d.钻石广告观看次数 = d.离线奖励广告观看次数 = d.英雄广告观看次数 = d.装备广告观看次数 = 3;
        d.商店潜力丹出售次数 = d.商店疾风丹出售次数 = d.商店精魄出售次数 = 2;
        d.轮回所需关卡 = 15;
        d.角色[0].技能二更换次数 = d.角色[0].技能三更换次数 = 4;
        d.角色[0].副本进入次数 = 1;
    };
    {
        时区 东八区("CST-8");
        开始(准时, 昨天的计数);
        const 基础& d = 全局数据::数据;
        EXPECT_EQ(d.广告时间, *日期时间::从日期(2026, 12, 25));
        for (int n : {d.钻石广告观看次数, d.离线奖励广告观看次数, d.英雄广告观看次数, d.装备广告观看次数,
                      d.商店潜力丹出售次数, d.商店疾风丹出售次数, d.商店精魄出售次数, d.角色[0].技能二更换次数,
                      d.角色[0].技能三更换次数})
            EXPECT_EQ(n, 0);
        EXPECT_EQ(d.轮回所需关卡, 14);
        EXPECT_EQ(d.角色[0].副本进入次数, 5);
        EXPECT_FALSE(面板显示()) << "back within 60 s: reset, but nothing paid";
        engine.scenes().unloadAll();
    }
    开始(准时, 昨天的计数);  // UTC: still the 24th
    EXPECT_EQ(全局数据::数据.广告时间, *日期时间::从日期(2026, 12, 24));
    EXPECT_EQ(全局数据::数据.钻石广告观看次数, 3);
    EXPECT_EQ(全局数据::数据.轮回所需关卡, 15);
}

// Quitting and starting again a minute later pays nothing, in any zone: the save time and the fetched
// time are both local time.
TEST_F(获取时间测试, 一分钟后重开不付离线奖励) {
    for (const char* tz : {"UTC0", "CST-8", "PST8"}) {
        时区 区域(tz);
        设备时刻 = 服务器时刻 - 60'000;
        开始(准时);  // a new game: its save time is the device clock
        engine.fixedSteps(60);  // one periodic write
        存档().等待写入();
        engine.scenes().unloadAll();

        设备时刻 = 服务器时刻;
        开始于();
        EXPECT_FALSE(面板显示()) << tz;
        EXPECT_EQ(时间().传递的数据[0], "0") << tz;
        engine.scenes().unloadAll();
        std::filesystem::remove_all(dir.path + "/Save.data");
        std::filesystem::remove_all(dir.path + "/Save.data.bak");
    }
}

TEST_F(获取时间测试, 读不出的存档时间算作现在) {
    开始(准时, [](基础& d) {
        d.存档时间 = 日期时间{};  // what an unreadable save time leaves
        主角(d, 25, 1);
    });
    EXPECT_FALSE(面板显示());
    EXPECT_EQ(全局数据::数据.关卡, 1);
    engine.fixedSteps(1);
    EXPECT_EQ(全局数据::数据.存档时间, 日期时间::本地(设备时刻));
}

// Without an answer the panel says so; nothing else changes but the save time, which follows the clock.
TEST_F(获取时间测试, 没有回答时显示失败文本别的不变) {
    test_support::LoopbackHttp 错误;
    错误.server.Get("/500", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    错误.server.Get("/shape", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"t":"1798142400000"}})", "application/json");
    });
    错误.start();
    for (const std::string& 地址 : {test_support::refusingUrl(), 错误.url("/500"), 错误.url("/shape"), std::string()}) {
        SCOPED_TRACE(地址);
        运行设置::设定时间接口(地址);
        基础 之前;
        开始于([&](基础& d) {
            d.存档时间 = 早(30);
            d.广告时间 = *日期时间::从日期(2026, 12, 1);
            d.钻石广告观看次数 = 3;
            之前 = d;
        });
        ASSERT_TRUE(面板显示());
        EXPECT_EQ(面板文本(), "联网时间获取失败！请检查网络。");
        for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(面板数值(i), "0");
        const 基础& d = 全局数据::数据;
        EXPECT_FALSE(时间().离线奖励是否获取);
        EXPECT_EQ(d.钻石广告观看次数, 3);
        EXPECT_EQ(d.广告时间, 之前.广告时间);
        EXPECT_EQ(d.离线奖励获取时间, 之前.离线奖励获取时间);
        EXPECT_EQ(d.关卡, 之前.关卡);
        EXPECT_EQ(d.BOSS当前血量, 之前.BOSS当前血量);
        engine.fixedSteps(1);
        EXPECT_EQ(d.存档时间, 日期时间::本地(设备时刻));
        engine.scenes().unloadAll();
    }
}

// Back twice within 2 s quits; 2.5 s apart, the second press only shows the prompt again.
TEST_F(获取时间测试, 两秒内按两次返回键退出) {
    运行设置::设定时间接口("");
    开始于();
    auto 按返回 = [&] {
        engine::Input::pressKey(engine::KeyCode::Back);
        engine.frames(1);
        engine::Input::releaseKey(engine::KeyCode::Back);
    };
    auto& 提示 = 组件<engine::Text>("Canvas/提示/文本");
    for (double 间隔 : {2.5, 1.5}) {
        SCOPED_TRACE(间隔);
        按返回();
        EXPECT_EQ(提示.text(), "再次点击退出游戏!");
        EXPECT_TRUE(提示.gameObject().activeSelf());
        engine.frames(static_cast<int>(间隔 / 0.02));
        提示.setText("");
        按返回();
        if (间隔 > 2) {
            EXPECT_FALSE(engine::Application::quitRequested());
            EXPECT_EQ(提示.text(), "再次点击退出游戏!") << "the window had closed: the prompt again";
            engine.frames(150);  // let that window close too
        } else {
            EXPECT_TRUE(engine::Application::quitRequested());
        }
    }
}

// At quit an unfinished request is abandoned: nothing waits, and its answer never lands.
TEST_F(获取时间测试, 退出时放弃未完成的请求) {
    test_support::SilentServer 不答;
    运行设置::设定时间接口(不答.url());
    engine::Application::setClock([this] { return 设备时刻; });
    scene = engine.scenes().loadScene("SampleScene");
    ASSERT_NE(scene, nullptr);
    engine.frames(3);
    EXPECT_FALSE(时间().请求已结束());
    EXPECT_TRUE(engine.clockHeld());
    engine.quit();
    EXPECT_FALSE(engine.clockHeld());
    engine.frames(3);
    EXPECT_FALSE(面板显示());
    engine.scenes().unloadAll();
}

TEST(时间对比, 拆成小时分钟秒) {
    const 日期时间 起 = *日期时间::从日期(2026, 12, 24, 10, 0, 0);
    struct Case {
        日期时间 止;
        int 时, 分, 秒;
    };
    const Case cases[] = {
        {起.加毫秒(89'940'000), 24, 59, 0},
        {起.加毫秒(3 * 86'400'000LL + 3'723'999), 73, 2, 3},  // days count 24 hours; the fraction is dropped
        {起, 0, 0, 0},
        {起.加毫秒(-1000), 0, 0, 0},
    };
    for (const Case& c : cases) {
        const 时间参数 t = 获取时间::时间对比(起, c.止);
        EXPECT_EQ(t.小时, c.时);
        EXPECT_EQ(t.分钟, c.分);
        EXPECT_EQ(t.秒, c.秒);
    }
}

}  // namespace
