#include "game/scenes/装备界面.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/equipment/zhuangbei.h"
#include "game/equipment/zhuangbeiduibi.h"
#include "game/equipment/zhuangbeishuxingxianshi.h"
#include "game/equipment/zhuangbeixianshi.h"
#include "game/scenes/装备宝箱.h"
#include "game/equipment/空种类提示.h"
#include "game/scenes/控件.h"

// Layout in reference units, offsets from the page content's centre (1080 × 2160, y up):
//   y  1000        page title (made with the page)
//   y   900        soul crystals (left) and bag fill (right)
//   y   790        the two tabs 宝箱 / 装备
//   y   680..-1020 the chest panel or the item list (kind toggles on top, then the scroll list)
// The cards are as large as the page: a dim backdrop over everything and a panel in the middle. They are
// parked 4000 (new item) and 5000 (detail) units to the left of the page centre, where they go back
// when hidden.
namespace 装备界面 {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float 页宽 = 1080;
constexpr float 页高 = 2160;
constexpr float 主区Y = -170;
constexpr float 主区高 = 1700;
constexpr float 主区宽 = 1040;
constexpr float 卡片宽 = 1000;
constexpr float 卡片高 = 170;
constexpr float 卡片间距 = 12;

namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

using 控件::标签;
using 控件::矩形;
using 控件::色块;

constexpr 控件::文字 左文{.对齐 = 控件::左};
constexpr 控件::文字 中文{.字号 = 字号::中, .对齐 = 控件::左};
constexpr 控件::开关样式 开关样式{.底色 = 色::装备开关, .选中色 = 色::装备开关选中};

/// A picture in a frame: the frame (drawn in the quality colour), a dark inset so the colour reads as a
/// border, and the picture on top. Returns the frame; the picture is its child "图片" via `图片`.
engine::Image& 相框(GameObject& parent, const std::string& name, Vector3 at, float 边长, engine::Image*& 图片) {
    auto& frame = 色块(parent, name, at, {边长, 边长}, 色::白);
    frame.raycastTarget = false;
    auto& inset = 色块(frame.gameObject(), "底", {}, {边长 - 12, 边长 - 12}, 色::相框底);  // a thin frame, whole even at 360 wide
    inset.raycastTarget = false;
    图片 = &色块(frame.gameObject(), "图片", {}, {边长 - 24, 边长 - 24}, 色::白);
    图片->raycastTarget = false;
    return frame;
}

/// Slot card k: frame and picture, name and level, the equip button. A tap on the card views the item.
zhuangbei& 卡片(GameObject& 内容, int k, float y) {
    GameObject& o = 色块(内容, std::to_string(k), {0, y, 0}, {卡片宽, 卡片高}, 色::装备卡).gameObject();
    auto& c = o.AddComponent<zhuangbei>();
    c.蓝色 = 色::可读蓝;
    engine::Image* 图片 = nullptr;
    控件::接(c, &zhuangbei::装备图片框, &相框(o, "装备图片框", {-405, 0, 0}, 146, 图片));
    控件::接(c, &zhuangbei::装备图片, 图片);
    控件::标签们(o, c, {
        {"装备名称", {-80, 32, 0}, {420, 60}, 中文, &zhuangbei::装备名称},
        {"装备等级", {-80, -36, 0}, {420, 50}, {.字号 = 字号::小, .对齐 = 控件::左}, &zhuangbei::装备等级},
    });

    // The equip button's picture follows the item's state; the card sets it.
    auto& equip = 控件::按钮(o, "装备按钮", {350, 0, 0}, {240, 100}, "装备", {.底色 = 色::白, .文字名 = "装备文字"});
    equip.onClick.AddListener([&c, k] { c.携带装备(k); });
    控件::接(c, &zhuangbei::装备按钮, &equip.gameObject());

    // The card is the tap target for viewing; the equip button lies on top of it.
    o.AddComponent<engine::Button>().onClick.AddListener([&c, k] { c.查看装备属性(k); });
    return c;
}

/// The item list: the five kind toggles and the scroll list of the cards, under the group 装备阴影.
void 装备列表(GameObject& 内容, 部件& 结果, engine::CanvasGroup*& 阴影, engine::Scrollbar*& 滚动条) {
    auto& 面板 = 色块(内容, "装备列表", {0, 主区Y, 0}, {主区宽, 主区高}, 色::视图底).gameObject();
    阴影 = &面板.AddComponent<engine::CanvasGroup>();

    auto& 种类栏 = 矩形(面板, "种类", {0, 主区高 / 2 - 70, 0}, {主区宽, 100});
    auto& 组 = 种类栏.AddComponent<engine::ToggleGroup>();
    const char* 名称[] = {"武器", "衣服", "裤子", "鞋子", "手套"};
    for (int i = 0; i < 5; ++i)
        结果.种类[static_cast<std::size_t>(i)] =
            &控件::开关(种类栏, 名称[i], {-412.0f + 206.0f * static_cast<float>(i), 0, 0}, {194, 92}, 名称[i], &组, 开关样式);
    结果.种类[0]->SetIsOnWithoutNotify(true);

    // Under the kind bar the kind's count, then the list.
    const float 视高 = 主区高 - 210;
    const float 内容高 = 卡片数 * (卡片高 + 卡片间距) + 卡片间距;
    auto 视图 = 控件::竖滚动(面板, "列表", {0, -105, 0}, {卡片宽 + 主题::间距::滚动条宽 + 主题::间距::大, 视高}, 内容高);
    滚动条 = 视图.滚动条;
    for (int k = 0; k < 卡片数; ++k) {
        const float y = 内容高 / 2 - 卡片间距 - 卡片高 / 2 - static_cast<float>(k) * (卡片高 + 卡片间距);
        结果.卡片[static_cast<std::size_t>(k)] = &卡片(*视图.内容, k, y);
    }
    auto& 空 = 面板.AddComponent<空种类提示>();
    控件::接(空, &空种类提示::卡片, 结果.卡片[0]);
    控件::接(空, &空种类提示::文本, &标签(面板, "空种类", {0, -105, 0}, {900, 70}, {}, {.颜色 = 色::次要文字}));
    控件::接(空, &空种类提示::数量, &标签(面板, "种类数量", {0, 主区高 / 2 - 160, 0}, {主区宽 - 60, 50}, {},
                                          {.字号 = 字号::注, .颜色 = 色::次要文字, .对齐 = 控件::右}));
    控件::接(空, &空种类提示::列表, &视图.视图->AddComponent<engine::CanvasGroup>());
    视图.滚动->setVerticalNormalizedPosition(1);
}

/// The new-item card: a tap anywhere on it (backdrop or panel) hides it again.
zhuangbeixianshi& 新装备卡(GameObject& 内容, engine::RectTransform& 中心) {
    auto& 卡 = 色块(内容, "zhuangbeixianshi", {-4000, 0, 0}, {页宽, 页高}, 色::遮罩).gameObject();
    控件::浮层(卡, 主题::层::面板, false);  // the card is its own backdrop
    auto& c = 卡.AddComponent<zhuangbeixianshi>();
    c.蓝色 = 色::可读蓝;
    控件::接(c, &zhuangbeixianshi::中心位置, &中心);
    卡.AddComponent<engine::Button>().onClick.AddListener([&c] { c.点击任意出(); });

    auto& 面板 = 色块(卡, "面板", {0, 60, 0}, {840, 1040}, 色::对话框).gameObject();
    标签(面板, "标题", {0, 440, 0}, {760, 90}, "获得新装备", {.字号 = 字号::标题});
    engine::Image* 图片 = nullptr;
    相框(面板, "图标框", {0, 220, 0}, 300, 图片);
    控件::接(c, &zhuangbeixianshi::装备图标, 图片);
    控件::标签们(面板, c, {
        {"装备名称", {0, 20, 0}, {760, 80}, {.字号 = 字号::大}, &zhuangbeixianshi::装备名称},
        {"装备属性", {0, -210, 0}, {760, 340}, {.字号 = 字号::中, .对齐 = engine::TextAnchor::UpperCenter},
         &zhuangbeixianshi::装备属性},
    });
    标签(面板, "提示", {0, -460, 0}, {760, 60}, "点击任意处继续", {.字号 = 字号::注, .颜色 = 色::次要文字});
    return c;
}

/// The comparison rows: an arrow icon and a text per stat.
zhuangbeiduibi& 对比卡(GameObject& 面板) {
    auto& o = 矩形(面板, "zhuangbeiduibi", {0, -290, 0}, {860, 640});
    auto& c = o.AddComponent<zhuangbeiduibi>();
    标签(o, "标题", {0, 280, 0}, {860, 70}, "与已装备对比", {.字号 = 字号::中});
    struct 行 {
        const char* 名;
        控件::字段<zhuangbeiduibi, engine::Image*> 图像;
        控件::字段<zhuangbeiduibi, engine::Text*> 文本;
    };
    const 行 行们[] = {
        {"攻击力", &zhuangbeiduibi::攻击力图像, &zhuangbeiduibi::攻击力文本},
        {"伤害加深", &zhuangbeiduibi::伤害加深图像, &zhuangbeiduibi::伤害加深文本},
        {"攻击伤害加成", &zhuangbeiduibi::攻击伤害加成图像, &zhuangbeiduibi::攻击伤害加成文本},
        {"攻击速度", &zhuangbeiduibi::攻击速度图像, &zhuangbeiduibi::攻击速度文本},
        {"点击伤害加成", &zhuangbeiduibi::点击伤害加成图像, &zhuangbeiduibi::点击伤害加成文本},
        {"金币加成", &zhuangbeiduibi::金币加成图像, &zhuangbeiduibi::金币加成文本},
    };
    float y = 180;
    for (const 行& r : 行们) {
        // The arrow's sprite is the card's to set.
        auto& icon = 色块(o, std::string(r.名) + "图像", {-380, y, 0}, {64, 64}, 色::白);
        icon.raycastTarget = false;
        r.图像.放(c, &icon);
        r.文本.放(c, &标签(o, std::string(r.名) + "文本", {50, y, 0}, {760, 80}, {}, 中文));
        y -= 92;
    }
    return c;
}

/// The detail card with the sell and close buttons; the comparison rows sit in its lower half, so they
/// open and hide with it. The backdrop takes the taps meant for the list below and closes the card.
zhuangbeishuxingxianshi& 详情卡(GameObject& 内容, engine::RectTransform& 中心, zhuangbeiduibi*& 对比) {
    auto& 卡 = 矩形(内容, "zhuangbeishuxingxianshi", {-5000, 0, 0}, {页宽, 页高});
    控件::浮层(卡, 主题::层::面板, false);  // with its own backdrop, which closes it
    auto& c = 卡.AddComponent<zhuangbeishuxingxianshi>();
    控件::接(c, &zhuangbeishuxingxianshi::中心位置, &中心);
    色块(卡, "背景", {}, {页宽, 页高}, 色::遮罩).gameObject().AddComponent<engine::Button>().onClick.AddListener([&c] {
        c.隐藏();
    });
    GameObject* 面板 = &色块(卡, "面板", {}, {980, 1900}, 色::对话框).gameObject();
    engine::Image* 图片 = nullptr;
    控件::接(c, &zhuangbeishuxingxianshi::装备框, &相框(*面板, "装备框", {-270, 720, 0}, 320, 图片));
    控件::接(c, &zhuangbeishuxingxianshi::装备图片, 图片);
    控件::标签们(*面板, c, {
        {"装备名称", {170, 810, 0}, {500, 80}, {.字号 = 字号::大, .对齐 = 控件::左}, &zhuangbeishuxingxianshi::装备名称},
        {"装备等级", {170, 720, 0}, {500, 70}, 中文, &zhuangbeishuxingxianshi::装备等级},
        {"装备价值", {170, 640, 0}, {500, 70}, 中文, &zhuangbeishuxingxianshi::装备价值},
        {"装备属性", {0, 340, 0}, {860, 300}, {.字号 = 字号::中, .对齐 = engine::TextAnchor::UpperLeft},
         &zhuangbeishuxingxianshi::装备属性},
    });
    对比 = &对比卡(*面板);
    控件::按钮们(*面板, c, {
        {"出售", {-220, -840, 0}, {340, 120}, "出售", {.底色 = 色::出售}, &zhuangbeishuxingxianshi::出售装备},
        {"关闭", {220, -840, 0}, {340, 120}, "关闭", {.底色 = 色::关闭}, &zhuangbeishuxingxianshi::隐藏},
    });
    控件::如实(*面板->find("出售")->GetComponent<engine::Button>(), [&c] { return c.能出售(); });
    return c;
}

}  // namespace

卡片们 构建卡片(GameObject& 内容, GameObject* 弹出层) {
    卡片们 结果;
    auto& 中心 = 矩形(内容, "中心位置", {}, {});
    结果.新装备 = &新装备卡(弹出层 ? *弹出层 : 内容, 中心.transform());
    结果.详情 = &详情卡(内容, 中心.transform(), 结果.对比);
    return 结果;
}

部件 构建(GameObject& 内容, GameObject* 弹出层) {
    部件 结果;

    标签(内容, "魂晶标签", {-440, 900, 0}, {110, 70}, "魂晶", 左文);
    auto& 魂晶 = 标签(内容, "魂晶", {-230, 900, 0}, {300, 70}, {}, 左文);
    标签(内容, "背包标签", {200, 900, 0}, {110, 70}, "背包", 左文);
    auto& 背包 = 标签(内容, "背包", {370, 900, 0}, {220, 70}, {}, 左文);

    auto& 页签 = 矩形(内容, "页签", {0, 790, 0}, {主区宽, 110});
    auto& 页签组 = 页签.AddComponent<engine::ToggleGroup>();
    constexpr 控件::开关样式 页签样式{.底色 = 色::装备开关, .选中色 = 色::装备开关选中, .字号 = 字号::中};
    结果.宝箱页签 = &控件::开关(页签, "宝箱", {-262, 0, 0}, {510, 104}, "宝箱", &页签组, 页签样式);
    结果.装备页签 = &控件::开关(页签, "装备", {262, 0, 0}, {510, 104}, "装备", &页签组, 页签样式);
    结果.宝箱页签->SetIsOnWithoutNotify(true);

    装备宝箱::宝箱面板 宝箱 = 装备宝箱::构建(内容, 主区Y, 主区高);
    engine::CanvasGroup* 装备阴影 = nullptr;
    engine::Scrollbar* 滚动条 = nullptr;
    装备列表(内容, 结果, 装备阴影, 滚动条);

    for (zhuangbei* c : 结果.卡片) {
        装备宝箱::连接(宝箱, *c);
        控件::接(*c, &zhuangbei::魂晶显示文本, &魂晶);
        控件::接(*c, &zhuangbei::背包上限, &背包);
        控件::接(*c, &zhuangbei::宝箱是否选中, 结果.宝箱页签);
        控件::接(*c, &zhuangbei::武器是否选中, 结果.种类[0]);
        控件::接(*c, &zhuangbei::衣服是否选中, 结果.种类[1]);
        控件::接(*c, &zhuangbei::裤子是否选中, 结果.种类[2]);
        控件::接(*c, &zhuangbei::鞋子是否选中, 结果.种类[3]);
        控件::接(*c, &zhuangbei::手套是否选中, 结果.种类[4]);
        控件::接(*c, &zhuangbei::装备阴影, 装备阴影);
        控件::接(*c, &zhuangbei::滑动条, 滚动条);
    }
    // Changing the kind or the tab starts the list at its top again.
    zhuangbei& 首张 = *结果.卡片[0];
    for (engine::Toggle* t : 结果.种类)
        t->onValueChanged.AddListener([&首张](bool on) {
            if (on) 首张.滑动条归一();
        });
    for (engine::Toggle* t : {结果.宝箱页签, 结果.装备页签})
        t->onValueChanged.AddListener([&首张](bool on) {
            if (on) 首张.滑动条归一();
        });

    const 卡片们 卡 = 构建卡片(内容, 弹出层);
    结果.新装备 = 卡.新装备;
    结果.详情 = 卡.详情;
    结果.对比 = 卡.对比;

    // The totals follow the items whatever page is shown, so they live on the page itself, which stays
    // active while its contents are switched off.
    装备宝箱::构建装备加成(内容.parent() ? *内容.parent() : 内容);
    return 结果;
}

}  // namespace 装备界面
