// The main-screen boss fight. Every source of damage (taps, hero attacks, skills, the offline reward)
// goes through Bosskouxue, which pays gold, lowers the boss's hit points, shows the hit and, on a kill,
// pays the stage rewards, advances the stage, unlocks features and makes the next boss. The boss itself
// lives entirely in the save record, so a restarted game shows the same boss.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
// Its screen is built by game/scenes/角色界面.cpp (`角色界面::构建`).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/上次值.h"
#include "game/state/伤害计算.h"
#include "game/state/控件字段.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

class zhandou : public engine::Component {
public:
    engine::Text* jinbibiaoqian = nullptr;    ///< gold
    engine::Text* guankabiaoqian = nullptr;   ///< stage
    engine::Text* 金币减免文本 = nullptr;     ///< gold reduction
    engine::Text* 伤害减免文本 = nullptr;     ///< damage reduction
    engine::Text* 钻石显示文本 = nullptr;     ///< diamonds
    engine::Text* 双倍收益文本 = nullptr;     ///< double-income time
    engine::Text* BOSS减伤文本 = nullptr;     ///< boss damage reduction
    engine::Text* BOSS易伤文本 = nullptr;     ///< boss vulnerability
    engine::Text* 血量显示 = nullptr;         ///< current and maximum hit points
    engine::Image* BOSS图像 = nullptr;        ///< boss sprite
    engine::Slider* 血量百分比 = nullptr;     ///< hit-point bar
    std::vector<::伤害计算> 伤害计算;         ///< damage per hero name since the game started (memory only)
    engine::GameObject* 轮回按钮 = nullptr;   ///< shown while reincarnation is allowed
    engine::AudioSource* 剑击嗖的声音 = nullptr;  ///< played on every accepted tap
    engine::GameObject* 梦境副本 = nullptr;   ///< dream-dungeon entry page
    std::function<void()> 打开副本入口;        ///< opens the entry page with fresh hero cards (bound by its builder)
    engine::GameObject* 礼包界面 = nullptr;   ///< gift-pack panel
    float 高度缩放 = 1;   ///< layout units per screen pixel (布局缩放), set on wake-up and every step
    float 宽度缩放 = 1;   ///< the same along the width (the canvas scales both alike)
    float 点击间隔 = 0;   ///< seconds since the last accepted tap (single precision, +0.02 per step)
    engine::Animator* 角色受伤 = nullptr;     ///< boss hurt animation, parameter "shoushang"

    static zhandou* Instance() { return instance; }
    /// Layout units per screen pixel as the canvas is scaled now (1 headless): an offset in layout units
    /// divided by it is one in world pixels. Read at every use, so positions computed after the window
    /// was resized fit the new size.
    static float 布局缩放();

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    /// Applies damage `kouxue` (0 or more) of hero `数组下标` (or -1 for damage of no hero).
    void Bosskouxue(int 数组下标, double kouxue);
    /// Makes the boss of the current stage.
    void shuaxingboss();
    /// A tap on the boss: the main hero attacks if the tap cooldown allows.
    void dianji();
    /// Recomputes the team damage reduction from the number of deployed heroes.
    void 加成计算();
    /// Ends the cycle: resets stage, gold and the heroes' bought levels and pays the rewards.
    void 轮回();
    /// Opens the dream-dungeon screen on its entry page, or says it is still locked.
    void 载入梦境副本();
    /// Opens the gift-pack panel at this component's position.
    void 载入礼包();

    /// The Chinese numeral for 0 to 10; "零" for anything else.
    static std::string 阿拉伯转汉字(int 数字);

private:
    static inline zhandou* instance = nullptr;

    struct 标签值 {
        上次值<double> 金币, 双倍时间, 金币减少, 伤害减免, BOSS减伤;
        上次值<int> 钻石, 关卡, BOSS易伤;
        上次值<double, double> 血量;
    } 标签值_;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&zhandou::jinbibiaoqian, &zhandou::guankabiaoqian, &zhandou::金币减免文本, &zhandou::伤害减免文本,
                              &zhandou::钻石显示文本, &zhandou::双倍收益文本, &zhandou::BOSS减伤文本, &zhandou::BOSS易伤文本,
                              &zhandou::血量显示, &zhandou::BOSS图像, &zhandou::血量百分比, &zhandou::轮回按钮, &zhandou::剑击嗖的声音,
                              &zhandou::梦境副本, &zhandou::礼包界面, &zhandou::角色受伤, &zhandou::打开副本入口> 控件字段{};
};
