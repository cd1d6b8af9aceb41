// Who the game is, as the engine needs to know it: its name in the window's title, its data folder, the
// environment variables the engine reads for it, its version and user agent, and the layout size every
// screen is written for. app/main hands the record to the engine before anything starts; game code uses
// the layout constants directly (the game owns its layout).
#pragma once

#include "engine/core/Product.h"

namespace 产品 {

/// Every screen is laid out on a 1080 × 2340 portrait canvas (origin at the bottom left, y up).
inline constexpr int 参考宽度 = 1080;
inline constexpr int 参考高度 = 2340;

/// The record: title "挂机", data folder "guaji", the variables GUAJI_DATA_DIR, GUAJI_FONT and
/// GUAJI_ASSETS, the build's version, user agent "guaji/<version>", the layout size above.
engine::Product 记录();

}  // namespace 产品
