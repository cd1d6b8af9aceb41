// The run controller of the dream dungeon: one run of one hero through six maps. It holds the run
// fighter and the stage counters, starts and ends runs, levels the hero up, adds skills and treasures,
// opens the viewer and refreshes the run's status panel every second. A run lives in memory only.
//
// The dungeon screen is modal: while it is open its root covers the main screen and takes its taps,
// while the idle fight, its timers and the periodic save go on behind it.
//
// Scene singleton: stores itself in `instance` on wake-up and clears it on destruction.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/dungeon/副本角色.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class ChaKan;

class FuBen : public engine::Component {
public:
    engine::Text* 角色名文本 = nullptr;
    engine::Text* 等级文本 = nullptr;
    engine::Text* 成长值文本 = nullptr;
    engine::Text* 生命值文本 = nullptr;
    engine::Text* 攻击力文本 = nullptr;
    engine::Text* 防御力文本 = nullptr;
    engine::Text* 攻击速度文本 = nullptr;
    engine::Text* 魂力文本 = nullptr;
    engine::Text* 当前大关卡文本 = nullptr;
    bool 事件触发中 = false;  ///< from a node click until its event page is closed; node clicks wait
    engine::RectTransform* Canvas = nullptr;  ///< where pages are shown
    engine::GameObject* 送宝物 = nullptr;      ///< starting-treasure panel
    engine::GameObject* 休息事件 = nullptr;
    engine::GameObject* 随机事件 = nullptr;
    engine::GameObject* 战斗事件 = nullptr;
    engine::GameObject* 商店事件 = nullptr;
    engine::GameObject* 退出副本按钮事件 = nullptr;  ///< shown when a run is left through 中途退出副本
    engine::GameObject* 查看技能宝物 = nullptr;    ///< the viewer
    engine::GameObject* 梦境副本 = nullptr;        ///< root of the whole dungeon screen
    int 传入角色下标 = -1;  ///< the run's hero in 基础.角色; -1 before the first run
    int 传入角色ID = -1;    ///< that hero's ID at run start, to check the index still holds it
    int 大关卡数 = 1;       ///< current map, 1 to 6
    int 小关卡数 = 0;       ///< nodes entered on this map
    int 总关卡数 = 0;       ///< nodes entered in the run; sets enemy strength
    副本角色 角色;          ///< the run fighter

    static FuBen* Instance() { return instance; }
    void Awake() override;
    void OnDestroy() override;

    /// Starts a run: counters, fresh catalogues, the status refresh (now, then every second).
    void 梦境副本初始化();
    /// Resets the run fighter from roster hero `角色下标` (growth capped at 200) and shows the map page.
    void 角色数据初始化(int 角色下标);
    /// Rewrites the status panel from the run fighter.
    void 更新UI();
    void 技能初始化每秒类();
    void 技能初始化防御触发类();
    void 技能初始化攻击触发类();
    void 技能初始化被动属性类();
    void 梦境宝物类();
    /// Levels the run fighter up and writes the message into `文本` (if any); returns the message.
    std::string 英雄升级(engine::Text* 文本);
    void 宝物选择先发制人();
    void 宝物选择同归于尽();
    /// Raises skill `技能ID` of kind `技能类型` (1 to 4) by one level; other kinds change nothing.
    void 获得技能(int 技能类型, int 技能ID);
    /// Closes the dungeon screen and stops the run's refresh; ends a battle still running.
    void 退出事件();
    /// Closes an event page (rest, random, battle): the map takes node clicks again, `页面` is moved 10000
    /// above the canvas and `关闭` (the page's object, when there is one) is switched off.
    void 离开事件页(engine::RectTransform& 页面, engine::GameObject* 关闭);
    /// Ends the run (the player's exit button, the sixth boss).
    void 中途退出副本();
    void 查看技能();
    void 查看宝物();
    /// Grants one random unowned treasure from positions 3 to 16; false (and nothing drawn) when the
    /// fighter owns all fourteen.
    bool 模拟获得宝物();

    /// Draws an unowned treasure position from 3 to 16, drawing again while the draw is owned; -1 when
    /// all fourteen are owned (nothing is drawn then).
    int 抽取新宝物() const;
    /// True while the dungeon screen is open.
    bool 副本打开中() const;
    /// The main screen's height scale (1 without a main screen).
    static float 高度缩放();

    static constexpr int 成长上限 = 200;
    static constexpr const char* 宝物已满文本 = "所有宝物都已获得，没有新的宝物";

private:
    void 选择初始宝物(int 位置);
    /// Shows the viewer with the rows `读取` lists.
    void 打开查看(void (ChaKan::*读取)());
    static inline FuBen* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&FuBen::角色名文本, &FuBen::等级文本, &FuBen::成长值文本, &FuBen::生命值文本, &FuBen::攻击力文本, &FuBen::防御力文本,
                              &FuBen::攻击速度文本, &FuBen::魂力文本, &FuBen::当前大关卡文本, &FuBen::Canvas, &FuBen::送宝物,
                              &FuBen::休息事件, &FuBen::随机事件, &FuBen::战斗事件, &FuBen::商店事件, &FuBen::退出副本按钮事件,
                              &FuBen::查看技能宝物, &FuBen::梦境副本> 控件字段{};
};
