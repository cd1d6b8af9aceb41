#include "game/scenes/副本事件界面.h"

#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dungeon/ShanDian.h"
#include "game/dungeon/SuiJi.h"
#include "game/dungeon/XiuXI.h"
#include "game/scenes/控件.h"

// Layout in reference units, offsets from the page's centre (1080 × 2340, y up); the page's title sits
// at y 700 and its leave button at y −700, so the contents keep between 620 and −600.
namespace 副本事件界面 {

namespace {

using engine::GameObject;
namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

/// A result line the page writes its messages into.
constexpr 控件::文字 结果样式{.字号 = 字号::中, .颜色 = 色::金色};

}  // namespace

void 休息内容(GameObject& page, XiuXI& 休息) {
    控件::标签(page, "说明", {0, 560, 0}, {960, 60}, "恢复生命值不限次数，三项强化只能选一项", {.字号 = 字号::小, .颜色 = 色::次要文字});
    struct 行 {
        const char* 名;
        const char* 文字;
        engine::Color 底色;
        控件::字段<XiuXI, engine::Button*> 按钮;
        void (XiuXI::*处理)();
    };
    const std::array<行, 4> 行们{{
        {"恢复生命值按钮", "恢复生命值 (当前生命值的1.5倍, 不超过上限)", 色::确定, &XiuXI::恢复生命值按钮, &XiuXI::回复生命值},
        {"增加攻击力按钮", "攻击力 +10%", 色::按钮, &XiuXI::增加攻击力按钮, &XiuXI::增加攻击力百分比},
        {"增加生命值按钮", "生命值 +20%", 色::按钮, &XiuXI::增加生命值按钮, &XiuXI::增加生命值百分比},
        {"增加防御力按钮", "防御力 +10%", 色::按钮, &XiuXI::增加防御力按钮, &XiuXI::增加防御力百分比},
    }};
    float y = 400;
    for (const 行& r : 行们) {
        auto& b = 控件::按钮(page, r.名, {0, y, 0}, {860, 150}, r.文字, {.底色 = r.底色});
        b.onClick.AddListener([&休息, f = r.处理] { (休息.*f)(); });
        r.按钮.放(休息, &b);
        y -= 200;
    }
    // The map unlocks the boosts when it opens the page.
    休息.按钮禁用(false);
    控件::标签们(page, 休息, {{"触发事件", {0, -470, 0}, {960, 120}, 结果样式, &XiuXI::触发事件}});
}

void 随机内容(GameObject& page, SuiJi& 随机) {
    控件::标签(page, "说明", {0, 560, 0}, {960, 60}, "二选一，选定后不能更改", {.字号 = 字号::小, .颜色 = 色::次要文字});
    // Each option's label is its child "Text", which the event writes.
    struct 选项行 {
        const char* 名;
        控件::字段<SuiJi, engine::Button*> 字段;
    };
    const std::array<选项行, 2> 选项{{{"随机事件一按钮", &SuiJi::随机事件一按钮}, {"随机事件二按钮", &SuiJi::随机事件二按钮}}};
    float y = 330;
    int 序号 = 1;
    for (const auto& [名, 字段] : 选项) {
        auto& b = 控件::按钮(page, 名, {0, y, 0}, {900, 240}, "", {.底色 = 序号 == 1 ? 色::次按钮 : 色::按钮});
        控件::标签(b.gameObject(), "Text", {}, {840, 200}, {}, {.字号 = 字号::中});
        b.onClick.AddListener([&随机, 序号] { 随机.随机事件触发(序号); });
        字段.放(随机, &b);
        y -= 300;
        ++序号;
    }
    控件::标签们(page, 随机, {{"触发事件", {0, -330, 0}, {960, 300}, 结果样式, &SuiJi::触发事件}});
}

void 商店内容(GameObject& page, ShanDian& 商店) {
    控件::标签们(page, 商店, {{"魂力文本", {0, 610, 0}, {900, 60}, {.字号 = 字号::中, .颜色 = 色::金色}, &ShanDian::魂力文本}});

    // Two rows of four skill goods; a tap selects, the buy button buys.
    auto 技能卡 = [&](const std::string& 名, float x, float y, auto 选中) {
        auto& b = 控件::按钮(page, 名, {x, y, 0}, {250, 150}, "", {.底色 = 色::技能栏});
        控件::标签(b.gameObject(), "技能名字", {0, 28, 0}, {230, 56}, {}, {.字号 = 字号::小, .颜色 = 色::技能名});
        控件::标签(b.gameObject(), "技能价格", {0, -36, 0}, {230, 50}, {}, {.字号 = 字号::注, .颜色 = 色::金色});
        b.onClick.AddListener(选中);
        return &b.gameObject();
    };
    const std::array<控件::字段<ShanDian, GameObject*>, 4> 一组{&ShanDian::出售技能一, &ShanDian::出售技能二, &ShanDian::出售技能三,
                                                     &ShanDian::出售技能四};
    const std::array<控件::字段<ShanDian, GameObject*>, 4> 二组{&ShanDian::额外出售技能一, &ShanDian::额外出售技能二,
                                                     &ShanDian::额外出售技能三, &ShanDian::额外出售技能四};
    控件::标签(page, "技能标题", {0, 545, 0}, {900, 50}, "技能", {.字号 = 字号::小, .颜色 = 色::标题金});
    for (int i = 0; i < 4; ++i) {
        const float x = -390 + 260.0f * static_cast<float>(i);
        一组[static_cast<std::size_t>(i)].放(
            商店, 技能卡("出售技能" + std::to_string(i + 1), x, 440, [&商店, i] { 商店.选中技能(i); }));
        二组[static_cast<std::size_t>(i)].放(
            商店, 技能卡("额外出售技能" + std::to_string(i + 1), x, 280, [&商店, i] { 商店.额外选中技能(i); }));
    }

    // Stat goods and the two mystery packs.
    控件::标签(page, "属性标题", {0, 175, 0}, {900, 50}, "属性", {.字号 = 字号::小, .颜色 = 色::标题金});
    struct 属性 {
        const char* 名;
        const char* 文字;
        控件::字段<ShanDian, GameObject*> 字段;
    };
    const std::array<属性, 5> 属性们{{{"攻击力物体", "攻击力+10", &ShanDian::攻击力物体},
                                   {"防御物体", "防御力+5", &ShanDian::防御物体},
                                   {"生命值物体", "生命值+50", &ShanDian::生命值物体},
                                   {"增加攻击速度物体", "攻击间隔-0.1", &ShanDian::增加攻击速度物体},
                                   {"减少攻击速度物体", "攻击间隔+0.1", &ShanDian::减少攻击速度物体}}};
    for (int i = 0; i < 5; ++i) {
        const 属性& a = 属性们[static_cast<std::size_t>(i)];
        auto& b = 控件::按钮(page, a.名, {-416 + 208.0f * static_cast<float>(i), 80, 0}, {198, 130}, "",
                             {.底色 = 色::次按钮});
        控件::标签(b.gameObject(), "名称", {0, 24, 0}, {190, 50}, a.文字, {.字号 = 字号::注});
        控件::标签(b.gameObject(), "价格", {0, -30, 0}, {190, 46}, {}, {.字号 = 字号::注, .颜色 = 色::金色});
        b.onClick.AddListener([&商店, id = i + 1] { 商店.增加属性选中(id); });
        a.字段.放(商店, &b.gameObject());
    }
    struct 礼包行 {
        const char* 名;
        控件::字段<ShanDian, GameObject*> 字段;
        float x;
    };
    for (auto [名, 字段, x] : {礼包行{"神秘礼包", &ShanDian::神秘礼包, -225.0f}, 礼包行{"额外神秘礼包", &ShanDian::额外神秘礼包, 225.0f}}) {
        auto& b = 控件::按钮(page, 名, {x, -70, 0}, {420, 120}, "", {.底色 = 色::礼包按钮});
        控件::标签(b.gameObject(), "礼包名字", {0, 22, 0}, {400, 50}, {}, {.字号 = 字号::小});
        控件::标签(b.gameObject(), "礼包价格", {0, -30, 0}, {400, 44}, {}, {.字号 = 字号::注, .颜色 = 色::金色});
        b.onClick.AddListener([&商店] { 商店.增加属性选中(6); });
        字段.放(商店, &b.gameObject());
    }

    控件::标签们(page, 商店, {{"商品说明文本", {0, -300, 0}, {960, 300}, {.字号 = 字号::小, .对齐 = 控件::左},
                               &ShanDian::商品说明文本}});
    auto& 买 = 控件::按钮(page, "购买按钮", {0, -530, 0}, {400, 110}, ShanDian::购买文本, {.底色 = 色::确定});
    买.onClick.AddListener([&商店] { 商店.确定购买(); });
    控件::接(商店, &ShanDian::购买按钮, &买);
    控件::说明拒绝(买);
}

}  // namespace 副本事件界面
