// A CSV line of the game's progress every so many game seconds, for headless balancing runs: game
// time, stage, highest stage, gold, boss hit points, diamonds, beast meat, soul crystals, essence and
// the heroes' total attack. The header line comes first.
#pragma once

#include <cstdint>
#include <ostream>

#include "engine/core/Component.h"

class 战况报告 : public engine::Component {
public:
    战况报告(double 间隔, std::ostream& 输出) : 间隔秒数(间隔), 输出_(输出) {}

    double 间隔秒数;  ///< game seconds between lines

    void Start() override;
    void FixedUpdate() override;

    static const char* 表头();

private:
    void 写一行();
    std::ostream& 输出_;
    std::int64_t 下次_ = 0;  ///< game time of the next line, microseconds
};
