#include "game/scenes/装备宝箱.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/equipment/jiachenglei.h"
#include "game/equipment/zhuangbei.h"
#include "game/scenes/控件.h"
#include "game/state/全局数据.h"

// Layout in reference units, offsets from the chest panel's centre (y up, 1040 wide, height H):
//   y  H/2 − 70        title "宝箱"
//   two rows of chests between the title and the level row (wooden and bronze above, gold and diamond
//   below); each cell shows the drawn chest, its name, its price in soul crystals and the odds of its
//   random-affix count, as one block around the cell's centre
//   y −H/2 + 90        the chest level row: left arrow, "宝箱等级:n(m)", right arrow
namespace 装备宝箱 {

namespace {

using engine::GameObject;
using engine::Vector3;

namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

/// Chest types 0 to 3; each is drawn in its body and trim colours of 主题::色::箱体 / 箱饰.
constexpr std::array<const char*, 4> 宝箱名 = {"木质宝箱", "青铜宝箱", "黄金宝箱", "钻石宝箱"};

constexpr 控件::文字 正文{.颜色 = 色::暖白};

/// A drawn chest "图片" of type `类型`: the body, the lid with its rim, the metal bands and the lock plate.
void 画宝箱(GameObject& parent, Vector3 at, std::size_t 类型) {
    const engine::Color 箱体 = 色::箱体[类型], 饰边 = 色::箱饰[类型];
    auto& 图 = 控件::矩形(parent, "图片", at, {240, 190});
    控件::色块(图, "阴影", {0, -88, 0}, {250, 20}, 色::箱边);
    控件::色块(图, "箱体", {0, -30, 0}, {240, 120}, 箱体);
    控件::色块(图, "箱盖", {0, 55, 0}, {230, 70}, 箱体);
    控件::色块(图, "盖沿", {0, 22, 0}, {244, 14}, 饰边);
    控件::色块(图, "左箍", {-80, 0, 0}, {22, 190}, 饰边);
    控件::色块(图, "右箍", {80, 0, 0}, {22, 190}, 饰边);
    控件::色块(图, "锁", {0, 0, 0}, {44, 56}, 饰边);
    控件::色块(图, "锁孔", {0, -6, 0}, {10, 22}, 色::箱边);
}

/// The odds of 0 to 3 random affixes of chest `类型`, out of the 100 draws of the chest grade table.
std::string 词汇概率(int 类型) {
    const auto& 上限 = zhuangbei::品级表()[static_cast<std::size_t>(类型)].上限;
    const std::array<int, 4> 份 = {上限[0], 上限[1] - 上限[0], 上限[2] - 上限[1], 100 - 上限[2]};
    auto 项 = [&](std::size_t n) { return std::to_string(n) + "条 " + std::to_string(份[n]) + "%"; };
    return "随机词条\n" + 项(0) + "  " + 项(1) + "\n" + 项(2) + "  " + 项(3);
}

}  // namespace

宝箱面板 构建(GameObject& 父, float 位置y, float 高度) {
    宝箱面板 结果;
    auto& 面板 = 控件::色块(父, "宝箱界面", {0, 位置y, 0}, {1040, 高度}, 色::宝箱面板).gameObject();
    结果.面板 = &面板;
    结果.阴影 = &面板.AddComponent<engine::CanvasGroup>();
    控件::标签(面板, "标题", {0, 高度 / 2 - 70, 0}, {600, 90}, "宝箱", {.字号 = 字号::大, .颜色 = 色::暖白});

    const float 顶 = 高度 / 2;
    const float 区高 = 高度 - 320;  // between the title and the level row
    const float 格高 = 区高 / 2 - 20;
    std::array<engine::Text**, 4> 价格 = {&结果.木质宝箱价格, &结果.青铜宝箱价格, &结果.黄金宝箱价格, &结果.钻石宝箱价格};
    for (std::size_t k = 0; k < 宝箱名.size(); ++k) {
        const float y = 顶 - 140 - 区高 * (k < 2 ? 0.25f : 0.75f);
        const Vector3 at{k % 2 == 0 ? -260.0f : 260.0f, y, 0};
        auto& 格 = 控件::色块(面板, 宝箱名[k], at, {500, 格高}, 色::宝箱格).gameObject();
        画宝箱(格, {0, 160, 0}, k);
        控件::标签(格, "名称", {0, 15, 0}, {440, 60}, 宝箱名[k], {.字号 = 字号::中, .颜色 = 色::暖白});
        控件::标签(格, "魂晶", {-70, -50, 0}, {120, 50}, "魂晶", {.字号 = 字号::小, .颜色 = 色::魂晶});
        *价格[k] = &控件::标签(格, "价格", {70, -50, 0}, {200, 50}, {}, 正文);
        控件::标签(格, "词汇概率", {0, -175, 0}, {460, 160}, 词汇概率(static_cast<int>(k)), {.字号 = 字号::注, .颜色 = 色::暖白});
        auto& 按钮 = 格.AddComponent<engine::Button>();
        按钮.disabledTint = 主题::色::禁用按钮;
        const int 类型 = static_cast<int>(k);
        按钮.onClick.AddListener([类型] {
            if (zhuangbei* z = zhuangbei::Instance()) z->选择得宝箱(类型);
        });
        // Dimmed while the bag is full or the soul crystals do not pay; a tap then says which.
        控件::如实(按钮, [类型] {
            const 基础& d = 全局数据::数据;
            return zhuangbei::装备总数() < zhuangbei::装备上限 && d.魂晶 >= zhuangbei::宝箱价格(类型, d.宝箱等级);
        });
        结果.宝箱[k] = &按钮;
    }

    constexpr 控件::按钮样式 箭头{.底色 = 色::宝箱按钮, .字号 = 字号::特大};
    结果.减少宝箱等级 = &控件::按钮(面板, "减少宝箱等级", {-410, -高度 / 2 + 90, 0}, {150, 110}, "<", 箭头);
    结果.增加宝箱等级 = &控件::按钮(面板, "增加宝箱等级", {410, -高度 / 2 + 90, 0}, {150, 110}, ">", 箭头);
    结果.减少宝箱等级->onClick.AddListener([] {
        if (zhuangbei* z = zhuangbei::Instance()) z->减少宝箱等级();
    });
    结果.增加宝箱等级->onClick.AddListener([] {
        if (zhuangbei* z = zhuangbei::Instance()) z->增加宝箱等级();
    });
    控件::如实(*结果.减少宝箱等级, [] { return 全局数据::数据.宝箱等级 > 1; });
    控件::如实(*结果.增加宝箱等级, [] { return 全局数据::数据.宝箱等级 < 全局数据::数据.通关最大关卡数; });
    结果.宝箱等级文本 = &控件::标签(面板, "宝箱等级文本", {0, -高度 / 2 + 90, 0}, {620, 90}, {}, {.字号 = 字号::中, .颜色 = 色::暖白});
    return 结果;
}

void 连接(const 宝箱面板& 面板, zhuangbei& 卡片) {
    控件::接(卡片, &zhuangbei::装备获取界面, 面板.面板);
    控件::接(卡片, &zhuangbei::宝箱阴影, 面板.阴影);
    控件::接(卡片, &zhuangbei::木质宝箱价格, 面板.木质宝箱价格);
    控件::接(卡片, &zhuangbei::青铜宝箱价格, 面板.青铜宝箱价格);
    控件::接(卡片, &zhuangbei::黄金宝箱价格, 面板.黄金宝箱价格);
    控件::接(卡片, &zhuangbei::钻石宝箱价格, 面板.钻石宝箱价格);
    控件::接(卡片, &zhuangbei::宝箱等级文本, 面板.宝箱等级文本);
}

jiachenglei& 构建装备加成(GameObject& 常驻) { return 常驻.createChild("jiachenglei").AddComponent<jiachenglei>(); }

}  // namespace 装备宝箱
