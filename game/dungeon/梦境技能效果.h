// The steps the dungeon skill catalogues' effects are written in (梦境每秒类技能 ... 梦境被动类技能): each
// is what one row does and says that it fired.
#pragma once

#include "game/dungeon/ZhanDou.h"
#include "game/dungeon/副本角色.h"

namespace 梦境技能效果 {

inline constexpr ZhanDou::伤害方式 技能伤害 = ZhanDou::伤害方式::技能伤害;

/// A hit of `从` on `到` through the damage rule, as skill damage.
inline bool 伤(ZhanDou& 战斗, 副本角色& 从, 副本角色& 到, double 量) {
    战斗.扣除生命值(从, 到, 量, 技能伤害);
    return true;
}

/// A heal of `F` through the heal rule.
inline bool 回(ZhanDou& 战斗, 副本角色& F, double 量) {
    战斗.回复生命值(F, 量);
    return true;
}

/// `字段` += `量`, nothing shown.
template <class T, class U>
bool 加(T& 字段, U 量) {
    字段 += 量;
    return true;
}

/// The maximum and the current HP of `F` both += `量`.
inline bool 加生命(副本角色& F, double 量) {
    F.最大生命值 += 量;
    F.当前生命值 += 量;
    return true;
}

}  // namespace 梦境技能效果
