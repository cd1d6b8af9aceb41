// The recruitment page: the player hires a new hero for beast meat. The recruitment level (招募等级, set
// with two arrows between 1 and the highest stage cleared) sets both the price (level × 10 beast meat) and
// the growth basis of the recruit. The same recruitment is called by the reward panel with the currency
// tag "钻石" (already paid in diamonds: no beast meat, a larger growth basis) and "白嫖" (the free-hero
// reward: neither checked nor charged, growth basis as on the beast-meat path). The roster cap of 20
// heroes is checked before the price, whatever the tag.
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
// Its screen is built by game/scenes/英雄界面.cpp (`英雄界面::构建`).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

struct 角色;

class yongbing : public engine::Component {
public:
    engine::Text* 兽肉1 = nullptr;          ///< the current price, recruitment level × 10
    engine::Text* 兽肉2 = nullptr;          ///< on the page; nothing writes it
    engine::Text* 兽肉3 = nullptr;          ///< on the page; nothing writes it
    engine::Text* 兽肉4 = nullptr;          ///< on the page; nothing writes it
    engine::Text* 兽肉5 = nullptr;          ///< on the page; nothing writes it
    engine::Text* 兽肉6 = nullptr;          ///< on the page; nothing writes it
    engine::Text* 兽肉 = nullptr;           ///< the player's beast-meat stock
    engine::Text* 需要的兽肉 = nullptr;     ///< the current price, recruitment level × 10
    engine::Text* 招募等级文本 = nullptr;   ///< "招募等级:" + level + "(" + highest stage + ")"
    engine::GameObject* 购买提示 = nullptr; ///< the confirmation dialog of a recruitment
    engine::GameObject* 招募结果 = nullptr; ///< optional: the card that shows who just joined (closed by its button)
    engine::Text* 招募结果文本 = nullptr;   ///< its text
    int 属性成长 = 0;                       ///< growth basis G of the last recruitment

    /// Most heroes a player may hold.
    static constexpr int 英雄上限 = 20;
    /// The currency tag of a recruitment the caller has already paid in diamonds.
    static constexpr const char* 钻石标签 = "钻石";
    /// The currency tag of the free-hero reward.
    static constexpr const char* 白嫖标签 = "白嫖";
    /// The 74 recruit names, in the order the draw indexes them.
    static const std::array<const char*, 74> 名字表;

    static yongbing* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;
    /// Rewrites the page's labels from the save record.
    void Update() override;

    /// Opens the confirmation dialog (the argument is not used).
    void 英雄(int 购买);
    /// Closes the confirmation dialog.
    void 取消购买();
    /// The lines of the result card for the recruit `h`: name, growth, interval, first skill, and that it
    /// waits undeployed.
    static std::string 招募结果说明(const ::角色& h);
    /// Recruits one hero paid as `货币类型` says, or refuses with a message (cap first, then price).
    void 确定购买(const std::string& 货币类型);
    /// Whether a recruit for beast meat would go through now: room in the roster and the price held.
    static bool 能招募();
    /// Raises the recruitment level by one, up to the highest stage cleared.
    void 增加招募等级();
    /// Lowers the recruitment level by one, down to 1.
    void 减少招募等级();

    /// The price of a recruitment at `招募等级`, in beast meat.
    static std::int64_t 价格(int 招募等级);
    /// The ID a new hero gets from the heroes already held: for each held hero in list order, the
    /// smallest number in 0…19 other than that hero's ID; the last hero's value stands (0 with none).
    static int 新ID(const std::vector<::角色>& 已有);
    /// A new hero with growth basis `G` at highest stage `通关最大关卡数`, drawing name, growth, interval,
    /// interval gain and first skill in that order; its ID is still the default.
    static ::角色 新英雄(int G, int 通关最大关卡数);

private:
    void 关闭对话框();

    static inline yongbing* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&yongbing::兽肉1, &yongbing::兽肉2, &yongbing::兽肉3, &yongbing::兽肉4, &yongbing::兽肉5,
                              &yongbing::兽肉6, &yongbing::兽肉, &yongbing::需要的兽肉, &yongbing::招募等级文本, &yongbing::购买提示,
                              &yongbing::招募结果, &yongbing::招募结果文本> 控件字段{};
};
