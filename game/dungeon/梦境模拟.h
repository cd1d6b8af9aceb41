// Plays whole dream-dungeon runs by itself, for testers: a stand-in player that chooses a hero, a
// starting treasure, a path, cards, event options, rest and shop picks through the same operations the
// dungeon's buttons call, and writes one line per node and battle and a summary per run. Every choice
// and every draw goes through engine::Random, so a seed replays the same log. When the runs are done it
// asks the application to quit.
//
// Policies:
//   "default": the hero with the highest growth that has entries left; treasure "先发制人"; on the map
//              a shop while the soul power reaches 100, else a random event, else a battle, else a rest
//              (leftmost first); the first cards offered; the second event option (boon, level-up or
//              elite battle); the rest site's attack boost; in a shop every skill good it can afford in
//              the order shown, then attack goods while the soul power lasts.
//   "random":  every choice uniformly at random among those a player has (the treasure, the node, the
//              cards, the option, the boost, one affordable skill good).
// A battle that lasts longer than 最长战斗秒 of game time (hits of 1 or less never end one) is left
// through the dungeon's exit, as a player would.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class 梦境模拟 : public engine::Component {
public:
    /// Plays `次数` runs with policy `策略` ("default" or "random"), writing the log to `输出`.
    /// `内存游戏`: the record is a new game kept in memory only, so the simulator may open the dungeon,
    /// raise the main hero to the growth cap and give the heroes their daily entries back when they run
    /// out. Otherwise the record is the player's: a locked dungeon or spent entries end the runs.
    梦境模拟(int 次数, std::string 策略, std::ostream& 输出, bool 内存游戏);

    static bool 策略有效(const std::string& 策略) { return 策略 == "default" || 策略 == "random"; }
    static constexpr double 最长战斗秒 = 300;

    void Update() override;

    int 已完成() const { return 已完成_; }

private:
    enum class 阶段 { 开始, 地图, 战斗, 完成 };
    void 开始一轮();
    void 走一步();
    void 看战斗();
    void 处理事件(const std::string& 类型);
    void 休息();
    void 随机事件();
    void 商店();
    void 选卡();
    void 结束一轮(const std::string& 结果);
    bool 随机策略() const { return 策略_ == "random"; }
    int 抽(int 个数) const;  ///< a whole number from 0 to 个数 − 1
    std::string 前缀() const;
    double 显示生命() const;  ///< the run fighter's fought maximum HP

    int 次数_;
    std::string 策略_;
    std::ostream& 输出_;
    bool 内存游戏_;
    阶段 阶段_ = 阶段::开始;
    int 轮_ = 0;
    int 已完成_ = 0;
    bool 停止_ = false;  ///< the runs cannot go on (locked dungeon, no entries, no dungeon)
    int 通关_ = 0, 失败_ = 0, 僵持_ = 0;
    // The node being played.
    int 层_ = 0;
    std::string 节点类型_;
    double 魂力前_ = 0;
    int 等级前_ = 0;
    double 生命前_ = 0;
    double 战斗秒_ = 0;
    bool 精英战_ = false;  ///< the battle came from a random event, whose page waits behind it
};
