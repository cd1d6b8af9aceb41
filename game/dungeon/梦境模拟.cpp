#include "game/dungeon/梦境模拟.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/FuBenZaiRu.h"
#include "game/dungeon/ShanDian.h"
#include "game/dungeon/SuiJi.h"
#include "game/dungeon/XiuXI.h"
#include "game/dungeon/Yuan.h"
#include "game/dungeon/ZhanDou.h"
#include "game/dungeon/ZhandouJiNeng.h"
#include "game/dungeon/anniu.h"
#include "game/dungeon/梦境宝物.h"
#include "game/idle/zhandou.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"

namespace {

using 数值格式::取整;
using 数值格式::通用;

bool 可点(const engine::GameObject* 节点) {
    const auto* b = 节点 ? 节点->GetComponent<engine::Button>() : nullptr;
    return b && b->interactable;
}

// The list holds catalogue positions, not 宝物编号; a position outside the catalogue makes at() throw.
std::string 宝物名单(const 副本角色& R) {
    std::string s;
    for (int p : *R.宝物) {
        if (!s.empty()) s += ",";
        s += 梦境宝物::宝物.at(static_cast<std::size_t>(p)).宝物名称;
    }
    return s.empty() ? "无" : s;
}

}  // namespace

梦境模拟::梦境模拟(int 次数, std::string 策略, std::ostream& 输出, bool 内存游戏)
    : 次数_(次数), 策略_(std::move(策略)), 输出_(输出), 内存游戏_(内存游戏) {}

// A single choice makes no draw and so leaves the random sequence untouched. The result is used as
// an index, so callers pass the size of a list that is not empty.
int 梦境模拟::抽(int 个数) const { return 个数 <= 1 ? 0 : engine::Random::Range(0, 个数); }

std::string 梦境模拟::前缀() const {
    const FuBen* 副本 = FuBen::Instance();
    return "第" + 通用(轮_) + "轮 梦境" + 通用(副本 ? 副本->大关卡数 : 0) + " 第" + 通用(层_) + "层 ";
}

// Reads the run's fighter, not the battle copy: a base of 200 with a bonus of 0.2 shows 240.
double 梦境模拟::显示生命() const {
    const 副本角色& R = FuBen::Instance()->角色;
    return 取整(R.最大生命值 * (1 + R.增加生命值百分比));
}

void 梦境模拟::Update() {
    switch (阶段_) {
        case 阶段::开始: 开始一轮(); break;
        case 阶段::地图: 走一步(); break;
        case 阶段::战斗: 看战斗(); break;
        case 阶段::完成: break;
    }
}

void 梦境模拟::开始一轮() {
    // A refusal below sets 停止_ and leaves the stage at 开始, so the next frame arrives here, writes
    // the summary and quits.
    if (停止_ || 已完成_ >= 次数_) {
        输出_ << "共" << 通用(已完成_) << "轮: 通关" << 通用(通关_) << " 失败" << 通用(失败_) << " 僵持" << 通用(僵持_)
              << "\n";
        输出_.flush();
        阶段_ = 阶段::完成;
        engine::Application::Quit();
        return;
    }
    基础& 数据 = 全局数据::数据;
    // 轮_ is still 0 until the first run gets past the checks below. The max keeps a growth value
    // that is already above the cap.
    if (内存游戏_ && 轮_ == 0) {
        数据.梦境副本是否开放 = true;
        if (!数据.角色.empty()) 数据.角色[0].成长值 = std::max(数据.角色[0].成长值, static_cast<double>(FuBen::成长上限));
        输出_ << "内存中的新游戏: 梦境副本开放, 主角成长值" << 通用(FuBen::成长上限) << "\n";
    }
    if (!数据.梦境副本是否开放) {
        输出_ << "梦境副本尚未开放 (通关20关解锁)\n";
        停止_ = true;
        return;
    }
    auto 有次数 = [&] {
        return std::any_of(数据.角色.begin(), 数据.角色.end(), [](const ::角色& h) { return h.副本进入次数 > 0; });
    };
    if (!有次数()) {
        if (!内存游戏_) {
            输出_ << "没有英雄还有副本进入次数, 模拟到此为止\n";
            停止_ = true;
            return;
        }
        for (::角色& h : 数据.角色) h.副本进入次数 = 5;
        输出_ << "新的一天: 副本进入次数恢复为5\n";
    }
    // The hero: the highest growth with entries left, or any hero with entries at random.
    std::vector<int> 可选;
    for (std::size_t i = 0; i < 数据.角色.size(); ++i)
        if (数据.角色[i].副本进入次数 > 0) 可选.push_back(static_cast<int>(i));
    int 下标 = 可选.front();
    if (随机策略()) {
        下标 = 可选[static_cast<std::size_t>(抽(static_cast<int>(可选.size())))];
    } else {
        // The strict comparison keeps the earlier hero on a tie: growths 3, 5, 5 choose index 1.
        for (int i : 可选)
            if (数据.角色[static_cast<std::size_t>(i)].成长值 > 数据.角色[static_cast<std::size_t>(下标)].成长值) 下标 = i;
    }

    ++轮_;
    // The main screen's dungeon button; the dungeon's pages wake with its root.
    if (zhandou* 主 = zhandou::Instance()) 主->载入梦境副本();
    // Looked up after the button call above, since the pages do not exist as instances until the
    // dungeon's root has woken.
    FuBenZaiRu* 入口 = FuBenZaiRu::Instance();
    FuBen* 副本 = FuBen::Instance();
    if (!入口 || !副本 || !Yuan::Instance()) {
        输出_ << "这个场景没有梦境副本\n";
        停止_ = true;
        return;
    }
    入口->载入副本(下标);
    if (随机策略() && 抽(2) == 1)
        副本->宝物选择同归于尽();
    else
        副本->宝物选择先发制人();
    // Read after the hero was loaded, so the logged entry count is the one the loading left
    // behind.
    const ::角色& h = 数据.角色[static_cast<std::size_t>(下标)];
    输出_ << "第" << 通用(轮_) << "轮 开始: " << h.名字 << " 成长值" << 数值格式::格式化(h.成长值, "#0.00") << " 剩余进入次数"
          << 通用(h.副本进入次数) << " 宝物:" << 宝物名单(副本->角色) << "\n";
    阶段_ = 阶段::地图;
}

void 梦境模拟::走一步() {
    Yuan* 地图 = Yuan::Instance();
    FuBen* 副本 = FuBen::Instance();
    // The enabled nodes: a player can click exactly these.
    std::vector<engine::GameObject*> 节点们;
    for (const auto& 层 : 地图->事件)
        for (engine::GameObject* n : 层.事件)
            if (可点(n)) 节点们.push_back(n);
    if (节点们.empty()) {
        结束一轮("卡住");  // cannot happen on a generated map; never loop on it
        return;
    }
    // The first clickable node stands when no preferred kind is found. The default policy reaches
    // the boss this way, as "boss事件" is in neither list.
    engine::GameObject* 选中 = 节点们.front();
    if (随机策略()) {
        选中 = 节点们[static_cast<std::size_t>(抽(static_cast<int>(节点们.size())))];
    } else {
        const std::vector<std::string> 偏好 = 副本->角色.魂力 >= ShanDian::属性价格
                                                 ? std::vector<std::string>{"商店事件", "随机事件", "喽啰事件", "休息事件"}
                                                 : std::vector<std::string>{"随机事件", "喽啰事件", "休息事件", "商店事件"};
        // The most wanted kind on offer, leftmost first; the boss node is the only one of its layer.
        auto 找 = [&](const std::string& 类型) -> engine::GameObject* {
            for (engine::GameObject* n : 节点们)
                if (n->GetComponent<anniu>()->触发事件 == 类型) return n;
            return nullptr;
        };
        for (const std::string& 类型 : 偏好)
            if (engine::GameObject* n = 找(类型)) {
                选中 = n;
                break;
            }
    }
    anniu* 节点 = 选中->GetComponent<anniu>();
    层_ = 节点->标识[0];
    节点类型_ = 节点->触发事件;
    // Noted before the click, because the event it opens may change these values and the log shows
    // them as before and after.
    魂力前_ = 副本->角色.魂力;
    等级前_ = 副本->角色.等级;
    生命前_ = 显示生命();
    节点->点击();
    处理事件(节点类型_);
}

void 梦境模拟::处理事件(const std::string& 类型) {
    if (类型 == "休息事件") {
        休息();
    } else if (类型 == "随机事件") {
        随机事件();
    } else if (类型 == "商店事件") {
        商店();
    } else {
        // Both "喽啰事件" and "boss事件" arrive here. Nothing is decided yet; later frames watch the
        // battle from the new stage.
        精英战_ = false;
        战斗秒_ = 0;
        阶段_ = 阶段::战斗;
        ZhanDou* 战斗 = ZhanDou::Instance();
        // Replaces the maximum noted by 走一步 with the battle copy's current HP, so the result line
        // compares current HP at both ends.
        生命前_ = 取整(战斗->角色.当前生命值);
    }
}

void 梦境模拟::休息() {
    XiuXI* 页 = XiuXI::Instance();
    // The number also indexes 名 below, so the three calls and the three labels must keep the same
    // order. The healing follows whichever boost was taken.
    const int 选 = 随机策略() ? 抽(3) : 0;
    if (选 == 0) 页->增加攻击力百分比();
    if (选 == 1) 页->增加生命值百分比();
    if (选 == 2) 页->增加防御力百分比();
    页->回复生命值();
    static const char* const 名[] = {"攻击+10%", "生命+20%", "防御+10%"};
    输出_ << 前缀() << 节点类型_ << " 生命上限 " << 通用(生命前_) << "→" << 通用(显示生命()) << " 选择:" << 名[选] << "\n";
    页->退出事件();
}

void 梦境模拟::随机事件() {
    SuiJi* 页 = SuiJi::Instance();
    const int 选 = 随机策略() ? 1 + 抽(2) : 2;
    // Copied before the option is triggered, so the test and the log below use the key as it stood
    // when chosen.
    const std::string 键 = 选 == 1 ? 页->随机事件一触发事件 : 页->随机事件二触发事件;
    页->随机事件触发(选);
    if (键 == "精英战") {
        输出_ << 前缀() << 节点类型_ << " 选择:" << 键 << "\n";
        // The battle's log lines then name the elite fight instead of the event. Returning here
        // skips 退出事件; after a win 看战斗 makes that call.
        节点类型_ = "精英战";
        精英战_ = true;
        战斗秒_ = 0;
        生命前_ = 取整(ZhanDou::Instance()->角色.当前生命值);
        阶段_ = 阶段::战斗;
        return;
    }
    输出_ << 前缀() << 节点类型_ << " 生命上限 " << 通用(生命前_) << "→" << 通用(显示生命()) << " 选择:" << 键 << "\n";
    页->退出事件();
}

void 梦境模拟::商店() {
    ShanDian* 页 = ShanDian::Instance();
    副本角色& R = FuBen::Instance()->角色;
    std::string 买到;
    // Group 1 is the normal shelf, any other the extra one. 物 and R are references, so each
    // attempt sees the goods and the soul power left by the purchase before it; the name is copied
    // first because buying may change the slot.
    auto 试买 = [&](int 组, int 位) {
        auto& 物 = (组 == 1 ? 页->出售的技能 : 页->额外出售的技能)[static_cast<std::size_t>(位)];
        if (物.商品名字 == "暂无商品" || R.魂力 < 物.商品价格) return;
        const std::string 名 = 物.商品名字;
        组 == 1 ? 页->选中技能(位) : 页->额外选中技能(位);
        页->确定购买();
        买到 += (买到.empty() ? "" : ",") + 名;
    };
    if (随机策略()) {
        // Collects every affordable slot of both shelves first, so the draw is even among them;
        // with none, no draw is made.
        std::vector<std::pair<int, int>> 买得起;
        for (int 组 = 1; 组 <= 2; ++组)
            for (int 位 = 0; 位 < 4; ++位) {
                const auto& 物 = (组 == 1 ? 页->出售的技能 : 页->额外出售的技能)[static_cast<std::size_t>(位)];
                if (物.商品名字 != "暂无商品" && R.魂力 >= 物.商品价格) 买得起.emplace_back(组, 位);
            }
        if (!买得起.empty()) {
            const auto [组, 位] = 买得起[static_cast<std::size_t>(抽(static_cast<int>(买得起.size())))];
            试买(组, 位);
        }
    } else {
        for (int 组 = 1; 组 <= 2; ++组)
            for (int 位 = 0; 位 < 4; ++位) 试买(组, 位);
        // Selected once for the whole loop, after the skill goods had first claim on the soul
        // power. The loop relies on each confirmation charging for the purchase: at a price of
        // 100, 250 buys twice and leaves 50.
        页->增加属性选中(1);
        while (R.魂力 >= ShanDian::属性价格) {
            页->确定购买();
            买到 += (买到.empty() ? "" : ",") + std::string("攻击+10");
        }
    }
    输出_ << 前缀() << 节点类型_ << " 魂力 " << 通用(魂力前_) << "→" << 通用(R.魂力) << " 买到:" << (买到.empty() ? "无" : 买到)
          << "\n";
    页->退出();
}

void 梦境模拟::选卡() {
    ZhanDou* 战斗 = ZhanDou::Instance();
    std::vector<ZhandouJiNeng*> 卡;
    for (engine::GameObject* o : 战斗->预制体数组)
        if (auto* c = o->GetComponent<ZhandouJiNeng>()) 卡.push_back(c);
    std::string 技能;
    // The unchosen cards are gathered anew on each pass, so a card marked as chosen is not offered
    // again. Running out of cards ends the loop even with picks left: three picks on two cards
    // take two.
    while (战斗->技能的选择次数 > 0) {
        std::vector<ZhandouJiNeng*> 未选;
        for (ZhandouJiNeng* c : 卡)
            if (!c->是否选择) 未选.push_back(c);
        if (未选.empty()) break;
        ZhandouJiNeng* c = 随机策略() ? 未选[static_cast<std::size_t>(抽(static_cast<int>(未选.size())))] : 未选.front();
        c->选择技能();
        const auto* 目录 = 梦境技能目录(c->技能类型);
        技能 += (技能.empty() ? "" : ",") + 目录->at(static_cast<std::size_t>(c->技能下标)).技能名称;
    }
    输出_ << " 技能:" << (技能.empty() ? "无" : 技能);
}

void 梦境模拟::看战斗() {
    ZhanDou* 战斗 = ZhanDou::Instance();
    FuBen* 副本 = FuBen::Instance();
    const bool 胜 = 战斗->战斗成功页面 && 战斗->战斗成功页面->activeSelf();
    const bool 败 = 战斗->战斗失败页面 && 战斗->战斗失败页面->activeSelf();
    if (!胜 && !败) {
        战斗秒_ += engine::Time::deltaTime();
        if (战斗秒_ > 最长战斗秒) {
            输出_ << 前缀() << 节点类型_ << " 僵持" << 通用(最长战斗秒) << "秒, 离开副本\n";
            ++僵持_;
            副本->中途退出副本();
            结束一轮("僵持");
        }
        return;
    }
    const 副本角色& 英雄 = 战斗->角色;
    输出_ << 前缀() << 节点类型_ << " 对手" << 战斗->敌人.名字 << " 生命 " << 通用(生命前_) << "→"
          << 通用(取整(英雄.当前生命值));
    if (败) {
        输出_ << " 战败\n";
        ++失败_;
        战斗->战斗失败退出事件();
        结束一轮("失败");
        return;
    }
    输出_ << " 胜利 魂力+" << 通用(副本->角色.魂力 - 魂力前_) << " 等级" << 通用(副本->角色.等级);
    if (战斗->宝物名称 && !战斗->宝物名称->text().empty()) 输出_ << " " << 战斗->宝物名称->text();
    选卡();
    输出_ << "\n";
    const bool 终点 = 战斗->敌人类型 == ZhanDou::敌人种类::BOSS && 副本->大关卡数 > 5;
    战斗->战斗成功退出事件();
    if (精英战_)
        if (SuiJi* 页 = SuiJi::Instance()) 页->退出事件();
    if (终点) {
        ++通关_;
        结束一轮("通关");
        return;
    }
    阶段_ = 阶段::地图;
}

// Reads the run's record after the dungeon has been left, so that record must outlive the exit. A
// run ended as "卡住" raises 已完成_ alone, so the three result counts can add up to less than the
// total.
void 梦境模拟::结束一轮(const std::string& 结果) {
    FuBen* 副本 = FuBen::Instance();
    const 副本角色& R = 副本->角色;
    输出_ << "第" << 通用(轮_) << "轮 结束: " << 结果 << " 到达梦境" << 通用(副本->大关卡数) << " 等级" << 通用(R.等级) << " 魂力"
          << 通用(R.魂力) << " 宝物:" << 宝物名单(R) << "\n";
    ++已完成_;
    阶段_ = 阶段::开始;
}
