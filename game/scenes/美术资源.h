// Where the game's pictures come from, in order: PNG files under assets/ when the window backend has
// them, then the game-icons set (fetched by scripts/icons.sh into assets/game-icons/) through the icon
// table below, then deterministic placeholder art for the game's own picture paths.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/media/IconSet.h"

namespace 美术资源 {

/// Registers the placeholder art for the boss, item-icon and UI paths (after any file providers). Without
/// `画像素` the pictures have their sizes but no pixels (a run that draws nothing).
void 注册占位美术(bool 画像素 = true);

/// The icon table: which game-icons icon, tint and turn stand for a resource path, or nothing for a
/// path drawn otherwise (button and bar backgrounds, unknown paths).
std::optional<engine::IconStyle> 图标(std::string_view 路径);

/// Every icon name the table can give, each once: the list scripts/icons.sh fetches
/// (assets/game-icons.txt) must hold them all.
std::vector<std::string_view> 用到的图标();

/// Paths of the pictures the screens draw beside the save record's own paths (currencies, locks, badges).
namespace 路径 {
inline constexpr const char* 金币 = "UI/UI_Graphic_Resource_Coins";
inline constexpr const char* 钻石 = "UI/icon_diamond";
inline constexpr const char* 兽肉 = "UI/icon_meat";
inline constexpr const char* 魂晶 = "UI/icon_soul_crystal";
inline constexpr const char* 精魄 = "UI/icon_essence";
inline constexpr const char* 潜力丹 = "UI/icon_potential_pill";
inline constexpr const char* 疾风丹 = "UI/icon_wind_pill";
inline constexpr const char* 混沌之气 = "UI/Quest_115";
/// Qi of grade 1 (凡品) to 6 (混沌): "UI/icon_qi_" + grade.
inline constexpr const char* 灵气前缀 = "UI/icon_qi_";
/// Hero upgrade tier 0 (gold) to 6 (the qi grades): "UI/icon_tier_" + tier.
inline constexpr const char* 升级档前缀 = "UI/icon_tier_";
inline constexpr const char* 锁 = "UI/icon_lock";
inline constexpr const char* 新功能 = "UI/icon_new";
inline constexpr const char* 设置 = "UI/icon_settings";
inline constexpr const char* 时间 = "UI/icon_time";
inline constexpr const char* 英雄 = "UI/icon_hero";
inline constexpr const char* 伤害 = "UI/icon_damage";
}  // namespace 路径

}  // namespace 美术资源
