/*
 * Fills the product record and returns it by value; the version is set before the user agent,
 * which is built from it.
 */
#include "game/state/产品.h"

#include <string>

#include "构建设置.h"

namespace 产品 {

engine::Product 记录() {
    engine::Product p;
    p.title = "挂机";
    p.dataFolder = "guaji";
    p.dataFolderVariable = "GUAJI_DATA_DIR";
    p.fontVariable = "GUAJI_FONT";
    p.assetsVariable = "GUAJI_ASSETS";
    p.version = 构建设置::版本;
    p.userAgent = "guaji/" + p.version;
    p.referenceWidth = 参考宽度;
    p.referenceHeight = 参考高度;
    return p;
}

}  // namespace 产品
