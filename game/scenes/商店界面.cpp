#include "game/scenes/商店界面.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scenes/控件.h"
#include "game/shell/guanggao.h"
#include "game/shell/广告.h"

// Layout in reference units, offsets from the page content's centre (y up, 1080 × 2160):
//   y  1000        page title (made by the page itself)
//   y   900        the diamond stock
//   y   800..300   the five rewards: two rows of buttons, each with what it gives beneath
//   y   200..-860  the six diamond purchases, one row each
namespace 商店界面 {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using 控件::按钮;
using 控件::标签;
using 控件::色块;
namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

constexpr 控件::文字 说明字{.字号 = 字号::小, .颜色 = 色::次要文字};
constexpr 控件::文字 节标题{.字号 = 字号::中, .颜色 = 色::标题金};

/// A reward button: its caption is the child "Text" (the cooldown writes the seconds there), and what it
/// gives stays readable below it.
struct 奖励 {
    const char* 名;
    const char* 文字;
    const char* 说明;
    Vector3 位置;
};
constexpr std::array<奖励, 5> 奖励们{{
    {"奖励1", "支持作者", "看视频得钻石", {-340, 700, 0}},
    {"奖励2", "挂机金币", "两小时挂机金币", {0, 700, 0}},
    {"奖励3", "免费英雄", "免费招募一名英雄", {340, 700, 0}},
    {"奖励4", "免费宝箱", "免费开一个钻石宝箱", {-170, 450, 0}},
    {"奖励5", "双倍收益", "双倍时间翻倍+1小时", {170, 450, 0}},
}};

/// A diamond purchase row: what it sells, its price label (the panel's field) and today's count.
struct 商品 {
    const char* 名称;
    const char* 说明;
    控件::字段<广告, engine::Text*> 价格;
};
constexpr std::array<商品, 6> 商品们{{
    {"挂机金币", "两小时挂机金币，价格每次翻倍", &广告::离线需要的钻石文本},
    {"英雄", "高成长英雄，价格每次翻倍", &广告::英雄需要的钻石文本},
    {"钻石宝箱", "高等级宝箱，价格每次翻倍", &广告::装备需要的钻石文本},
    {"潜力丹×1", "价格每次加一钻石", &广告::潜力丹需要的钻石文本},
    {"疾风丹×2", "价格每次加一钻石", &广告::疾风丹需要的钻石文本},
    {"精魄×1", "价格每次加一钻石", &广告::精魄需要的钻石文本},
}};

void 建奖励(GameObject& 内容, 广告& 面板, guanggao& 视频) {
    标签(内容, "奖励标题", {0, 820, 0}, {960, 70}, "每日奖励（所有奖励共享60秒冷却）", 节标题);
    std::vector<GameObject*> 按钮数组;
    for (std::size_t i = 0; i < 奖励们.size(); ++i) {
        const 奖励& r = 奖励们[i];
        auto& b = 按钮(内容, r.名, r.位置, {300, 130}, r.文字, {.底色 = i == 0 ? 色::确定 : 色::按钮, .文字名 = "Text"});
        const int id = static_cast<int>(i) + 1;
        // The diamond reward promises a video; the other four are granted by the panel's confirm.
        if (id == 1)
            b.onClick.AddListener([&视频] { 视频.播放广告(1); });
        else
            b.onClick.AddListener([&面板, id] { 面板.显示按钮(id); });
        标签(内容, std::string(r.名) + "说明", {r.位置.x, r.位置.y - 95, 0}, {320, 50}, r.说明, 说明字);
        按钮数组.push_back(&b.gameObject());
    }
    控件::接(面板, &广告::按钮数组, std::move(按钮数组));
}

void 建商品(GameObject& 内容, 广告& 面板) {
    标签(内容, "商店标题", {0, 250, 0}, {960, 70}, "钻石商店（次数每日刷新）", 节标题);
    std::array<engine::Text*, 6> 今日{};
    for (std::size_t i = 0; i < 商品们.size(); ++i) {
        const 商品& g = 商品们[i];
        const int id = static_cast<int>(i) + 1;
        const float y = 130 - 165.0f * static_cast<float>(i);
        auto& 行 = 色块(内容, "购买" + std::to_string(id), {0, y, 0}, {980, 150}, 色::面板).gameObject();
        标签(行, "名称", {-250, 30, 0}, {440, 60}, g.名称, {.字号 = 字号::中, .对齐 = 控件::左});
        标签(行, "说明", {-250, -32, 0}, {440, 50}, g.说明, {.字号 = 字号::注, .颜色 = 色::次要文字, .对齐 = 控件::左});
        g.价格.放(面板, &控件::数值行(行, "价格", {150, 30, 0}, {150, 60}, "需钻石:", {.字号 = 字号::小},
                                            {.字号 = 字号::中, .颜色 = 色::警示}));
        今日[i] = &标签(行, "今日次数", {130, -32, 0}, {260, 50}, {}, {.字号 = 字号::注, .颜色 = 色::次要文字});
        auto& 购买 = 按钮(行, "购买按钮", {380, 0, 0}, {180, 110}, "购买", {.底色 = 色::确定});
        购买.onClick.AddListener([&面板, id] { 面板.钻石购买(id); });
        控件::如实(购买, [id] { return 广告::能钻石购买(id); });
    }
    控件::接(面板, &广告::今日次数文本, 今日);
}

/// The reward panel's box. One confirm serves both openers: a reward chosen on the panel is granted at
/// once; otherwise the panel was opened by the video glue, whose confirm starts the video.
void 建面板(GameObject& 框, 广告& 面板, guanggao& 视频) {
    标签(框, "标题", {0, 290, 0}, {800, 90}, "奖励", {.字号 = 字号::标题, .颜色 = 色::标题金});
    控件::标签们(框, 面板, {
        {"广告描述", {0, 60, 0}, {840, 300}, {.字号 = 字号::小}, &广告::广告描述},
        {"奖励说明", {0, 60, 0}, {840, 300}, {.字号 = 字号::中}, &广告::奖励说明},
    });
    面板.广告描述->setRichText(true);
    面板.广告描述->tagGround = 色::对话框;
    按钮(框, "确定观看", {-200, -260, 0}, {320, 120}, "确定", {.底色 = 色::确定}).onClick.AddListener([&面板, &视频] {
        if (面板.广告ID > 0)
            面板.确定观看();
        else
            视频.确定观看();
    });
    按钮(框, "关闭按钮", {200, -260, 0}, {320, 120}, "取消", {.底色 = 色::关闭}).onClick.AddListener([&面板] {
        面板.关闭按钮();
    });
}

}  // namespace

组件 构建(GameObject& 内容, GameObject& canvas, GameObject* 英雄页, GameObject* 装备页, GameObject* 角色页) {
    auto& 视频 = canvas.AddComponent<guanggao>();
    // The panel is a dialog over the whole canvas, parked 7000 units to the right until it is opened.
    auto 对话 = 控件::对话框框(canvas, "广告确定界面", {0, 100, 0}, {900, 760});
    auto& 面板 = 对话.底->AddComponent<广告>();
    控件::接(面板, &广告::canvas, &canvas.transform());
    控件::接(面板, &广告::视频广告, &视频);
    控件::接(面板, &广告::英雄界面, 英雄页);
    控件::接(面板, &广告::装备界面, 装备页);
    控件::接(面板, &广告::角色界面, 角色页);
    控件::接(视频, &guanggao::广告确定界面, 对话.底);
    建面板(*对话.框, 面板, 视频);
    对话.底->transform().localPosition = {7000, 0, 0};

    控件::接(面板, &广告::拥有钻石文本,
             &控件::数值行(内容, "钻石", {0, 910, 0}, {300, 70}, "拥有钻石:", {.字号 = 字号::中},
                           {.字号 = 字号::中, .颜色 = 色::警示}));
    建奖励(内容, 面板, 视频);
    建商品(内容, 面板);
    return {&面板, &视频};
}

}  // namespace 商店界面
