#include "game/scenes/梦境副本界面.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dungeon/ChaKan.h"
#include "game/dungeon/ChaKanAssts.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/FuBenZaiRu.h"
#include "game/dungeon/ShanDian.h"
#include "game/dungeon/SuiJi.h"
#include "game/dungeon/XieRuShuJu.h"
#include "game/dungeon/XiuXI.h"
#include "game/dungeon/Yuan.h"
#include "game/dungeon/ZhanDou.h"
#include "game/dungeon/anniu.h"
#include "game/heroes/yongbing.h"
#include "game/idle/zhandou.h"
#include "game/scenes/副本事件界面.h"
#include "game/scenes/副本战斗界面.h"
#include "game/scenes/控件.h"

// Layout in reference units, offsets from the root's centre (the whole canvas, 1080 × 2340, y up). Every
// page covers the root; pages that are not shown wait 10000 units to the right (or above) of it.
//   entry page: title 1080, hint 1000, hero cards in a scroll list 930..-990, back button -1080
//   map page:   progress 1080, status panel 1010..800, viewer and exit buttons 720, the map 640..-1150
namespace 梦境副本界面 {

namespace {

using engine::GameObject;
using engine::Vector3;
namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

constexpr float 移开 = 10000;

/// A page of the dungeon covering the root, parked `移开` to the right.
GameObject& 页(GameObject& 根, const std::string& name, engine::Color 底色 = 色::梦境底) {
    return 控件::色块(根, name, {移开, 0, 0}, 主题::画布, 底色).gameObject();
}

void 标题(GameObject& page, const std::string& text, float y = 1080) {
    控件::标签(page, "标题", {0, y, 0}, {900, 90}, text, {.字号 = 字号::标题, .颜色 = 色::标题金});
}

/// The entry page with one card per hero.
FuBenZaiRu& 入口页(GameObject& 根, GameObject& 送宝物) {
    auto& page = 页(根, "入口页");
    auto& 入口 = page.AddComponent<FuBenZaiRu>();
    标题(page, "梦境副本");
    控件::标签(page, "说明", {0, 1000, 0}, {1000, 60}, "选择一位英雄进入梦境，每次进入消耗一次副本进入次数",
               {.字号 = 字号::注, .颜色 = 色::次要文字});
    constexpr float 卡高 = 210;
    const auto 列表 = 控件::竖滚动(page, "英雄列表", {0, -30, 0}, {1040, 1920},
                                   FuBenZaiRu::卡片间距 * yongbing::英雄上限 + 40);
    auto& 锚 = 控件::矩形(*列表.内容, "坐标标识", {0, 列表.内容->transform().size.y / 2 - 20 - 卡高 / 2, 0}, {});
    控件::接(入口, &FuBenZaiRu::坐标标识, &锚.transform());
    控件::接(入口, &FuBenZaiRu::预制体父组件, &列表.内容->transform());
    控件::接(入口, &FuBenZaiRu::滑动条, 列表.滚动条);
    控件::接(入口, &FuBenZaiRu::Canvas, &根.transform());
    控件::接(入口, &FuBenZaiRu::梦境副本, &根.transform());
    控件::接(入口, &FuBenZaiRu::送宝物, &送宝物.transform());
    控件::接(入口, &FuBenZaiRu::载入英雄预制体, engine::Template([](GameObject& 卡) {
                 卡.transform().size = {980, 卡高};
                 卡.AddComponent<engine::Image>().setColor(色::英雄卡片);
                 auto& c = 卡.AddComponent<XieRuShuJu>();
                 constexpr 控件::文字 行{.字号 = 字号::注, .对齐 = 控件::左};
                 控件::标签们(卡, c, {
                     {"英雄名", {-250, 70, 0}, {420, 50}, {.字号 = 字号::小, .颜色 = 色::标题金, .对齐 = 控件::左},
                      &XieRuShuJu::英雄名},
                     {"成长值", {-250, 22, 0}, {420, 46}, 行, &XieRuShuJu::成长值},
                     {"攻速成长", {-250, -24, 0}, {420, 46}, 行, &XieRuShuJu::攻速成长},
                     {"初始攻速", {-250, -70, 0}, {420, 46}, 行, &XieRuShuJu::初始攻速},
                     {"技能一", {150, 70, 0}, {360, 46}, {.字号 = 字号::注, .颜色 = 色::技能名, .对齐 = 控件::左},
                      &XieRuShuJu::技能一},
                     {"技能二", {150, 22, 0}, {360, 46}, {.字号 = 字号::注, .颜色 = 色::技能名, .对齐 = 控件::左},
                      &XieRuShuJu::技能二},
                     {"技能三", {150, -24, 0}, {360, 46}, {.字号 = 字号::注, .颜色 = 色::技能名, .对齐 = 控件::左},
                      &XieRuShuJu::技能三},
                     {"副本进入次数", {150, -70, 0}, {360, 46}, {.字号 = 字号::注, .颜色 = 色::金色, .对齐 = 控件::左},
                      &XieRuShuJu::副本进入次数},
                 });
                 控件::接(c, &XieRuShuJu::选择按钮, &控件::按钮(卡, "选择按钮", {400, 0, 0}, {150, 120}, "进入", {.底色 = 色::确定}));
                 c.选择按钮->onClick.AddListener([&c] { c.传入角色(); });
             }));
    控件::按钮(page, "返回按钮", {0, -1085, 0}, {360, 110}, "返回", {.底色 = 色::红按钮})
        .onClick.AddListener([&入口] { 入口.返回主界面(); });
    // Left active (and parked aside) so that it wakes with the dungeon root, before the main screen's
    // button asks it to open.
    return 入口;
}

/// The map page: the run's status panel, the viewer and exit buttons and the scrolling map.
FuBen& 地图页(GameObject& 根) {
    auto& page = 页(根, "FuBen");
    auto& 副本 = page.AddComponent<FuBen>();
    控件::接(副本, &FuBen::Canvas, &根.transform());
    控件::接(副本, &FuBen::梦境副本, &根);

    控件::色块(page, "状态面板", {0, 950, 0}, {1040, 420}, 色::面板).raycastTarget = false;
    constexpr 控件::文字 行{.字号 = 字号::小, .对齐 = 控件::左};
    控件::标签们(page, 副本, {
        {"当前大关卡文本", {0, 1085, 0}, {900, 80}, {.字号 = 字号::标题, .颜色 = 色::标题金}, &FuBen::当前大关卡文本},
        {"角色名文本", {-250, 1010, 0}, {480, 56}, 行, &FuBen::角色名文本},
        {"等级文本", {250, 1010, 0}, {480, 56}, 行, &FuBen::等级文本},
        {"成长值文本", {-250, 950, 0}, {480, 56}, 行, &FuBen::成长值文本},
        {"魂力文本", {250, 950, 0}, {480, 56}, 行, &FuBen::魂力文本},
        {"生命值文本", {-250, 890, 0}, {480, 56}, 行, &FuBen::生命值文本},
        {"攻击力文本", {250, 890, 0}, {480, 56}, 行, &FuBen::攻击力文本},
        {"防御力文本", {-250, 830, 0}, {480, 56}, 行, &FuBen::防御力文本},
        {"攻击速度文本", {250, 830, 0}, {480, 56}, 行, &FuBen::攻击速度文本},
    });
    for (engine::Text* t : {副本.魂力文本, 副本.生命值文本, 副本.攻击力文本, 副本.防御力文本, 副本.攻击速度文本}) t->tagGround = 色::面板;
    控件::按钮们(page, 副本, {
        {"查看技能按钮", {-340, 700, 0}, {300, 100}, "查看技能", {.底色 = 色::按钮}, &FuBen::查看技能},
        {"查看宝物按钮", {0, 700, 0}, {300, 100}, "查看宝物", {.底色 = 色::次按钮}, &FuBen::查看宝物},
        {"退出副本按钮", {340, 700, 0}, {300, 100}, "退出副本", {.底色 = 色::红按钮}, &FuBen::中途退出副本},
    });

    // The map scrolls; its content holds the lines (under the origin marker) below the nodes.
    constexpr float 层距 = 300;
    const float 地图高 = 层距 * (Yuan::层数 - 1) + 400;
    const auto 视图 = 控件::竖滚动(page, "地图", {0, -255, 0}, {1060, 1790}, 地图高, 色::地图底);
    auto& 地图 = 视图.视图->AddComponent<Yuan>();
    auto& 原点 = 控件::矩形(*视图.内容, "总体坐标标识", {0, -地图高 / 2 + 200, 0}, {});
    auto& 节点层 = 控件::矩形(*视图.内容, "节点", {}, 视图.内容->transform().size);
    控件::接(地图, &Yuan::总体坐标标识, &原点.transform());
    控件::接(地图, &Yuan::预制体父组件, &节点层.transform());
    控件::接(地图, &Yuan::滑动条, 视图.滚动条);
    控件::接(地图, &Yuan::事件预制体, engine::Template([](GameObject& 节点) {
                 节点.transform().size = {170, 170};
                 节点.AddComponent<engine::Image>().setColor(色::节点锁定);
                 auto& 按钮 = 节点.AddComponent<engine::Button>();
                 按钮.interactable = false;
                 auto& a = 节点.AddComponent<anniu>();
                 按钮.onClick.AddListener([&a] { a.点击(); });
                 auto& 图 = 控件::矩形(节点, "图片", {0, 12, 0}, {130, 130}).AddComponent<engine::Image>();
                 图.raycastTarget = false;
                 控件::标签(节点, "名称", {0, -66, 0}, {170, 38}, {}, {.字号 = 字号::注});
             }));
    控件::接(地图, &Yuan::linePrefab, engine::Template([](GameObject& 线) {
                 auto& 图 = 线.AddComponent<engine::Image>();
                 图.setColor(色::连线);
                 图.raycastTarget = false;
             }));
    return 副本;
}

/// The starting-treasure choice. Its backdrop is taller than the screen, so it still covers the map when
/// the run start lifts it.
GameObject& 送宝物面板(GameObject& 根) {
    auto& 底 = 控件::色块(根, "送宝物", {移开, 0, 0}, {1080, 3400}, 色::遮罩).gameObject();
    auto& 框 = 控件::色块(底, "对话框", {0, -400, 0}, {960, 900}, 色::对话框).gameObject();
    控件::标签(框, "标题", {0, 360, 0}, {860, 90}, "选择一件初始宝物", {.字号 = 字号::标题, .颜色 = 色::标题金});
    struct 选项 {
        const char* 名;
        const char* 宝物;
        const char* 描述;
        float y;
    };
    for (const 选项& o : {选项{"先发制人按钮", "先发制人", "进入战斗后,直接触发一次攻击.", 130},
                          选项{"同归于尽按钮", "同归于尽", "可以点击敌人触发一次对敌人的攻击,但同时自己也会受到敌人的一次攻击.",
                               -190}}) {
        auto& b = 控件::按钮(框, o.名, {0, o.y, 0}, {860, 260}, "", {.底色 = 色::次按钮});
        控件::标签(b.gameObject(), "名称", {0, 70, 0}, {800, 70}, o.宝物, {.字号 = 字号::大, .颜色 = 色::金色});
        控件::标签(b.gameObject(), "描述", {0, -40, 0}, {800, 120}, o.描述, {.字号 = 字号::注});
    }
    底.SetActive(false);
    return 底;
}

/// A page the map opens for a rest, random-event or shop node: its title, its result line and leave.
template <class C>
C& 事件页(GameObject& 根, const std::string& name, const std::string& title, void (C::*离开)()) {
    auto& page = 控件::色块(根, name, {0, 移开, 0}, 主题::画布, 色::梦境底).gameObject();
    auto& c = page.AddComponent<C>();
    标题(page, title, 700);
    控件::按钮们(page, c, {{"离开按钮", {0, -700, 0}, {400, 110}, "离开", {.底色 = 色::按钮}, 离开}});
    page.SetActive(false);
    return c;
}

/// The viewer of the run's skills and treasures.
GameObject& 查看面板(GameObject& 根) {
    auto& 底 = 控件::色块(根, "查看技能宝物", {移开, 0, 0}, {1080, 3200}, 色::遮罩).gameObject();
    auto& 查看 = 底.AddComponent<ChaKan>();
    auto& 框 = 控件::色块(底, "对话框", {}, {1020, 1560}, 色::对话框).gameObject();
    控件::标签们(框, 查看, {{"标题", {0, 710, 0}, {860, 90}, {.字号 = 字号::标题, .颜色 = 色::标题金}, &ChaKan::标题文本}});
    查看.标题文本->setText("技能与宝物");
    constexpr float 行高 = 150;
    const auto 列表 = 控件::竖滚动(框, "列表", {0, -10, 0}, {980, 1250}, ChaKan::行距 * 40 + 40);
    auto& 锚 = 控件::矩形(*列表.内容, "起始位置", {0, 列表.内容->transform().size.y / 2 - 20 - 行高 / 2, 0}, {});
    控件::接(查看, &ChaKan::父物体, 列表.内容);
    控件::接(查看, &ChaKan::起始位置, &锚.transform());
    控件::接(查看, &ChaKan::滑动条, 列表.滚动条);
    控件::接(查看, &ChaKan::技能预制体, engine::Template([](GameObject& 行) {
                 行.transform().size = {920, 行高};
                 行.AddComponent<engine::Image>().setColor(色::技能栏);
                 auto& r = 行.AddComponent<ChaKanAssts>();
                 控件::标签们(行, r, {
                     {"技能名称文本", {-160, 40, 0}, {560, 56}, {.字号 = 字号::中, .颜色 = 色::技能名, .对齐 = 控件::左},
                      &ChaKanAssts::技能名称文本},
                     {"技能等级文本", {330, 40, 0}, {200, 56}, {.字号 = 字号::中, .颜色 = 色::金色, .对齐 = 控件::右},
                      &ChaKanAssts::技能等级文本},
                     {"技能描述文本", {0, -30, 0}, {880, 80}, {.字号 = 字号::注, .对齐 = 控件::左},
                      &ChaKanAssts::技能描述文本},
                 });
             }));
    // Over an empty list, centred in it.
    控件::标签们(框, 查看, {{"空列表", {0, -10, 0}, {860, 80}, {.字号 = 字号::中, .颜色 = 色::次要文字}, &ChaKan::空列表文本}});
    查看.空列表文本->gameObject().SetActive(false);
    控件::按钮们(框, 查看, {{"关闭按钮", {0, -710, 0}, {360, 100}, "关闭", {.底色 = 色::关闭}, &ChaKan::退出}});
    底.SetActive(false);
    return 底;
}

}  // namespace

GameObject& 构建(GameObject& canvas, zhandou& 战斗) {
    // The root covers the main screen with its dialogs and takes every tap meant for them; only the prompt
    // line stays above it.
    auto& 根 = 控件::色块(canvas, "梦境副本", {}, 主题::画布, 色::梦境底).gameObject();
    控件::浮层(根, 主题::层::对话框, false);
    控件::接(战斗, &zhandou::梦境副本, &根);

    FuBen& 副本 = 地图页(根);
    auto& 休息 = 事件页<XiuXI>(根, "休息事件", "休息处", &XiuXI::退出事件);
    副本事件界面::休息内容(休息.gameObject(), 休息);
    控件::接(副本, &FuBen::休息事件, &休息.gameObject());
    auto& 随机 = 事件页<SuiJi>(根, "随机事件", "随机事件", &SuiJi::退出事件);
    副本事件界面::随机内容(随机.gameObject(), 随机);
    控件::接(副本, &FuBen::随机事件, &随机.gameObject());
    auto& 商店 = 事件页<ShanDian>(根, "商店事件", "梦境商店", &ShanDian::退出);
    副本事件界面::商店内容(商店.gameObject(), 商店);
    控件::接(副本, &FuBen::商店事件, &商店.gameObject());
    控件::接(副本, &FuBen::战斗事件, &副本战斗界面::构建(根).gameObject());
    auto& 宝物 = 送宝物面板(根);
    控件::接(副本, &FuBen::送宝物, &宝物);
    宝物.find("对话框/先发制人按钮")->GetComponent<engine::Button>()->onClick.AddListener([&副本] { 副本.宝物选择先发制人(); });
    宝物.find("对话框/同归于尽按钮")->GetComponent<engine::Button>()->onClick.AddListener([&副本] { 副本.宝物选择同归于尽(); });
    控件::接(副本, &FuBen::查看技能宝物, &查看面板(根));
    FuBenZaiRu& 入口 = 入口页(根, 宝物);
    控件::接(战斗, &zhandou::打开副本入口, [&入口] { 入口.载入页面(); });

    auto& 结束 = 控件::标签(根, "退出副本按钮事件", {移开, 0, 0}, {900, 100}, "梦境之旅已结束", {.字号 = 字号::大});
    结束.gameObject().SetActive(false);
    控件::接(副本, &FuBen::退出副本按钮事件, &结束.gameObject());
    根.SetActive(false);
    return 根;
}

}  // namespace 梦境副本界面
