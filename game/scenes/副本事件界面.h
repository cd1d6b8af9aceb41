// The insides of the dungeon's rest, random-event and shop pages (the page itself, with its title and
// leave button, comes from the dungeon screen's builder): the rest site's heal and three boosts, the two
// event options, and the shop's goods, stat goods, mystery packs, description and buy button.
// Components: XiuXI, SuiJi, ShanDian (game/dungeon).
#pragma once

#include "engine/core/GameObject.h"

class ShanDian;
class SuiJi;
class XiuXI;

namespace 副本事件界面 {

void 休息内容(engine::GameObject& page, XiuXI& 休息);
void 随机内容(engine::GameObject& page, SuiJi& 随机);
void 商店内容(engine::GameObject& page, ShanDian& 商店);

}  // namespace 副本事件界面
