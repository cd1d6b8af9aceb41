// The shop page of the dungeon map: four skill goods and four extra skill goods drawn at every visit,
// five stat goods whose interval goods grow dearer with each purchase of the visit, and the mystery
// packs, shown but never for sale. Everything is paid in the run fighter's soul power, which the shop
// never takes below 0. The map opens it with 商店商品载入, 商店神秘大礼包载入 and 技能文本刷新, in this
// order; 退出 returns to the map.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class ShanDian : public engine::Component {
public:
    /// One skill good: its price in soul power and the skill it sells (kind 0 once sold).
    struct 出售物品 {
        int 商品价格 = 0;
        int 商品类型 = 0;  ///< skill kind code 1 to 4; 0 once sold
        int 商品ID = 0;    ///< index in that kind's catalogue; 0 once sold
        std::string 商品名字 = "暂无商品";
        std::string 商品描述 = "别看了，介猴不卖。";
    };

    /// The goods' cards: children "技能名字" and "技能价格" hold their labels.
    engine::GameObject* 出售技能一 = nullptr;
    engine::GameObject* 出售技能二 = nullptr;
    engine::GameObject* 出售技能三 = nullptr;
    engine::GameObject* 出售技能四 = nullptr;
    engine::GameObject* 神秘礼包 = nullptr;  ///< children "礼包名字" and "礼包价格"
    engine::GameObject* 额外出售技能一 = nullptr;
    engine::GameObject* 额外出售技能二 = nullptr;
    engine::GameObject* 额外出售技能三 = nullptr;
    engine::GameObject* 额外出售技能四 = nullptr;
    engine::GameObject* 额外神秘礼包 = nullptr;
    /// The stat goods: child "价格" holds the price label.
    engine::GameObject* 攻击力物体 = nullptr;
    engine::GameObject* 防御物体 = nullptr;
    engine::GameObject* 生命值物体 = nullptr;
    engine::GameObject* 增加攻击速度物体 = nullptr;  ///< the shorter interval
    engine::GameObject* 减少攻击速度物体 = nullptr;  ///< the longer interval
    std::array<出售物品, 4> 出售的技能;
    std::array<出售物品, 4> 额外出售的技能;
    std::array<int, 5> 出售属性{1, 1, 1, 1, 1};  ///< purchases of stat good i + 1 this visit, from 1
    engine::Text* 商品说明文本 = nullptr;       ///< the selected good, and purchase messages
    engine::Text* 魂力文本 = nullptr;           ///< "魂力：" + the run fighter's soul power
    int 神秘大礼包 = 0;                         ///< 1 at every visit
    int 额外神秘大礼包 = 0;                     ///< copy of the fighter's 商店额外出售宝物
    int 当前选类型 = 0;    ///< 1 goods, 2 extra goods, 3 stat goods and the mystery pack
    int 当前技能选中 = 0;  ///< place in the group (0 to 3), or the stat good's ID 1 to 6
    /// The buy button: refused (and saying so) while a mystery pack is selected, which is not for sale.
    engine::Button* 购买按钮 = nullptr;

    static ShanDian* Instance() { return instance; }
    void Awake() override;
    void OnDestroy() override;

    /// Stocks both groups of skill goods and selects the first good.
    void 商店商品载入();
    /// The mystery packs' labels and the stat counters back to 1.
    void 商店神秘大礼包载入();
    /// Writes every good's name and price and the soul power.
    void 技能文本刷新();
    void 选中技能(int ID);
    void 额外选中技能(int ID);
    /// Selects stat good `ID` (1 to 5) or the mystery pack (6).
    void 增加属性选中(int ID);
    /// Buys the selected good if the soul power allows.
    void 确定购买();
    /// Whether 确定购买 would buy the selected good now (something on sale selected, the soul power for
    /// its price, room left for a shorter interval); the buy button takes input only then.
    bool 能购买() const;
    /// Leaves the shop: the map takes clicks again, the page is moved aside and hidden.
    void 退出();

    static constexpr int 属性价格 = 100;
    static constexpr int 神秘礼包价格 = 300;
    static constexpr const char* 没钱文本 = "没钱看什么看，一边去！";
    static constexpr const char* 非卖品文本 = "非卖品";
    static constexpr const char* 购买文本 = "购买";

private:
    void 进货(std::array<出售物品, 4>& 组);
    void 选中(int 类型, int ID, const std::array<出售物品, 4>& 组);
    void 买技能(std::array<出售物品, 4>& 组);
    void 买属性();
    void 写说明(const std::string& 文本);
    void 刷新魂力();
    void 刷新购买按钮();
    /// The price of stat good `ID` (1 to 5) on this visit: the two interval goods cost more each time.
    double 属性售价(int ID) const;
    static inline ShanDian* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&ShanDian::出售技能一, &ShanDian::出售技能二, &ShanDian::出售技能三, &ShanDian::出售技能四, &ShanDian::神秘礼包,
                              &ShanDian::额外出售技能一, &ShanDian::额外出售技能二, &ShanDian::额外出售技能三, &ShanDian::额外出售技能四,
                              &ShanDian::额外神秘礼包, &ShanDian::攻击力物体, &ShanDian::防御物体, &ShanDian::生命值物体,
                              &ShanDian::增加攻击速度物体, &ShanDian::减少攻击速度物体, &ShanDian::商品说明文本, &ShanDian::魂力文本,
                              &ShanDian::购买按钮> 控件字段{};
};
