#include "game/scenes/英雄列表.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberBatch.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/idle/juese0.h"
#include "game/idle/shanghaijisuan.h"
#include "game/idle/shoushang.h"
#include "game/idle/空卡片.h"
#include "game/scenes/升级面板.h"
#include "game/scenes/控件.h"

// Layout in reference units. A card is 1020 × 200 with 16 units between cards; inside a card (offsets
// from its centre, y up):
//   left column   name (y 58), level (y 0), growth (y -58)
//   middle column attack (y 32), attack interval (y -32)
//   right column  deploy button with the state label (y 45), sell button (y -50)
namespace 英雄列表 {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

constexpr float 卡片宽 = 1020;
constexpr float 卡片高 = 200;
constexpr float 卡片间距 = 主题::间距::中;

constexpr 控件::文字 小字{.字号 = 字号::注, .对齐 = 控件::左};
constexpr 控件::按钮样式 卡片按钮{.底色 = 色::出售, .字号 = 字号::小};

/// The world position of `o` as a transform for the components that want one.
engine::RectTransform& 或者(engine::RectTransform* t, GameObject& o) { return t ? *t : o.transform(); }

juese0& 卡片(GameObject& 内容, int k, float y, GameObject& 面板, engine::RectTransform& canvas) {
    auto& 底 = 控件::色块(内容, std::to_string(k), {0, y, 0}, {卡片宽, 卡片高}, 色::英雄卡片);
    auto& 卡 = 底.gameObject().AddComponent<juese0>();
    GameObject& o = 底.gameObject();
    控件::接(卡, &juese0::升级, &面板);
    控件::接(卡, &juese0::canvas, &canvas);
    控件::标签们(o, 卡, {
        {"名称", {-300, 58, 0}, {380, 60}, {.对齐 = 控件::左}, &juese0::名称},
        {"等级", {-300, 0, 0}, {380, 50}, 小字, &juese0::等级},
        {"成长值", {-300, -58, 0}, {380, 50}, 小字, &juese0::成长值},
        {"攻击力", {90, 32, 0}, {420, 50}, 小字, &juese0::攻击力},
        {"攻击速度", {90, -32, 0}, {420, 50}, 小字, &juese0::攻击速度},
    });

    // The deploy button's caption is the state label the card writes.
    auto& 上下阵 = 控件::色块(o, "上下阵按钮", {385, 45, 0}, {210, 80}, 色::上阵按钮);
    控件::标签们(上下阵.gameObject(), 卡, {{"上阵", {}, {210, 80}, {.字号 = 字号::小}, &juese0::上阵}});
    控件::接(卡, &juese0::上下阵按钮, &上下阵.gameObject().AddComponent<engine::Button>());

    auto& 出售 = 控件::按钮(o, "出售按钮", {385, -50, 0}, {210, 70}, "出售", 卡片按钮);
    控件::接(卡, &juese0::出售, &出售);
    控件::接(卡, &juese0::出售按钮, &出售.gameObject());
    // The main hero can be neither sold nor withdrawn: its card's buttons take no input.
    if (k == 0) 卡.出售->interactable = 卡.上下阵按钮->interactable = false;

    auto& 空 = o.AddComponent<空卡片>();
    空.位置 = k;
    控件::接(空, &空卡片::底, &底);
    控件::接(空, &空卡片::按钮, &上下阵.gameObject());
    控件::接(空, &空卡片::空位, &控件::标签(o, "空位", {0, 0, 0}, {400, 60}, "空位", {.字号 = 字号::注, .颜色 = 色::空位文字}).gameObject());
    空.空位->SetActive(false);

    // The card itself is the tap target that opens the upgrade panel; its buttons lie on top of it.
    o.AddComponent<engine::Button>().onClick.AddListener([&卡] { 卡.dianji(); });
    return 卡;
}

}  // namespace

/// The list's content is as tall as the twenty cards; the view starts at card 0.
卡片列表 构建(GameObject& 父, float 位置y, float 高度, engine::RectTransform* canvas) {
    卡片列表 结果;
    engine::RectTransform& 中心 = 或者(canvas, 父);

    const float 内容高 = 卡片数 * (卡片高 + 卡片间距) + 卡片间距;
    auto 视图 = 控件::竖滚动(父, "英雄列表", {0, 位置y, 0}, {卡片宽 + 主题::间距::滚动条宽 + 主题::间距::大, 高度}, 内容高);

    结果.升级 = ::升级面板::构建(父, 中心);
    GameObject& 面板 = *结果.升级.对象;
    for (int k = 0; k < 卡片数; ++k) {
        const float y = 内容高 / 2 - 卡片间距 - 卡片高 / 2 - k * (卡片高 + 卡片间距);
        结果.卡片[static_cast<std::size_t>(k)] = &卡片(*视图.内容, k, y, 面板, 中心);
    }
    视图.滚动->setVerticalNormalizedPosition(1);

    结果.列表 = 视图.视图;
    return 结果;
}

shanghaijisuan& 构建伤害统计(GameObject& 父, float 按钮x, float 按钮y, engine::RectTransform* 中心位置) {
    auto& 统计 = 控件::矩形(父, "shanghaijisuan", {}, {}).AddComponent<shanghaijisuan>();
    控件::接(统计, &shanghaijisuan::中心位置, &或者(中心位置, 父));

    控件::按钮们(父, 统计, {{"伤害统计按钮", {按钮x, 按钮y, 0}, {200, 90}, "伤害统计", {.底色 = 色::统计按钮, .字号 = 字号::小},
                             &shanghaijisuan::显示面板}});

    auto& 面板 = 控件::色块(父, "伤害显示", {}, {900, 1400}, 色::面板).gameObject();
    控件::浮层(面板);
    控件::标签(面板, "标题", {0, 620, 0}, {800, 90}, "伤害统计", {.字号 = 字号::大});
    控件::标签们(面板, 统计, {{"伤害文本", {0, 20, 0}, {820, 1080}, {.字号 = 字号::注, .对齐 = engine::TextAnchor::UpperLeft},
                               &shanghaijisuan::伤害文本}});
    统计.伤害文本->setRichText(false);

    // A check box whose mark "勾" is smaller than the box.
    auto& 框 = 控件::色块(面板, "开关", {-380, -620, 0}, {60, 60}, 色::开关底).gameObject();
    auto& 勾 = 控件::色块(框, "勾", {}, {40, 40}, 色::勾);
    勾.raycastTarget = false;
    auto& toggle = 框.AddComponent<engine::Toggle>();
    toggle.graphic = &勾.gameObject();
    toggle.interactable = false;  // nothing listens to it
    控件::接(统计, &shanghaijisuan::开关, &toggle);
    // The tally runs whatever the switch shows; its caption says so.
    控件::标签(面板, "开关说明", {-220, -620, 0}, {240, 60}, "实时统计", {.字号 = 字号::注, .颜色 = 色::次要文字, .对齐 = 控件::左});

    控件::按钮们(面板, 统计, {{"关闭", {0, -620, 0}, {300, 100}, "关闭", {.底色 = 色::关闭}, &shanghaijisuan::隐藏面板}});
    控件::接(统计, &shanghaijisuan::伤害显示, &面板);
    统计.隐藏面板();
    return 统计;
}

/// The spawner stands at the area's centre; its numbers carry a dark outline so that they read over any
/// boss.
shoushang& 构建伤害数字(GameObject& 父, const engine::Rect& 区域) {
    const engine::Vector3 中心{区域.x + 区域.width / 2, 区域.y + 区域.height / 2, 0};
    auto& 对象 = 控件::矩形(父, "shoushang", 中心, {});
    auto& 批 = 对象.AddComponent<engine::NumberBatch>();
    批.cellSize = {400, 80};
    批.setFontSize(主题::字号::特大);
    批.setColor(色::金色);
    批.outline = 主题::飘字描边;
    批.raycastTarget = false;  // numbers over the boss must not catch its taps
    auto& 数字 = 对象.AddComponent<shoushang>();
    控件::接(数字, &shoushang::数字批, &批);
    数字.范围 = {-区域.width / 2, -区域.height / 2, 区域.width, 区域.height};
    return 数字;
}

}  // namespace 英雄列表
