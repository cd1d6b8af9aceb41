#include "game/scenes/英雄界面.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/heroes/chushouyongbing.h"
#include "game/heroes/yongbing.h"
#include "game/scenes/控件.h"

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

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

/// Height of the sell dialog over the canvas centre: above the prompt line and the hero list, over the boss.
constexpr float 出售对话框Y = 400;

const Color 卡片色{0.16f, 0.09f, 0.08f, 0.95f};
const Color 对话框色{0.10f, 0.07f, 0.07f, 0.98f};
const Color 按钮色{0.55f, 0.30f, 0.12f, 1};
const Color 箭头色{0.32f, 0.22f, 0.18f, 1};
const Color 取消色{0.30f, 0.30f, 0.36f, 1};
const Color 出售色{0.55f, 0.18f, 0.18f, 1};
const Color 文字色{0.96f, 0.92f, 0.84f, 1};
const Color 数量色{1.0f, 0.82f, 0.35f, 1};

using 控件::矩形;
using 控件::色块;

engine::Text& 标签(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, int fontSize,
                   const std::string& text = {}, Color color = 文字色,
                   engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto& t = 矩形(parent, name, at, size).AddComponent<engine::Text>();
    t.setFontSize(fontSize);
    t.setAlignment(anchor);
    t.setColor(color);
    t.setText(text);
    t.raycastTarget = false;
    return t;
}

engine::Button& 按钮(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     Color color, int fontSize = 44) {
    auto& image = 色块(parent, name, at, size, color);
    标签(image.gameObject(), "文字", {}, size, fontSize, caption);
    return image.gameObject().AddComponent<engine::Button>();
}

/// The recruitment card and its confirmation dialog. The page's own confirm button pays in beast meat.
yongbing& 建招募页(GameObject& 页面内容) {
    auto& 招募 = 页面内容.AddComponent<yongbing>();

    标签(页面内容, "兽肉标题", {-150, 860, 0}, {300, 80}, 44, "拥有兽肉:", 文字色, engine::TextAnchor::MiddleRight);
    招募.兽肉 = &标签(页面内容, "兽肉", {160, 860, 0}, {300, 80}, 44, {}, 数量色, engine::TextAnchor::MiddleLeft);

    auto& 卡 = 色块(页面内容, "招募卡", {0, 250, 0}, {960, 780}, 卡片色).gameObject();
    标签(卡, "标题", {0, 310, 0}, {800, 90}, 56, "招募英雄");
    标签(卡, "说明", {0, 180, 0}, {860, 140}, 34,
         "招募等级越高，招募所需的兽肉越多，\n英雄的成长值也越高。招募等级最高为通关的最大关卡数。");
    // The level arrows stand on either side of the level line; their rows are part of the card.
    招募.招募等级文本 = &标签(卡, "招募等级文本", {0, 30, 0}, {560, 90}, 44);
    按钮(卡, "减少招募等级", {-380, 30, 0}, {130, 110}, "<", 箭头色, 56).onClick.AddListener([&招募] {
        招募.减少招募等级();
    });
    按钮(卡, "增加招募等级", {380, 30, 0}, {130, 110}, ">", 箭头色, 56).onClick.AddListener([&招募] {
        招募.增加招募等级();
    });
    标签(卡, "价格标题", {-160, -110, 0}, {300, 80}, 42, "消耗兽肉:", 文字色, engine::TextAnchor::MiddleRight);
    招募.兽肉1 = &标签(卡, "兽肉1", {160, -110, 0}, {300, 80}, 42, {}, 数量色, engine::TextAnchor::MiddleLeft);
    // Price labels of the page that no recruitment writes: kept empty so that nothing shows.
    const std::array<engine::Text* yongbing::*, 5> 其余 = {&yongbing::兽肉2, &yongbing::兽肉3, &yongbing::兽肉4,
                                                         &yongbing::兽肉5, &yongbing::兽肉6};
    for (std::size_t i = 0; i < 其余.size(); ++i) {
        招募.*其余[i] = &标签(卡, "兽肉" + std::to_string(i + 2), {0, -180, 0}, {10, 10}, 30);
    }
    按钮(卡, "招募按钮", {0, -280, 0}, {360, 120}, "招募", 按钮色, 52).onClick.AddListener([&招募] {
        招募.英雄(1);
    });

    标签(页面内容, "上限说明", {0, -330, 0}, {960, 120}, 34,
         "最多拥有" + std::to_string(yongbing::英雄上限) + "名英雄（主角在内）。\n在角色界面的英雄卡片上可以出售英雄。");

    auto& 对话框 = 色块(页面内容, "购买提示", {0, 250, 0}, {820, 560}, 对话框色).gameObject();
    招募.购买提示 = &对话框;
    标签(对话框, "标题", {0, 200, 0}, {700, 90}, 52, "确认招募");
    标签(对话框, "说明", {0, 90, 0}, {740, 80}, 38, "招募一名英雄需要消耗兽肉:");
    招募.需要的兽肉 = &标签(对话框, "需要的兽肉", {0, 0, 0}, {600, 80}, 48, {}, 数量色);
    按钮(对话框, "确定购买", {-180, -170, 0}, {300, 110}, "确定", 按钮色).onClick.AddListener([&招募] {
        招募.确定购买("兽肉");
    });
    按钮(对话框, "取消购买", {180, -170, 0}, {300, 110}, "取消", 取消色).onClick.AddListener([&招募] {
        招募.取消购买();
    });
    对话框.SetActive(false);
    return 招募;
}

/// The hero overview: the card list of the character page, with a canvas group so that the sell dialog
/// can hold its input back.
engine::CanvasGroup* 角色总览(GameObject& canvas) {
    GameObject* 列表 = canvas.find("角色界面/角色界面1/英雄列表");
    if (!列表) return nullptr;
    if (auto* 组 = 列表->GetComponent<engine::CanvasGroup>()) return 组;
    return &列表->AddComponent<engine::CanvasGroup>();
}

/// The sell dialog, closed at first; its holder "出售英雄" carries the component and stays active.
chushouyongbing& 建出售对话框(GameObject& canvas) {
    // The holder stays inactive while it is built: the component binds the dialog's buttons on waking,
    // which in a running scene happens as soon as it is added to an active object.
    auto& 持有 = 矩形(canvas, "出售英雄", {0, 出售对话框Y, 0}, {});
    持有.SetActive(false);
    auto& 出售 = 持有.AddComponent<chushouyongbing>();
    出售.角色总览 = 角色总览(canvas);

    auto& 对话框 = 色块(持有, "出售界面", {}, {860, 760}, 对话框色).gameObject();
    出售.出售界面 = &对话框;
    标签(对话框, "标题", {0, 300, 0}, {760, 90}, 54, "出售英雄");
    标签(对话框, "说明", {0, 200, 0}, {780, 80}, 36, "出售后英雄将离开队伍，无法找回。");
    出售.技能秘典数量显示 =
        &标签(对话框, "技能秘典数量显示", {-170, 80, 0}, {320, 90}, 44, "获得兽肉", 文字色, engine::TextAnchor::MiddleRight);
    出售.技能秘典 = &标签(对话框, "技能秘典", {140, 80, 0}, {260, 90}, 52, {}, 数量色, engine::TextAnchor::MiddleLeft);

    标签(对话框, "库存标题", {0, -30, 0}, {760, 60}, 32, "当前拥有");
    struct 库存 {
        const char* 名;
        const char* 题;
        engine::Text* chushouyongbing::*字段;
        float x;
    };
    const std::array<库存, 3> 库存们 = {{
        {"兽肉", "兽肉", &chushouyongbing::兽肉, -260},
        {"潜力丹", "潜力丹", &chushouyongbing::潜力丹, 0},
        {"疾风丹", "疾风丹", &chushouyongbing::疾风丹, 260},
    }};
    for (const 库存& k : 库存们) {
        标签(对话框, std::string(k.名) + "标题", {k.x, -100, 0}, {240, 60}, 32, k.题);
        出售.*k.字段 = &标签(对话框, k.名, {k.x, -160, 0}, {240, 60}, 36, {}, 数量色);
    }
    出售.确定出售 = &按钮(对话框, "确定出售", {-180, -290, 0}, {300, 110}, "确定出售", 出售色);
    出售.取消出售 = &按钮(对话框, "取消出售", {180, -290, 0}, {300, 110}, "取消", 取消色);
    对话框.SetActive(false);
    持有.SetActive(true);
    return 出售;
}

}  // namespace

组件 构建(GameObject& 页面内容, GameObject& canvas) {
    组件 结果;
    结果.招募 = &建招募页(页面内容);
    结果.出售 = &建出售对话框(canvas);
    return 结果;
}

}  // namespace 英雄界面
