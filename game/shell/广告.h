// The reward panel of the shop: a confirmation panel that remembers the reward chosen (广告ID), grants
// it on confirmation and then blocks every reward button for a shared 60 s cooldown; it also sells the
// six diamond purchases, whose prices double (gold, hero, chest) or grow by one (pills, essence) with
// each purchase of the day. Each reward and each purchase is one row of 奖励表 / 购买表 (what it is
// called, when it can be had, what it costs, what it gives). The panel lives on an object that stays
// on, so the cooldown runs down whatever page is shown.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/上次值.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

struct 基础;
class guanggao;
class jiachenglei;

class 广告 : public engine::Component {
public:
    /// One reward of the panel (numbers 1 to 5, in this order in 奖励表).
    struct 奖励 {
        const char* 名称;                  ///< what it gives, as its button and the panel say it
        bool (*可领)(const 基础&);         ///< whether it can be had now (shows nothing)
        const char* 不可领提示;            ///< the prompt when it cannot (nullptr: it always can)
        void (*授予)(基础&);
        bool (*冷却)(const 基础&);         ///< whether the shared cooldown starts after the grant
    };
    /// One of the panel's labels.
    using 标签 = engine::Text* 广告::*;
    /// One diamond purchase (numbers 1 to 6, in this order in 购买表).
    struct 购买 {
        int 基础::*今日次数;               ///< purchases of it today; the price follows this count
        bool 翻倍;                         ///< price 2^count (else count + 1)
        bool (*可买)(const 基础&);         ///< the condition beside the price
        const char* 失败提示;              ///< the prompt when the condition or the price refuses it
        /// Gives what was bought (`面板` opens the page whose component grants it).
        void (*授予)(广告& 面板, 基础&);
        标签 价格文本;                     ///< the label of its price
    };
    static const std::array<奖励, 5> 奖励表;
    static const std::array<购买, 6> 购买表;
    /// The price of `项` at today's count, in diamonds.
    static double 价格(const 购买& 项, const 基础& 数据);
    /// The row of reward `id` / purchase `id` (numbers from 1), nullptr for another number.
    static const 奖励* 奖励项(int id);
    static const 购买* 购买项(int id);

    engine::RectTransform* canvas = nullptr;          ///< the panel is shown at this transform's position
    engine::Text* 广告描述 = nullptr;                 ///< the panel's description of the diamond reward
    engine::Text* 奖励说明 = nullptr;                 ///< what the chosen reward gives (shown instead of 广告描述)
    guanggao* 视频广告 = nullptr;                     ///< the video glue that also opens this panel
    std::vector<engine::GameObject*> 按钮数组;        ///< the reward buttons, diamond reward first; child "Text"
    int 广告ID = 0;                                   ///< the reward chosen, 0 for none
    double 广告冷却时间 = 0;                          ///< cooldown seconds left, shared by every reward button
    engine::Text* 离线需要的钻石文本 = nullptr;       ///< price of the gold pack
    engine::Text* 英雄需要的钻石文本 = nullptr;       ///< price of a hero
    engine::Text* 装备需要的钻石文本 = nullptr;       ///< price of a chest
    engine::Text* 潜力丹需要的钻石文本 = nullptr;     ///< price of a potential pill
    engine::Text* 疾风丹需要的钻石文本 = nullptr;     ///< price of two wind pills
    engine::Text* 精魄需要的钻石文本 = nullptr;       ///< price of an essence
    engine::Text* 拥有钻石文本 = nullptr;             ///< the player's diamonds
    std::array<engine::Text*, 6> 今日次数文本{};       ///< today's count of each diamond purchase
    engine::GameObject* 英雄界面 = nullptr;           ///< hero page contents, switched on around a hero purchase
    engine::GameObject* 装备界面 = nullptr;           ///< equipment page contents, switched on around a chest purchase
    engine::GameObject* 角色界面 = nullptr;           ///< character page; nothing uses it

    static constexpr double 冷却秒数 = 60;
    /// Diamond rewards a day; the eleventh is refused.
    static constexpr int 钻石奖励上限 = 10;
    static constexpr const char* 上限提示 = "今日钻石奖励已领完(10/10)，明天再来吧！";
    static constexpr const char* 钻石不够提示 = "钻石不够！购买失败！";
    static constexpr const char* 英雄购买失败提示 = "钻石不够,或英雄数量已达上限！购买失败！";
    static constexpr const char* 装备购买失败提示 = "钻石不够或装备栏不足！购买失败！";

    /// Counts the cooldown down and rewrites the buttons, the description and the six prices.
    void FixedUpdate() override;

    /// Shows the panel at the canvas with reward `id` chosen.
    void 显示按钮(int id);
    /// Parks the panel 7000 units right of the canvas and forgets the reward.
    void 关闭按钮();
    /// Grants the chosen reward, if any, and closes.
    void 确定观看();
    /// Grants reward 广告ID (its row of 奖励表) when it can be had.
    void 观看广告();
    /// Diamond purchase `id` (1 gold pack, 2 hero, 3 chest, 4 potential pill, 5 wind pills, 6 essence):
    /// the condition and the price are checked before anything is taken.
    void 钻石购买(int id);
    /// Whether row `id` would sell now: its condition (room for a hero, for an item) and the diamonds held.
    static bool 能钻石购买(int id);

    /// The panel's text for the starter pack's video claim.
    static constexpr const char* 礼包视频说明 = "观看一段广告视频，再领一次新手礼包";
    /// What reward `id` gives, as its button and the panel say it.
    static std::string 奖励名称(int id);
    /// The label of the diamond reward button for `今日次数` rewards taken today.
    static std::string 钻石按钮文字(int 今日次数);
    /// 广告描述 for `今日次数` rewards taken today; the count left never reads below 0.
    static std::string 描述文字(int 今日次数);
    /// Adds two hours of idle gold of every hero, deployed or not, hero by hero, with the equipment
    /// totals `J` (none: all 0).
    static void 加两小时金币(基础& 数据, const jiachenglei* J);
    /// True (and nothing shown) while diamond rewards are left today; else shows the cap message.
    static bool 钻石奖励可领(const 基础& 数据);

private:
    void 刷新按钮();

    std::vector<std::string> 原文字;  ///< each button's own caption, restored after the cooldown
    // What the buttons and the labels were last written from: a step rewrites them only after a change.
    上次值<double, int, std::size_t> 按钮所示;
    上次值<int, int, bool, int, int, int, int, int, int, int> 标签所示;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&广告::canvas, &广告::广告描述, &广告::奖励说明, &广告::按钮数组, &广告::离线需要的钻石文本, &广告::英雄需要的钻石文本,
                              &广告::装备需要的钻石文本, &广告::潜力丹需要的钻石文本, &广告::疾风丹需要的钻石文本, &广告::精魄需要的钻石文本, &广告::拥有钻石文本,
                              &广告::今日次数文本, &广告::英雄界面, &广告::装备界面, &广告::角色界面, &广告::视频广告> 控件字段{};
};
