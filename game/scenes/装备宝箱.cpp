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

// Layout in reference units, offsets from the chest panel's centre (y up, 1040 wide, height H):
//   y  H/2 − 70        title "宝箱"
//   two rows of chests between the title and the level row (wooden and bronze above, gold and diamond
//   below); each cell shows the drawn chest, its name, its price in soul crystals and the odds of its
//   random-affix count, as one block around the cell's centre
//   y −H/2 + 90        the chest level row: left arrow, "宝箱等级:n(m)", right arrow
namespace 装备宝箱 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

const Color 面板色{0.16f, 0.13f, 0.06f, 1};
const Color 格子色{0.26f, 0.21f, 0.11f, 1};
const Color 按钮色{0.55f, 0.42f, 0.16f, 1};
const Color 文字色{0.98f, 0.94f, 0.82f, 1};
const Color 魂晶色{0.70f, 0.55f, 1.0f, 1};
const Color 箱边色{0.12f, 0.09f, 0.05f, 1};

struct 宝箱外观 {
    const char* 对象名;
    const char* 名称;
    Color 箱体;
    Color 饰边;
};
/// Chest types 0 to 3.
const std::array<宝箱外观, 4> 宝箱们 = {{
    {"木质宝箱", "木质宝箱", {0.55f, 0.35f, 0.17f, 1}, {0.36f, 0.22f, 0.10f, 1}},
    {"青铜宝箱", "青铜宝箱", {0.72f, 0.45f, 0.22f, 1}, {0.45f, 0.60f, 0.50f, 1}},
    {"黄金宝箱", "黄金宝箱", {0.95f, 0.76f, 0.20f, 1}, {0.70f, 0.45f, 0.05f, 1}},
    {"钻石宝箱", "钻石宝箱", {0.45f, 0.85f, 1.00f, 1}, {0.85f, 0.97f, 1.00f, 1}},
}};

using 控件::矩形;
using 控件::色块;

engine::Text& 标签(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, int fontSize,
                   const std::string& text = {}, Color color = 文字色) {
    auto& t = 矩形(parent, name, at, size).AddComponent<engine::Text>();
    t.setFontSize(fontSize);
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    t.setColor(color);
    t.setText(text);
    return t;
}

/// A drawn chest "图片": the body, the lid with its rim, the metal bands and the lock plate.
void 画宝箱(GameObject& parent, Vector3 at, const 宝箱外观& 外观) {
    auto& 图 = 矩形(parent, "图片", at, {240, 190});
    色块(图, "阴影", {0, -88, 0}, {250, 20}, 箱边色);
    色块(图, "箱体", {0, -30, 0}, {240, 120}, 外观.箱体);
    色块(图, "箱盖", {0, 55, 0}, {230, 70}, 外观.箱体);
    色块(图, "盖沿", {0, 22, 0}, {244, 14}, 外观.饰边);
    色块(图, "左箍", {-80, 0, 0}, {22, 190}, 外观.饰边);
    色块(图, "右箍", {80, 0, 0}, {22, 190}, 外观.饰边);
    色块(图, "锁", {0, 0, 0}, {44, 56}, 外观.饰边);
    色块(图, "锁孔", {0, -6, 0}, {10, 22}, 箱边色);
}

/// The odds of 0 to 3 random affixes of chest `类型`, out of the 100 draws of the chest grade table.
std::string 词汇概率(int 类型) {
    const auto& 上限 = zhuangbei::品级表()[static_cast<std::size_t>(类型)].上限;
    const std::array<int, 4> 份 = {上限[0], 上限[1] - 上限[0], 上限[2] - 上限[1], 100 - 上限[2]};
    auto 项 = [&](std::size_t n) { return std::to_string(n) + "条 " + std::to_string(份[n]) + "%"; };
    return "随机词条\n" + 项(0) + "  " + 项(1) + "\n" + 项(2) + "  " + 项(3);
}

engine::Button& 箭头(GameObject& parent, const std::string& name, Vector3 at, const std::string& caption) {
    auto& image = 色块(parent, name, at, {150, 110}, 按钮色);
    标签(image.gameObject(), "文字", {}, {150, 110}, 56, caption);
    return image.gameObject().AddComponent<engine::Button>();
}

}  // namespace

宝箱面板 构建(GameObject& 父, float 位置y, float 高度) {
    宝箱面板 结果;
    auto& 面板 = 色块(父, "宝箱界面", {0, 位置y, 0}, {1040, 高度}, 面板色).gameObject();
    结果.面板 = &面板;
    结果.阴影 = &面板.AddComponent<engine::CanvasGroup>();
    标签(面板, "标题", {0, 高度 / 2 - 70, 0}, {600, 90}, 50, "宝箱");

    const float 顶 = 高度 / 2;
    const float 区高 = 高度 - 320;  // between the title and the level row
    const float 格高 = 区高 / 2 - 20;
    std::array<engine::Text**, 4> 价格 = {&结果.木质宝箱价格, &结果.青铜宝箱价格, &结果.黄金宝箱价格, &结果.钻石宝箱价格};
    for (std::size_t k = 0; k < 宝箱们.size(); ++k) {
        const 宝箱外观& 外观 = 宝箱们[k];
        const float y = 顶 - 140 - 区高 * (k < 2 ? 0.25f : 0.75f);
        const Vector3 at{k % 2 == 0 ? -260.0f : 260.0f, y, 0};
        auto& 格 = 色块(面板, 外观.对象名, at, {500, 格高}, 格子色).gameObject();
        画宝箱(格, {0, 160, 0}, 外观);
        标签(格, "名称", {0, 15, 0}, {440, 60}, 42, 外观.名称);
        标签(格, "魂晶", {-70, -50, 0}, {120, 50}, 34, "魂晶", 魂晶色);
        *价格[k] = &标签(格, "价格", {70, -50, 0}, {200, 50}, 38);
        标签(格, "词汇概率", {0, -175, 0}, {460, 160}, 30, 词汇概率(static_cast<int>(k)));
        auto& 按钮 = 格.AddComponent<engine::Button>();
        const int 类型 = static_cast<int>(k);
        按钮.onClick.AddListener([类型] {
            if (zhuangbei* z = zhuangbei::Instance()) z->选择得宝箱(类型);
        });
        结果.宝箱[k] = &按钮;
    }

    结果.减少宝箱等级 = &箭头(面板, "减少宝箱等级", {-410, -高度 / 2 + 90, 0}, "<");
    结果.增加宝箱等级 = &箭头(面板, "增加宝箱等级", {410, -高度 / 2 + 90, 0}, ">");
    结果.减少宝箱等级->onClick.AddListener([] {
        if (zhuangbei* z = zhuangbei::Instance()) z->减少宝箱等级();
    });
    结果.增加宝箱等级->onClick.AddListener([] {
        if (zhuangbei* z = zhuangbei::Instance()) z->增加宝箱等级();
    });
    结果.宝箱等级文本 = &标签(面板, "宝箱等级文本", {0, -高度 / 2 + 90, 0}, {620, 90}, 42);
    return 结果;
}

void 连接(const 宝箱面板& 面板, zhuangbei& 卡片) {
    卡片.装备获取界面 = 面板.面板;
    卡片.宝箱阴影 = 面板.阴影;
    卡片.木质宝箱价格 = 面板.木质宝箱价格;
    卡片.青铜宝箱价格 = 面板.青铜宝箱价格;
    卡片.黄金宝箱价格 = 面板.黄金宝箱价格;
    卡片.钻石宝箱价格 = 面板.钻石宝箱价格;
    卡片.宝箱等级文本 = 面板.宝箱等级文本;
}

jiachenglei& 构建装备加成(GameObject& 常驻) { return 常驻.createChild("jiachenglei").AddComponent<jiachenglei>(); }

}  // namespace 装备宝箱
