/*
 * Keeps skill levels in small lists searched from the front, and maps the kind codes 1 to 4 both
 * to a fighter's level table and to the catalogue of the same kind.
 */
#include "game/dungeon/副本角色.h"

#include <algorithm>

#include "game/dungeon/梦境攻击类技能.h"
#include "game/dungeon/梦境每秒类技能.h"
#include "game/dungeon/梦境被动类技能.h"
#include "game/dungeon/梦境防御类技能.h"

// Raising 7, 2 and 7 again leaves {7, 2}, {2, 1}: a repeat changes the level in place and keeps
// its position.
void 副本技能表::提升(int 技能编号) {
    for (auto& [编号, 等级] : 条目_)
        if (编号 == 技能编号) {
            ++等级;
            return;
        }
    条目_.emplace_back(技能编号, 1);
}

int 副本技能表::等级(int 技能编号) const {
    for (const auto& [编号, 等级] : 条目_)
        if (编号 == 技能编号) return 等级;
    return 0;
}

// A constructed fighter gets tables of its own; a copied one shares the source's pointers.
副本角色::副本角色()
    : 每秒触发技能(std::make_shared<副本技能表>()),
      防御触发技能(std::make_shared<副本技能表>()),
      攻击触发技能(std::make_shared<副本技能表>()),
      被动触发技能(std::make_shared<副本技能表>()),
      宝物(std::make_shared<std::vector<int>>()) {}

副本技能表* 副本角色::技能表(int 技能类型) const {
    switch (技能类型) {
        case 1: return 每秒触发技能.get();
        case 2: return 防御触发技能.get();
        case 3: return 攻击触发技能.get();
        case 4: return 被动触发技能.get();
        default: return nullptr;
    }
}

bool 副本角色::拥有宝物(int 位置) const { return std::find(宝物->begin(), 宝物->end(), 位置) != 宝物->end(); }

const std::vector<梦境副本技能类型>* 梦境技能目录(int 技能类型) {
    switch (技能类型) {
        case 1: return &梦境每秒类技能::技能;
        case 2: return &梦境防御类技能::技能;
        case 3: return &梦境攻击类技能::技能;
        case 4: return &梦境被动类技能::技能;
        default: return nullptr;
    }
}
