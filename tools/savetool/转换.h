// savetool's two conversions, apart from its files and arguments (the fuzzers call them too).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/存档文本.h"

namespace 存档工具 {

/// Save file bytes (or the game's export text of them) to indented JSON for people, or why they cannot be
/// read.
存档文本::结果<std::string> 存档转JSON(std::string_view 存档, const 存档文本::秘钥& 键);

/// JSON text (an optional leading byte-order mark is skipped) to save file bytes. Unknown keys are
/// listed in `提醒` and ignored; a value of the wrong type fails the conversion, each one listed in `提醒`.
存档文本::结果<std::string> JSON转存档(std::string_view json, const 存档文本::秘钥& 键, std::vector<std::string>& 提醒);

}  // namespace 存档工具
