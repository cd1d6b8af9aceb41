// The equipment screen component. Every item-slot card of the equipment page carries one; each stores
// itself in `instance` when it wakes, so the card that woke last is the one others call. The chest
// methods (opening a chest, the affix draws, the chest level arrows) use no per-card field, so any
// instance serves; the reward panel opens its chests through `Instance()`.
//
// Chest opening pays soul crystals (魂晶) (nothing with the tags "钻石" for the diamond chest and "免费"), makes one random item — a kind, a level, the kind's base
// affix and 0 to 3 random affixes by the chest's grade — appends it to the save list of its kind and
// pops it up on the new-item card. The random draws come in a fixed order: kind, affix count, base
// value, icon number, then code and value of each random affix.
//
// As a slot card it refreshes itself and the page's shared labels every frame: the item at its slot
// index (its object's name) in the list chosen by the kind toggles, or the chest panel while the chest
// tab is on. The chest half with its tables and the slot-card half are both in zhuangbei.cpp.
// Its screen is built by game/scenes/装备界面.cpp (`装备界面::构建`).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "game/state/主题.h"
#include "game/state/控件字段.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Scrollbar;
class Text;
class Toggle;
}  // namespace engine

struct 装备;
struct 装备属性;

class zhuangbei : public engine::Component {
public:
    /// One item kind: its save list, the name its items get, the icon paths and the base affix.
    struct 装备种类 {
        const char* 类型名称;  ///< kind name, also the save list ("武器" ...)
        const char* 装备名称;  ///< name of every item of the kind ("一把剑" ...)
        const char* 图标前缀;  ///< icon resource prefix ("wuqi/Sword_" ...)
        int 图标个数;          ///< icon numbers run from 1 to this
        int 基础词汇;          ///< affix code of the base affix
    };
    /// One chest grade: the price per chest level and the highest draw (of 1 to 100) for 0, 1 and 2
    /// random affixes; draws above the third give 3.
    struct 宝箱品级 {
        int 单价;                   ///< soul crystals per chest level
        std::array<int, 3> 上限;    ///< a ≤ 上限[0] → 0 affixes, ≤ 上限[1] → 1, ≤ 上限[2] → 2
    };

    // ---- the slot card (fields filled by the page builder) ----
    std::string 装备的类型;     ///< kind name of the list shown, from the kind toggles
    int 下标 = 0;               ///< this card's slot index (its object's name)
    engine::Color 黑色 = 主题::色::装备文字;     ///< the equip button's caption
    engine::Color 白色 = 主题::色::品质[0];      ///< quality 0, an empty frame, the caption of an equipped item
    engine::Color 绿色 = 主题::色::品质[1];
    engine::Color 蓝色 = 主题::色::品质[2];
    engine::Color 紫色 = 主题::色::品质[3];
    engine::Color 装备颜色 = 主题::色::品质[0];  ///< colour of the item shown, by quality
    engine::Image* 装备图片框 = nullptr;   ///< frame around the item picture
    engine::Image* 装备图片 = nullptr;     ///< item picture
    engine::Text* 装备名称 = nullptr;      ///< item name
    engine::Text* 装备等级 = nullptr;      ///< "LV:" and the item level
    engine::GameObject* 装备按钮 = nullptr;  ///< equip button; has an image and a child label "装备文字"
    engine::Scrollbar* 滑动条 = nullptr;   ///< scroll bar of the item list
    engine::CanvasGroup* 宝箱阴影 = nullptr;  ///< the chest panel's group
    engine::CanvasGroup* 装备阴影 = nullptr;  ///< the item list's group
    engine::GameObject* 装备获取界面 = nullptr;  ///< the chest panel
    engine::Text* 木质宝箱价格 = nullptr;  ///< price of chest type 0
    engine::Text* 青铜宝箱价格 = nullptr;  ///< price of chest type 1
    engine::Text* 黄金宝箱价格 = nullptr;  ///< price of chest type 2
    engine::Text* 钻石宝箱价格 = nullptr;  ///< price of chest type 3
    engine::Text* 魂晶显示文本 = nullptr;  ///< soul crystals
    engine::Text* 背包上限 = nullptr;      ///< bag fill, "n/20"
    engine::Toggle* 武器是否选中 = nullptr;
    engine::Toggle* 衣服是否选中 = nullptr;
    engine::Toggle* 裤子是否选中 = nullptr;
    engine::Toggle* 鞋子是否选中 = nullptr;
    engine::Toggle* 手套是否选中 = nullptr;
    engine::Toggle* 宝箱是否选中 = nullptr;  ///< chest tab selected
    engine::Text* 宝箱等级文本 = nullptr;  ///< "宝箱等级:" level "(" highest stage ")"

    /// Items the five lists may hold together.
    static constexpr int 装备上限 = 20;
    /// Price of a chest type outside 0 to 3.
    static constexpr int 无效宝箱价格 = 999999999;
    /// The currency tag of a chest the caller has already paid in diamonds (type 3 costs nothing here).
    static constexpr const char* 钻石标签 = "钻石";
    /// The currency tag of a free chest (the shop's reward): no price, the level from 宝箱等级.
    static constexpr const char* 免费标签 = "免费";
    static constexpr const char* 装备已满提示 = "装备已到上限，请先出售多余的装备。";
    static constexpr const char* 魂晶不足提示 = "购买失败，魂晶不足！";

    static zhuangbei* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;
    /// The slot card refresh.
    void Update() override;

    // ---- chests ----
    /// The chest buttons' handler: opens chest `宝箱类型` paid in soul crystals.
    void 选择得宝箱(int 宝箱类型);
    /// Opens one chest; the tag "钻石" means already paid in diamonds (the top chest is then free and
    /// the item takes the highest stage as its level), any other tag pays soul crystals.
    void 开启宝箱(int 宝箱类型, const std::string& 货币类型);
    /// Draws the number of random affixes (0 to 3) of a chest of type `宝箱类型`.
    int 返回词汇数量(int 宝箱类型);
    /// Draws one random affix for item level `装备等级`: a code 0 to 5 and its value.
    ::装备属性 返回装备属性(int 装备等级);
    /// The quality of an item with `装备词汇数量` random affixes: the count for 0 to 3, else 0.
    int 返回装备品质(int 装备词汇数量);
    /// Chest level +1, up to the highest stage cleared.
    void 增加宝箱等级();
    /// Chest level −1, down to 1.
    void 减少宝箱等级();

    // ---- the item list ----
    /// Equips the item at `下标` of the list shown (clearing the kind's other flags).
    void 携带装备(int 下标);
    /// Opens the detail and comparison cards for the item at `下标` of the list shown.
    void 查看装备属性(int 下标);
    /// Scrolls the item list back to the top.
    void 滑动条归一();

    // ---- the tables and rules, shared by the equipment components ----
    /// The five item kinds by kind index (0 weapon ... 4 gloves).
    static const std::array<装备种类, 5>& 种类表();
    /// The four chest grades by chest type.
    static const std::array<宝箱品级, 4>& 品级表();
    /// Soul-crystal price of chest `宝箱类型` at chest level `宝箱等级` (64-bit, so it cannot wrap).
    static std::int64_t 宝箱价格(int 宝箱类型, int 宝箱等级);
    /// The bounds [low, high) of the attack affix for item level `装备等级`: 10·L² and 100·L², in 64 bits
    /// (held at the largest 64-bit value where they would not fit).
    static std::pair<std::int64_t, std::int64_t> 攻击力范围(int 装备等级);
    /// Draws the value of an affix with code `词汇类型` for item level `装备等级`.
    static double 词汇数值(int 词汇类型, int 装备等级);
    /// Items in the five lists of the live record together.
    static int 装备总数();
    /// The save list of kind index `类型` (0 to 4) in the live record, or nullptr.
    static std::vector<::装备>* 装备列表(int 类型);
    /// The owned items of a kind given by its name ("武器" ...), or nullptr for an unknown name.
    static std::vector<::装备>* 装备列表(const std::string& 类型名称) { return 装备列表(类型下标(类型名称)); }
    /// The kind index of kind name `类型名称`, or -1 for another text.
    static int 类型下标(const std::string& 类型名称);

private:
    static inline zhuangbei* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&zhuangbei::装备图片框, &zhuangbei::装备图片, &zhuangbei::装备名称, &zhuangbei::装备等级,
                              &zhuangbei::装备按钮, &zhuangbei::滑动条, &zhuangbei::宝箱阴影, &zhuangbei::装备阴影,
                              &zhuangbei::装备获取界面, &zhuangbei::木质宝箱价格, &zhuangbei::青铜宝箱价格, &zhuangbei::黄金宝箱价格,
                              &zhuangbei::钻石宝箱价格, &zhuangbei::魂晶显示文本, &zhuangbei::背包上限, &zhuangbei::武器是否选中,
                              &zhuangbei::衣服是否选中, &zhuangbei::裤子是否选中, &zhuangbei::鞋子是否选中, &zhuangbei::手套是否选中,
                              &zhuangbei::宝箱是否选中, &zhuangbei::宝箱等级文本> 控件字段{};
};
