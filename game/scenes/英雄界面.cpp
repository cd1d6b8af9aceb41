#include "game/scenes/英雄界面.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/heroes/chushouyongbing.h"
#include "game/heroes/yongbing.h"
#include "game/idle/juese0.h"
#include "game/scenes/控件.h"
#include "game/state/全局数据.h"

// Layout in reference units, offsets from the page content's centre (y up, 1080 × 2160):
//   y  1000       page title (made by the page itself)
//   y   860       the beast-meat stock
//   y   640..-140 the recruitment card: what recruiting does, the recruitment level between its two
//                 arrows, the price, the recruit button
//   y  -330       how many heroes the roster holds at most and where heroes are sold
// The confirmation dialog covers the card while open. The sell dialog lies over every page (the hero
// cards that open it are on the character page), 400 units above the canvas centre, so that it covers
// the boss but neither the hero list nor the prompt line.
namespace 英雄界面 {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

/// Height of the sell dialog over the canvas centre: above the prompt line and the hero list, over the boss.
constexpr float 出售对话框Y = 400;

using 控件::按钮;
using 控件::标签;
using 控件::矩形;
using 控件::色块;
using 控件::数值行;
namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

constexpr 控件::文字 注字{.字号 = 字号::注, .颜色 = 色::暖白};
constexpr 控件::文字 小字{.字号 = 字号::小, .颜色 = 色::暖白};
constexpr 控件::文字 正文{.颜色 = 色::暖白};
constexpr 控件::文字 中字{.字号 = 字号::中, .颜色 = 色::暖白};
constexpr 控件::文字 题字{.字号 = 字号::标题, .颜色 = 色::暖白};
constexpr 控件::文字 小数{.字号 = 字号::小, .颜色 = 色::金色};
constexpr 控件::文字 中数{.字号 = 字号::中, .颜色 = 色::金色};
constexpr 控件::文字 大数{.字号 = 字号::大, .颜色 = 色::金色};
constexpr 控件::按钮样式 箭头{.底色 = 色::招募箭头, .字号 = 字号::特大};

/// The recruitment card and its confirmation dialog. The page's own confirm button pays in beast meat.
yongbing& 建招募页(GameObject& 页面内容) {
    auto& 招募 = 页面内容.AddComponent<yongbing>();

    控件::接(招募, &yongbing::兽肉, &数值行(页面内容, "兽肉", {10, 860, 0}, {300, 80}, "拥有兽肉:", 中字, 中数));

    auto& 卡 = 色块(页面内容, "招募卡", {0, 250, 0}, {960, 780}, 色::招募卡).gameObject();
    标签(卡, "标题", {0, 310, 0}, {800, 90}, "招募英雄", {.字号 = 字号::特大, .颜色 = 色::暖白});
    标签(卡, "说明", {0, 180, 0}, {860, 140},
         "招募等级越高，招募所需的兽肉越多，\n英雄的成长值也越高。招募等级最高为通关的最大关卡数。", 小字);
    // The level arrows stand on either side of the level line; their rows are part of the card.
    控件::标签们(卡, 招募, {{"招募等级文本", {0, 30, 0}, {560, 90}, 中字, &yongbing::招募等级文本}});
    控件::按钮们(卡, 招募, {
        {"减少招募等级", {-380, 30, 0}, {130, 110}, "<", 箭头, &yongbing::减少招募等级},
        {"增加招募等级", {380, 30, 0}, {130, 110}, ">", 箭头, &yongbing::增加招募等级},
    });
    控件::如实(*卡.find("减少招募等级")->GetComponent<engine::Button>(), [] { return 全局数据::数据.招募等级 > 1; });
    控件::如实(*卡.find("增加招募等级")->GetComponent<engine::Button>(),
               [] { return 全局数据::数据.招募等级 < 全局数据::数据.通关最大关卡数; });
    标签(卡, "价格标题", {-160, -110, 0}, {300, 80}, "消耗兽肉:", {.字号 = 字号::中, .颜色 = 色::暖白, .对齐 = 控件::右});
    控件::标签们(卡, 招募, {
        {"兽肉1", {160, -110, 0}, {300, 80}, {.字号 = 字号::中, .颜色 = 色::金色, .对齐 = 控件::左}, &yongbing::兽肉1},
        // Price labels of the page that no recruitment writes: kept empty so that nothing shows.
        {"兽肉2", {0, -180, 0}, {10, 10}, 注字, &yongbing::兽肉2},
        {"兽肉3", {0, -180, 0}, {10, 10}, 注字, &yongbing::兽肉3},
        {"兽肉4", {0, -180, 0}, {10, 10}, 注字, &yongbing::兽肉4},
        {"兽肉5", {0, -180, 0}, {10, 10}, 注字, &yongbing::兽肉5},
        {"兽肉6", {0, -180, 0}, {10, 10}, 注字, &yongbing::兽肉6},
    });
    auto& 招募按钮 = 按钮(卡, "招募按钮", {0, -280, 0}, {360, 120}, "招募", {.底色 = 色::招募按钮, .字号 = 字号::标题});
    招募按钮.onClick.AddListener([&招募] { 招募.英雄(1); });
    // Dimmed while a recruit would be refused; a tap then says why (the confirm refuses, and buys nothing).
    控件::如实(招募按钮, &yongbing::能招募, false);
    招募按钮.onRefused.AddListener([&招募] { 招募.确定购买("兽肉"); });

    标签(页面内容, "上限说明", {0, -330, 0}, {960, 120},
         "最多拥有" + std::to_string(yongbing::英雄上限) + "名英雄（主角在内）。\n在角色界面的英雄卡片上可以出售英雄。", 小字);

    auto& 对话框 = 色块(页面内容, "购买提示", {0, 250, 0}, {820, 560}, 色::英雄对话框).gameObject();
    控件::浮层(对话框);
    控件::接(招募, &yongbing::购买提示, &对话框);
    标签(对话框, "标题", {0, 200, 0}, {700, 90}, "确认招募", 题字);
    标签(对话框, "说明", {0, 90, 0}, {740, 80}, "招募一名英雄需要消耗兽肉:", 正文);
    控件::标签们(对话框, 招募, {{"需要的兽肉", {0, 0, 0}, {600, 80}, 大数, &yongbing::需要的兽肉}});
    auto& 确定 = 按钮(对话框, "确定购买", {-180, -170, 0}, {300, 110}, "确定", {.底色 = 色::招募按钮});
    确定.onClick.AddListener([&招募] { 招募.确定购买("兽肉"); });
    控件::如实(确定, &yongbing::能招募);
    按钮(对话框, "取消购买", {180, -170, 0}, {300, 110}, "取消", {.底色 = 色::关闭}).onClick.AddListener([&招募] {
        招募.取消购买();
    });
    对话框.SetActive(false);

    // Who joined: over the page until closed.
    auto& 结果 = 色块(页面内容, "招募结果", {0, 250, 0}, {820, 640}, 色::英雄对话框).gameObject();
    控件::浮层(结果);
    标签(结果, "标题", {0, 250, 0}, {700, 90}, "招募成功", 题字);
    控件::接(招募, &yongbing::招募结果, &结果);
    控件::接(招募, &yongbing::招募结果文本, &标签(结果, "说明", {0, 10, 0}, {760, 360}, {}, {.字号 = 字号::小, .颜色 = 色::暖白}));
    按钮(结果, "关闭", {0, -240, 0}, {300, 100}, "好的", {.底色 = 色::招募按钮}).onClick.AddListener([&结果] {
        结果.SetActive(false);
    });
    结果.SetActive(false);
    return 招募;
}

/// The canvas group of the hero overview, which the sell dialog holds back while open (made if missing).
engine::CanvasGroup* 总览组(GameObject* 列表) {
    if (!列表) return nullptr;
    if (auto* 组 = 列表->GetComponent<engine::CanvasGroup>()) return 组;
    return &列表->AddComponent<engine::CanvasGroup>();
}

/// The sell dialog, closed at first; its holder "出售英雄" carries the component and stays active.
chushouyongbing& 建出售对话框(GameObject& canvas, GameObject* 英雄总览) {
    // The holder stays inactive while it is built: the component binds the dialog's buttons on waking,
    // which in a running scene happens as soon as it is added to an active object.
    auto& 持有 = 矩形(canvas, "出售英雄", {0, 出售对话框Y, 0}, {});
    持有.SetActive(false);
    auto& 出售 = 持有.AddComponent<chushouyongbing>();
    if (auto* 组 = 总览组(英雄总览)) 控件::接(出售, &chushouyongbing::角色总览, 组);

    auto& 对话框 = 色块(持有, "出售界面", {}, {860, 760}, 色::英雄对话框).gameObject();
    控件::浮层(对话框);
    控件::接(出售, &chushouyongbing::出售界面, &对话框);
    标签(对话框, "标题", {0, 300, 0}, {760, 90}, "出售英雄", 题字);
    控件::接(出售, &chushouyongbing::英雄名称,
             &标签(对话框, "英雄名称", {0, 210, 0}, {780, 80}, {}, {.字号 = 字号::大, .颜色 = 色::标题金}));
    标签(对话框, "说明", {0, 145, 0}, {780, 60}, "出售后英雄将离开队伍，无法找回。", 小字);
    控件::接(出售, &chushouyongbing::技能秘典数量显示,
             &标签(对话框, "技能秘典数量显示", {-170, 80, 0}, {320, 90}, "获得兽肉",
                   {.字号 = 字号::中, .颜色 = 色::暖白, .对齐 = 控件::右}));
    标签(对话框, "库存标题", {0, -30, 0}, {760, 60}, "当前拥有", 注字);
    for (auto [名, x] : {std::pair{"兽肉", -260.0f}, std::pair{"潜力丹", 0.0f}, std::pair{"疾风丹", 260.0f}})
        标签(对话框, std::string(名) + "标题", {x, -100, 0}, {240, 60}, 名, 注字);
    控件::标签们(对话框, 出售, {
        {"技能秘典", {140, 80, 0}, {260, 90}, {.字号 = 字号::标题, .颜色 = 色::金色, .对齐 = 控件::左}, &chushouyongbing::技能秘典},
        {"兽肉", {-260, -160, 0}, {240, 60}, 小数, &chushouyongbing::兽肉},
        {"潜力丹", {0, -160, 0}, {240, 60}, 小数, &chushouyongbing::潜力丹},
        {"疾风丹", {260, -160, 0}, {240, 60}, 小数, &chushouyongbing::疾风丹},
    });
    控件::接(出售, &chushouyongbing::确定出售, &按钮(对话框, "确定出售", {-180, -290, 0}, {300, 110}, "确定出售", {.底色 = 色::出售}));
    控件::接(出售, &chushouyongbing::取消出售, &按钮(对话框, "取消出售", {180, -290, 0}, {300, 110}, "取消", {.底色 = 色::关闭}));
    对话框.SetActive(false);
    持有.SetActive(true);
    return 出售;
}

}  // namespace

组件 构建(GameObject& 页面内容, GameObject& canvas, GameObject* 英雄总览, std::span<juese0* const> 卡片) {
    组件 结果;
    结果.招募 = &建招募页(页面内容);
    结果.出售 = &建出售对话框(canvas, 英雄总览);
    for (juese0* 卡 : 卡片) 控件::接(*卡, &juese0::出售英雄, [出售 = 结果.出售](int 下标) { 出售->出售(下标); });
    return 结果;
}

}  // namespace 英雄界面
