#include "game/cultivation/混沌之气.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/state/写文字.h"
#include "game/state/封顶.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "game/state/全局属性加成.h"
#include "game/state/数值格式.h"

namespace {

using 数值格式::通用;

using 数值格式::显示;

/// Gold price bases and qi price bases of the grades, lowest grade first (no qi price for 凡品).
constexpr double 金币底价[混沌之气::品级数] = {600, 1200, 3000, 8000, 24000, 70000};
constexpr double 混沌之气底价[混沌之气::品级数] = {0, 5, 10, 20, 40, 70};

constexpr const char* 前文[混沌之气::品级数] = {
    "每<color=#00FF01FF>3秒</color>汇集<color=#00FF01FF>",  "每<color=#00FF01FF>4秒</color>汇集<color=#00FF01FF>",
    "每<color=#00FF01FF>7秒</color>汇集<color=#00FF01FF>",  "每<color=#00FF01FF>8秒</color>汇集<color=#00FF01FF>",
    "每<color=#00FF01FF>11秒</color>汇集<color=#00FF01FF>", "每<color=#00FF01FF>12秒</color>汇集<color=#00FF01FF>",
};
constexpr const char* 后文[混沌之气::品级数] = {
    "道</color>凡品混沌之气\n升级<color=#00FF01FF>凡品聚灵阵</color>消耗：",
    "道</color>灵品混沌之气\n升级<color=#00FF01FF>灵品聚灵阵</color>消耗：",
    "道</color>圣品混沌之气\n升级<color=#00FF01FF>圣品聚灵阵</color>消耗：",
    "道</color>仙品混沌之气\n升级<color=#00FF01FF>仙品聚灵阵</color>消耗：",
    "道</color>神品混沌之气\n升级<color=#00FF01FF>神品聚灵阵</color>消耗：",
    "道</color>混沌之气\n升级<color=#00FF01FF>混沌聚灵阵</color>消耗：",
};

/// ⌊x⌋ as a 64-bit price; a price past the 64-bit range (a level no player reaches) stays at the
/// largest value, so it can never be paid instead of wrapping round to something cheap.
std::int64_t 取价(double x) {
    constexpr double 上限 = 9223372036854775807.0;  // 2^63, the first double past the range
    if (!(x < 上限)) return std::numeric_limits<std::int64_t>::max();
    if (x < 0) return 0;
    return static_cast<std::int64_t>(x);
}

/// Turns `image` by `角度` degrees, keeping the angle within one turn.
void 转(engine::Image* image, float 角度) {
    if (!image) return;
    float& r = image->transform().localRotation;
    r = std::fmod(r + 角度, 360.0f);
}

/// One production tick of grade `品级`.
void 产出(int 品级) { 封顶::加(混沌之气::存量(品级), 混沌之气::每次产出(混沌之气::等级(品级))); }

}  // namespace

std::int64_t 混沌之气::金币价格(int 品级, int 等级) {
    return 取价(std::pow(1.07, 等级) * 金币底价[static_cast<std::size_t>(品级)]);
}

std::int64_t 混沌之气::混沌之气价格(int 品级, int 等级) {
    if (品级 == 0) return 0;
    return 取价(std::pow(1.05, 等级) * 混沌之气底价[static_cast<std::size_t>(品级)]);
}

/// b × 2L + 2L with b the spirit gain bonus; a level-0 array makes nothing.
double 混沌之气::每次产出(int 等级) {
    const double 两倍 = 2.0 * 等级;  // in double: a level from an edited save may exceed 2^30
    return 全局属性加成::灵气获得加成 * 两倍 + 两倍;
}

int& 混沌之气::等级(int 品级) {
    基础& 数据 = 全局数据::数据;
    switch (品级) {
        case 0: return 数据.凡品聚灵阵等级;
        case 1: return 数据.灵品聚灵阵等级;
        case 2: return 数据.圣品聚灵阵等级;
        case 3: return 数据.仙品聚灵阵等级;
        case 4: return 数据.神品聚灵阵等级;
        default: return 数据.混沌聚灵阵等级;
    }
}

double& 混沌之气::存量(int 品级) {
    基础& 数据 = 全局数据::数据;
    switch (品级) {
        case 0: return 数据.凡品混沌之气;
        case 1: return 数据.灵品混沌之气;
        case 2: return 数据.圣品混沌之气;
        case 3: return 数据.仙品混沌之气;
        case 4: return 数据.神品混沌之气;
        default: return 数据.混沌之气;
    }
}

int 混沌之气::选中品级() const {
    for (int i = 0; i < 品级数; ++i) {
        const engine::Toggle* t = 混沌之气选中[static_cast<std::size_t>(i)];
        if (t && t->isOn()) return i;
    }
    return -1;
}

/// Looks up the two labels and starts the six production timers, each at once and then on its period.
void 混沌之气::Start() {
    if (升级按钮)
        if (engine::GameObject* o = 升级按钮->gameObject().find("Text"))
            if (auto* t = o->GetComponent<engine::Text>()) 按钮文本 = t;
    if (升级需要的混沌之气文本)
        if (auto* t = 升级需要的混沌之气文本->GetComponent<engine::Text>()) 升级需要的混沌之气 = t;

    InvokeRepeating(&混沌之气::凡品混沌之气增加, 0, 产出周期[0], "凡品混沌之气增加");
    InvokeRepeating(&混沌之气::灵品混沌之气增加, 0, 产出周期[1], "灵品混沌之气增加");
    InvokeRepeating(&混沌之气::圣品混沌之气增加, 0, 产出周期[2], "圣品混沌之气增加");
    InvokeRepeating(&混沌之气::仙品混沌之气增加, 0, 产出周期[3], "仙品混沌之气增加");
    InvokeRepeating(&混沌之气::神品混沌之气增加, 0, 产出周期[4], "神品混沌之气增加");
    InvokeRepeating(&混沌之气::混沌混沌之气增加, 0, 产出周期[5], "混沌混沌之气增加");
}

void 混沌之气::Update() {
    const int g = 选中品级();
    if (面板所示.变了(g, g >= 0 ? 等级(g) : 0, 全局属性加成::灵气获得加成, 升级需要金币, 升级需要混沌之气))
        混沌之气文本显示();

    if (engine::Screen::watched()) {  // the turning qi is only seen
        const float 角度 = engine::Time::deltaTime() * 旋转速度;
        转(混沌气, 角度);
        for (engine::Image* image : 小混沌气) 转(image, 角度);
        for (engine::Image* image : 大混沌气) 转(image, 角度);
    }

    if (存量所示.变了(存量(0), 存量(1), 存量(2), 存量(3), 存量(4), 存量(5)))
        for (int i = 0; i < 品级数; ++i) 写(混沌之气数量显示[static_cast<std::size_t>(i)], 显示(存量(i)));
}

void 混沌之气::凡品混沌之气增加() { 产出(0); }
void 混沌之气::灵品混沌之气增加() { 产出(1); }
void 混沌之气::圣品混沌之气增加() { 产出(2); }
void 混沌之气::仙品混沌之气增加() { 产出(3); }
void 混沌之气::神品混沌之气增加() { 产出(4); }
void 混沌之气::混沌混沌之气增加() { 产出(5); }

/// With no toggle on only the two price labels are rewritten, from the prices of the last refresh.
void 混沌之气::混沌之气文本显示() {
    if (const int g = 选中品级(); g >= 0) {
        const int L = 等级(g);
        升级需要金币 = 金币价格(g, L);
        升级需要混沌之气 = 混沌之气价格(g, L);
        写(文本显示, 前文[g] + 显示(每次产出(L)) + 后文[g]);
        写(聚灵阵等级, "等级：" + 通用(L));

        const bool 要混沌之气 = g > 0;
        if (升级混沌之气图标) {
            升级混沌之气图标->SetActive(要混沌之气);
            auto* icon = 升级混沌之气图标->GetComponent<engine::Image>();
            const auto k = static_cast<std::size_t>(g - 1);
            if (要混沌之气 && icon && k < 大混沌气.size() && 大混沌气[k]) icon->setColor(大混沌气[k]->color());
        }
        if (升级需要的混沌之气文本) 升级需要的混沌之气文本->SetActive(要混沌之气);
        写(按钮文本, L == 0 ? "开启" : "升级");
    }
    写(升级需要的混沌之气, 显示(升级需要混沌之气));
    写(升级需要的金币文本, 显示(升级需要金币));
}

/// The prices are refreshed first, so they are always those of the array being bought (the frame's
/// refresh may not have run since the selection or the level last changed).
void 混沌之气::升级() {
    混沌之气文本显示();
    const int g = 选中品级();
    if (g < 0) return;

    基础& 数据 = 全局数据::数据;
    const auto 金币 = static_cast<double>(升级需要金币);
    const auto 混沌 = static_cast<double>(升级需要混沌之气);
    const bool 够 = g == 0 ? 数据.金币 >= 金币 : 数据.金币 >= 金币 && 存量(g - 1) >= 混沌;
    if (!够) {
        TXTwenben::提示(资源不足提示, 1);
        return;
    }
    数据.金币 -= 金币;
    if (g > 0) 存量(g - 1) -= 混沌;
    等级(g) += 1;
}
