#include "game/scenes/副本战斗界面.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/dungeon/ZhanDou.h"
#include "game/dungeon/ZhandouJiNeng.h"
#include "game/idle/TxTshanghaixianshi.h"
#include "game/scenes/控件.h"
#include "game/scenes/美术资源.h"

// Layout in reference units, offsets from the page's centre (the dungeon root, 1080 × 2340, y up):
//   y  1090        title
//   y  1040..60    enemy: picture (tap target of the click treasure) at 730 with the room above it for
//                  its floating numbers, then "敌人", its name, bars and stats
//   y    20..-960  hero: picture at -290 with its numbers' room, "英雄", its name, bars and stats
// Each side's floating numbers stay inside its picture's band (520 units high, the page's width less
// 40 a side), clear of every stat label. The result pages cover the whole battle page.
namespace 副本战斗界面 {

namespace {

using engine::GameObject;
using engine::Vector3;
namespace 色 = 主题::色;
namespace 字号 = 主题::字号;


/// Size of each side's picture; its numbers' band reaches from its bottom to 100 units above its top.
constexpr engine::Vector2 图片大小{420, 420};
constexpr engine::Rect 飘字范围{-500, -210, 1000, 520};

/// One side of the panel: picture, title, name, HP bar with its text, attack timer, stats and poison.
/// `y` is the picture's centre.
void 一方(GameObject& page, ZhanDou& 战斗, bool 敌方, float y) {
    const std::string 前 = 敌方 ? "敌人" : "角色";
    using 文本 = 控件::字段<ZhanDou, engine::Text*>;
    using 条 = 控件::字段<ZhanDou, engine::Slider*>;
    auto 选 = [敌方](auto 敌人的, auto 角色的) { return 敌方 ? 敌人的 : 角色的; };
    if (敌方) {  // the enemy's picture; a tap on it is the click treasure's attack
        auto& 图 = 控件::色块(page, "敌人图片", {0, y, 0}, 图片大小, 色::白);
        控件::接(战斗, &ZhanDou::敌人图片, &图);
        图.gameObject().AddComponent<engine::Button>().onClick.AddListener([&战斗] { 战斗.点击攻击宝物(); });
    } else {
        auto& 图 = 控件::图标(page, "角色图片", {0, y, 0}, 图片大小, 美术资源::路径::英雄);
        图.raycastTarget = false;
        控件::接(战斗, &ZhanDou::角色图片, &图);
    }
    控件::标签们(page, 战斗, {
        {前 + "等级文本", {0, y - 280, 0}, {600, 70}, {.字号 = 字号::中, .颜色 = 色::标题金},
         选(文本(&ZhanDou::敌人等级文本), 文本(&ZhanDou::角色等级文本))},
        {前 + "名字文本", {0, y - 345, 0}, {800, 70}, {.字号 = 字号::大, .颜色 = 敌方 ? 色::警示 : 色::技能名},
         选(文本(&ZhanDou::敌人名字文本), 文本(&ZhanDou::角色名字文本))},
    });
    (敌方 ? 战斗.敌人等级文本 : 战斗.角色等级文本)->setText(敌方 ? "敌人" : "英雄");
    auto& 血条 = 控件::显示条(page, 前 + "血条", {0, y - 425, 0}, {860, 56}, 色::血条);
    选(条(&ZhanDou::敌人血条), 条(&ZhanDou::角色血条)).放(战斗, &血条);
    控件::标签们(血条.gameObject(), 战斗, {
        {前 + "生命文本", {}, {860, 56}, {.字号 = 字号::小}, 选(文本(&ZhanDou::敌人生命文本), 文本(&ZhanDou::角色生命文本))},
    });
    auto& 进度 = 控件::显示条(page, 前 + "攻击进度", {0, y - 485, 0}, {860, 22}, 色::滑轨填充);
    选(条(&ZhanDou::敌人攻击进度), 条(&ZhanDou::角色攻击进度)).放(战斗, &进度);
    constexpr 控件::文字 行{.字号 = 字号::小, .对齐 = 控件::左};
    控件::标签们(page, 战斗, {
        {前 + "攻击力文本", {-215, y - 550, 0}, {430, 56}, 行, 选(文本(&ZhanDou::敌人攻击力文本), 文本(&ZhanDou::角色攻击力文本))},
        {前 + "防御力文本", {215, y - 550, 0}, {430, 56}, 行, 选(文本(&ZhanDou::敌人防御力文本), 文本(&ZhanDou::角色防御力文本))},
        {前 + "攻击速度文本", {-215, y - 610, 0}, {430, 56}, 行,
         选(文本(&ZhanDou::敌人攻击速度文本), 文本(&ZhanDou::角色攻击速度文本))},
        {前 + "治疗加成文本", {215, y - 610, 0}, {430, 56}, 行,
         选(文本(&ZhanDou::敌人治疗加成文本), 文本(&ZhanDou::角色治疗加成文本))},
    });
    auto& 毒 = 控件::数值行(page, 前 + "毒层数文本", {0, y - 670, 0}, {300, 56}, "毒层数:", {.字号 = 字号::小, .对齐 = 控件::右},
                            {.字号 = 字号::小, .颜色 = 色::开关开, .对齐 = 控件::左});
    选(文本(&ZhanDou::敌人毒层数文本), 文本(&ZhanDou::角色毒层数文本)).放(战斗, &毒);

    // The side's floating numbers rise over its picture.
    auto& 父 = 控件::矩形(page, 前 + "伤害文本父组件", {0, y, 0}, {});
    using 位置 = 控件::字段<ZhanDou, engine::RectTransform*>;
    选(位置(&ZhanDou::敌人伤害文本父组件), 位置(&ZhanDou::角色伤害文本父组件)).放(战斗, &父.transform());
    (敌方 ? 战斗.敌人飘字范围 : 战斗.角色飘字范围) = 飘字范围;
}

/// The victory page: reward texts, the boss treasure, the cards in a scroll list, continue.
void 胜利页(GameObject& page, ZhanDou& 战斗) {
    auto& 胜 = 控件::色块(page, "战斗成功页面", {10000, 0, 0}, 主题::画布, 色::对话框).gameObject();
    胜.SetActive(false);
    控件::接(战斗, &ZhanDou::战斗成功页面, &胜);
    控件::标签(胜, "标题", {0, 1070, 0}, {800, 90}, "战斗胜利", {.字号 = 字号::特大, .颜色 = 色::标题金});
    控件::标签们(胜, 战斗, {
        {"战斗成功文本", {0, 850, 0}, {960, 300}, {}, &ZhanDou::战斗成功文本},
        {"战斗成功升级", {0, 580, 0}, {960, 250}, {.字号 = 字号::注, .颜色 = 色::次要文字}, &ZhanDou::战斗成功升级},
        {"宝物名称", {0, 420, 0}, {960, 60}, {.颜色 = 色::金色}, &ZhanDou::宝物名称},
        {"宝物说明", {0, 360, 0}, {960, 60}, {.字号 = 字号::小}, &ZhanDou::宝物说明},
        {"技能选择次数", {0, 290, 0}, {960, 60}, {.字号 = 字号::中, .颜色 = 色::技能名}, &ZhanDou::技能选择次数},
    });
    战斗.战斗成功文本->tagGround = 色::对话框;  // its soul-power amount is tagged a dark purple
    constexpr float 卡距 = 210;
    const auto 列表 = 控件::竖滚动(胜, "技能列表", {0, -390, 0}, {1020, 1240}, 卡距 * 13 + 40);
    控件::接(战斗, &ZhanDou::成功滑动条, 列表.滚动条);
    auto& 锚 = 控件::矩形(*列表.内容, "坐标标识", {0, 列表.内容->transform().size.y / 2 - 20 - 卡距 / 2, 0}, {});
    控件::接(战斗, &ZhanDou::坐标标识, &锚.transform());
    控件::接(战斗, &ZhanDou::技能预制体, engine::Template([](GameObject& 卡) {
                 卡.transform().size = {940, 190};
                 卡.AddComponent<engine::Image>().setColor(色::技能栏);
                 auto& c = 卡.AddComponent<ZhandouJiNeng>();
                 控件::标签们(卡, c, {
                     {"技能名文本", {-120, 50, 0}, {640, 60}, {.字号 = 字号::中, .颜色 = 色::技能名, .对齐 = 控件::左},
                      &ZhandouJiNeng::技能名文本},
                     {"技能说明文本", {-120, -30, 0}, {640, 100}, {.字号 = 字号::注, .对齐 = 控件::左},
                      &ZhandouJiNeng::技能说明文本},
                 });
                 控件::接(c, &ZhandouJiNeng::选择按钮, &控件::按钮(卡, "选择按钮", {350, 0, 0}, {180, 110}, "选择", {.底色 = 色::确定}));
                 c.选择按钮->onClick.AddListener([&c] { c.选择技能(); });
             }));
    控件::按钮(胜, "继续按钮", {0, -1090, 0}, {400, 110}, "继续", {.底色 = 色::按钮})
        .onClick.AddListener([&战斗] { 战斗.战斗成功退出事件(); });
}

void 失败页(GameObject& page, ZhanDou& 战斗) {
    // Parked and hidden like the victory page, but its texts are fixed, so the component is given
    // just the page object.
    auto& 败 = 控件::色块(page, "战斗失败页面", {10000, 0, 0}, 主题::画布, 色::对话框).gameObject();
    败.SetActive(false);
    控件::接(战斗, &ZhanDou::战斗失败页面, &败);
    控件::标签(败, "标题", {0, 300, 0}, {800, 100}, "战斗失败", {.字号 = 字号::特大, .颜色 = 色::警示});
    控件::标签(败, "说明", {0, 120, 0}, {900, 200}, "英雄倒下了，本次梦境之旅到此结束。\n本次获得的技能、宝物和魂力都已失去。",
               {.颜色 = 色::次要文字});
    控件::按钮(败, "离开按钮", {0, -200, 0}, {400, 110}, "离开", {.底色 = 色::红按钮})
        .onClick.AddListener([&战斗] { 战斗.战斗失败退出事件(); });
}

}  // namespace

ZhanDou& 构建(GameObject& 根) {
    auto& page = 控件::色块(根, "战斗事件", {0, 10000, 0}, 主题::画布, 色::战斗事件底).gameObject();
    auto& 战斗 = page.AddComponent<ZhanDou>();
    控件::标签(page, "标题", {0, 1090, 0}, {800, 90}, "梦境战斗", {.字号 = 字号::标题, .颜色 = 色::标题金});

    一方(page, 战斗, true, 730);
    一方(page, 战斗, false, -290);

    控件::接(战斗, &ZhanDou::伤害文本预制体, engine::Template([](GameObject& 数字) {
                 数字.transform().size = {300, 80};
                 auto& t = 数字.AddComponent<engine::Text>();
                 t.setFontSize(字号::大);
                 t.outline = 主题::飘字描边;
                 t.raycastTarget = false;
                 数字.AddComponent<TxTshanghaixianshi>();
             }));

    胜利页(page, 战斗);
    失败页(page, 战斗);
    page.SetActive(false);
    return 战斗;
}

}  // namespace 副本战斗界面
