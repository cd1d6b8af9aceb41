// The dungeon battle: a real-time duel between the hero's battle copy and one generated enemy. Each
// fighter attacks on its own timer (the hero first within a step), hits pass the damage rule (defence,
// reduction capped at 90 %), poison bites every second; the first fighter to fall ends the battle and
// the result page follows 0.5 s later. Every random draw goes through engine::Random, so a seeded run
// replays exactly.
//
// The skill and treasure effects (攻击类技能 ... 点击攻击宝物) act at the moments the battle fixes: skills
// of the hero before the enemy's, then treasures, then poison.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/dungeon/副本角色.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Scrollbar;
class Slider;
class Text;
}  // namespace engine

class ZhanDou : public engine::Component {
public:
    /// The three enemy kinds; 敌人名称 gives the name the enemy carries.
    enum class 敌人种类 { 喽啰, 精英, BOSS };
    /// A hit's kind: a normal attack (timed, or started by a treasure) or any other hit (skills,
    /// treasures and poison).
    enum class 伤害方式 { 技能伤害, 普通攻击伤害 };
    static const char* 敌人名称(敌人种类 种类);

    engine::Text* 角色生命文本 = nullptr;
    engine::Text* 角色等级文本 = nullptr;  ///< left as the page sets it
    engine::Text* 角色攻击力文本 = nullptr;
    engine::Text* 角色防御力文本 = nullptr;
    engine::Text* 角色攻击速度文本 = nullptr;
    engine::Text* 角色治疗加成文本 = nullptr;
    engine::Text* 角色毒层数文本 = nullptr;
    engine::Text* 敌人生命文本 = nullptr;
    engine::Text* 敌人等级文本 = nullptr;  ///< left as the page sets it
    engine::Text* 敌人攻击力文本 = nullptr;
    engine::Text* 敌人防御力文本 = nullptr;
    engine::Text* 敌人攻击速度文本 = nullptr;
    engine::Text* 敌人治疗加成文本 = nullptr;
    engine::Text* 敌人毒层数文本 = nullptr;
    engine::Slider* 角色血条 = nullptr;
    engine::Slider* 敌人血条 = nullptr;
    engine::Slider* 角色攻击进度 = nullptr;
    engine::Slider* 敌人攻击进度 = nullptr;
    engine::Scrollbar* 成功滑动条 = nullptr;  ///< the victory page's card list
    副本角色 角色;           ///< the hero's battle copy
    副本角色 敌人;
    敌人种类 敌人类型 = 敌人种类::喽啰;  ///< the kind of the battle's enemy
    double 角色速度 = 0;     ///< seconds since the hero's last attack
    double 敌人速度 = 0;     ///< seconds since the enemy's last attack
    engine::Template 伤害文本预制体;  ///< a floating number: a label with the floating-text mover
    engine::RectTransform* 角色伤害文本父组件 = nullptr;
    engine::RectTransform* 敌人伤害文本父组件 = nullptr;
    engine::Text* 战斗成功升级 = nullptr;  ///< the victory's level-up message
    engine::Text* 战斗成功文本 = nullptr;  ///< the victory's reward message
    engine::RectTransform* 坐标标识 = nullptr;  ///< parent and anchor of the skill cards
    engine::Template 技能预制体;            ///< a skill card (ZhandouJiNeng)
    engine::GameObject* 战斗失败页面 = nullptr;
    engine::GameObject* 战斗成功页面 = nullptr;
    engine::Text* 技能选择次数 = nullptr;
    engine::Text* 宝物名称 = nullptr;
    engine::Text* 宝物说明 = nullptr;
    int 技能的选择次数 = 0;  ///< cards the player may still take
    std::vector<engine::GameObject*> 预制体数组;  ///< the victory page's cards
    engine::Image* 敌人图片 = nullptr;
    engine::Image* 角色图片 = nullptr;       ///< the hero's picture
    engine::Text* 敌人名字文本 = nullptr;    ///< the enemy's name (小怪, 精英 or 首领)
    engine::Text* 角色名字文本 = nullptr;    ///< the hero's name
    /// Where each side's floating numbers stay while they rise, in their parent's units (its picture and
    /// the room above it, clear of the stat labels).
    engine::Rect 敌人飘字范围{-200, -50, 400, 100};
    engine::Rect 角色飘字范围{-200, -50, 400, 100};
    bool 战斗是否开启 = false;

    static ZhanDou* Instance() { return instance; }
    void Awake() override;
    void OnDestroy() override;
    /// Attack timers, only while the battle runs.
    void FixedUpdate() override;

    /// Starts a battle against an enemy of kind `种类` from the run's counters.
    void 角色属性初始化(敌人种类 种类);
    void 角色攻击();
    void 敌人攻击();
    /// The damage rule on `受伤角色` (`攻击角色` is ignored). A normal attack is also softened by the
    /// target's 攻击减伤百分比.
    void 扣除生命值(副本角色& 攻击角色, 副本角色& 受伤角色, double 伤害量, 伤害方式 输出方式);
    /// The heal rule: up to the maximum, with the fighter's flat heal bonus.
    void 回复生命值(副本角色& 传入角色, double 治疗量);
    /// Per-second tick: skills, treasures, then poison (enemy first, then hero).
    void 每秒技能调用();
    /// A floating number under `伤害显示父组件` (way 0: red "-n", two random draws choosing its place across
    /// and up the side's area; way 1: green "+n" at the area's left, low), wholly inside the area while it
    /// rises.
    void 伤害飘字(double 伤害数值, engine::RectTransform* 伤害显示父组件, int 方式);
    void 战斗成功();
    void 战斗失败();
    /// Battle panel, every 0.1 s.
    void 更新UI();
    void 战斗成功退出事件();
    void 战斗失败退出事件();
    /// Stops a battle without a result: timers, timed calls and the running flag (leaving the dungeon).
    void 结束战斗();

    // Skill and treasure effects, called at their fixed moments of the battle.
    /// At the start of every normal attack of 正角色 on 反角色, before its damage.
    void 攻击类技能(副本角色& 正角色, 副本角色& 反角色);
    /// After every normal attack: 正角色 was hit by 反角色.
    void 防御类技能(副本角色& 正角色, 副本角色& 反角色);
    /// Every second of a running battle, for the hero and then for the enemy.
    void 每秒类技能(副本角色& 正角色, 副本角色& 反角色);
    /// Once at battle start, for the hero copy and then for the enemy.
    void 被动属性技能(副本角色& 正角色, 副本角色& 反角色);
    /// Once at battle start, after the battle is marked running.
    void 被动类宝物();
    /// At battle start after 被动类宝物, and at a boss victory after its treasure is added.
    void 触发一次宝物();
    /// Every second, after both fighters' per-second skills.
    void 每秒类宝物();
    /// The tap on the enemy picture.
    void 点击攻击宝物();

    /// The enemy's attack interval draw range and stats for the run counters (T = 总关卡数, B = 大关卡数).
    struct 敌人数值 {
        std::string 图片;
        std::string 名字;  ///< as the battle page names it: 小怪, 精英, 首领
        int 最短攻速 = 0, 最长攻速 = 0;
        double 生命值 = 0, 攻击力 = 0, 防御力 = 0, 魂力 = 0;
        int 随机技能等级 = 0;
    };
    static 敌人数值 敌人表(敌人种类 种类, int T, int B);

    static constexpr double 最短间隔 = 0.1;

private:
    /// Normal attack of `攻击方` on `受击方`.
    void 普通攻击(副本角色& 攻击方, 副本角色& 受击方);
    void 停止计时();
    bool 结果待定_ = false;  ///< a fighter fell and its result call is pending (paid at most once)
    static inline ZhanDou* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&ZhanDou::角色生命文本, &ZhanDou::角色等级文本, &ZhanDou::角色攻击力文本, &ZhanDou::角色防御力文本,
                              &ZhanDou::角色攻击速度文本, &ZhanDou::角色治疗加成文本, &ZhanDou::角色毒层数文本, &ZhanDou::敌人生命文本,
                              &ZhanDou::敌人等级文本, &ZhanDou::敌人攻击力文本, &ZhanDou::敌人防御力文本, &ZhanDou::敌人攻击速度文本,
                              &ZhanDou::敌人治疗加成文本, &ZhanDou::敌人毒层数文本, &ZhanDou::角色血条, &ZhanDou::敌人血条, &ZhanDou::角色攻击进度,
                              &ZhanDou::敌人攻击进度, &ZhanDou::成功滑动条, &ZhanDou::角色伤害文本父组件, &ZhanDou::敌人伤害文本父组件,
                              &ZhanDou::战斗成功升级, &ZhanDou::战斗成功文本, &ZhanDou::坐标标识, &ZhanDou::战斗失败页面, &ZhanDou::战斗成功页面,
                              &ZhanDou::技能选择次数, &ZhanDou::宝物名称, &ZhanDou::宝物说明, &ZhanDou::敌人图片, &ZhanDou::伤害文本预制体,
                              &ZhanDou::技能预制体, &ZhanDou::敌人名字文本, &ZhanDou::角色名字文本, &ZhanDou::角色图片> 控件字段{};
};
