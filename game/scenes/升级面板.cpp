#include "game/scenes/升级面板.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/heroes/shengji.h"
#include "game/scenes/控件.h"

// Layout in reference units, offsets from the panel's centre (1060 × 2100, y up):
//   y  985         title "英雄升级" and the close button (top left; the settings button is top right)
//   y  930..-1030  scroll view; its content, from the top down:
//                    hero name, level / growth, attack / interval, attack level / speed level
//                    attack upgrade: tier switch with the currency icon, gain and price, the two buttons
//                    speed upgrade: gain and experience, the two buttons
//                    growth training: beast-meat price, the two buttons, the player's stocks
//                    the three skill slots (a tap on slot two or three draws a skill)
//   the skill change dialog covers the whole panel while it is open.
namespace 升级面板 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float 面板宽 = 1060;
constexpr float 面板高 = 2100;
constexpr float 视图顶 = 930;
constexpr float 视图底 = -1030;
constexpr float 内容宽 = 1000;
constexpr float 内容高 = 2420;

const Color 标题色{1, 0.86f, 0.45f, 1};
const Color 按钮色{0.22f, 0.34f, 0.52f, 1};
const Color 次按钮色{0.30f, 0.26f, 0.46f, 1};
const Color 栏色{0.14f, 0.14f, 0.20f, 1};

using 控件::矩形;
using 控件::色块;

engine::Text& 标签(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, int fontSize,
                   engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft, const std::string& text = {}) {
    auto& t = 矩形(parent, name, at, size).AddComponent<engine::Text>();
    t.setFontSize(fontSize);
    t.setAlignment(anchor);
    t.setText(text);
    t.raycastTarget = false;
    return t;
}

engine::Button& 按钮(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& caption,
                     Color color = 按钮色) {
    auto& image = 色块(parent, name, at, size, color);
    标签(image.gameObject(), "文字", {}, size, 36, engine::TextAnchor::MiddleCenter, caption);
    return image.gameObject().AddComponent<engine::Button>();
}

/// y of a row `距顶` units below the content's top.
float 行(float 距顶) { return 内容高 / 2 - 距顶; }

void 小标题(GameObject& 内容, const std::string& name, float 距顶, const std::string& text) {
    标签(内容, name, {0, 行(距顶), 0}, {内容宽 - 40, 60}, 40, engine::TextAnchor::MiddleLeft, text).setColor(标题色);
}

/// A skill slot: a tappable bar with the skill's name, its description and a caption on the right.
engine::Button& 技能栏(GameObject& 内容, const std::string& name, float 距顶, const std::string& 说明,
                       engine::Text*& 名称, engine::Text*& 描述) {
    auto& 栏 = 色块(内容, name, {0, 行(距顶), 0}, {内容宽 - 40, 250}, 栏色);
    GameObject& o = 栏.gameObject();
    名称 = &标签(o, "名称", {-110, 85, 0}, {700, 60}, 38);
    名称->setColor({0.55f, 0.85f, 1, 1});
    描述 = &标签(o, "描述", {-110, -30, 0}, {700, 160}, 30, engine::TextAnchor::UpperLeft);
    auto& 标 = 色块(o, "更换", {370, 0, 0}, {170, 90}, 次按钮色);
    标.raycastTarget = false;
    标签(标.gameObject(), "文字", {}, {170, 90}, 34, engine::TextAnchor::MiddleCenter, 说明);
    return o.AddComponent<engine::Button>();
}

/// The skill change dialog: a dim backdrop over the whole panel (so nothing below takes a tap) with the
/// box holding the question, the diamond price and the two buttons.
GameObject& 更换对话框(GameObject& 父面板, shengji& s, 面板& 结果) {
    auto [底指针, 框指针] = 控件::对话框框(父面板, "更换技能", {0, 100, 0}, {820, 520});
    GameObject& 底 = *底指针;
    GameObject& 框 = *框指针;
    标签(框, "标题", {0, 190, 0}, {760, 70}, 44, engine::TextAnchor::MiddleCenter, "更换技能").setColor(标题色);
    标签(框, "说明", {0, 80, 0}, {760, 110}, 34, engine::TextAnchor::MiddleCenter, "花费钻石随机抽取一个技能，\n替换这一栏现有的技能。");
    标签(框, "钻石", {-60, -30, 0}, {200, 60}, 36, engine::TextAnchor::MiddleRight, "钻石");
    s.更换消耗的钻石 = &标签(框, "更换消耗的钻石", {170, -30, 0}, {200, 60}, 36);
    s.更换消耗的钻石->setColor({1, 0.45f, 0.45f, 1});
    s.确定更换技能 = &按钮(框, "确定", {-190, -180, 0}, {300, 100}, "确定", {0.25f, 0.50f, 0.30f, 1});
    s.取消更换技能 = &按钮(框, "取消", {190, -180, 0}, {300, 100}, "取消", {0.35f, 0.30f, 0.32f, 1});
    结果.确定更换 = s.确定更换技能;
    s.连接对话框按钮();
    底.SetActive(false);
    return 底;
}

}  // namespace

面板 构建(GameObject& 父, engine::RectTransform& canvas) {
    面板 结果;
    auto& 对象 = 色块(父, "升级", {}, {面板宽, 面板高}, {0.08f, 0.08f, 0.12f, 0.98f}).gameObject();
    auto p = 对象.transform().position();
    p.x = canvas.position().x - 5000;
    对象.transform().setPosition(p);
    auto& s = 对象.AddComponent<shengji>();
    s.升级 = &对象;
    s.canvas = &canvas;
    结果.对象 = &对象;
    结果.组件 = &s;

    标签(对象, "标题", {0, 985, 0}, {600, 90}, 52, engine::TextAnchor::MiddleCenter, "英雄升级");
    按钮(对象, "关闭", {-420, 985, 0}, {180, 90}, "关闭", {0.45f, 0.20f, 0.20f, 1}).onClick.AddListener([&s] {
        s.dianji();
    });

    // The scroll view: upgrades at the top, skills below (the tutorial asks the player to scroll down).
    const float 视图高 = 视图顶 - 视图底;
    auto 视图 = 控件::竖滚动(对象, "滚动视图", {0, (视图顶 + 视图底) / 2, 0},
                             {内容宽 + 主题::间距::滚动条宽 + 主题::间距::大, 视图高}, 内容高);
    GameObject& 内容 = *视图.内容;
    auto& 滚动 = *视图.滚动;
    auto& 滚动条 = *视图.滚动条;
    结果.滚动 = &滚动;
    结果.滑动条 = &滚动条;

    // The hero.
    const float 左 = -250, 右 = 250;
    s.角色名称 = &标签(内容, "角色名称", {0, 行(60), 0}, {900, 80}, 52, engine::TextAnchor::MiddleCenter);
    s.角色名称->setColor(标题色);
    s.角色等级 = &标签(内容, "角色等级", {左, 行(140), 0}, {460, 60}, 36);
    s.成长值 = &标签(内容, "成长值", {右, 行(140), 0}, {460, 60}, 36);
    s.攻击力 = &标签(内容, "攻击力", {左, 行(210), 0}, {460, 60}, 36);
    s.攻击速度 = &标签(内容, "攻击速度", {右, 行(210), 0}, {460, 60}, 36);
    s.攻击力等级 = &标签(内容, "攻击力等级", {左, 行(280), 0}, {460, 60}, 36);
    s.攻击速度等级 = &标签(内容, "攻击速度等级", {右, 行(280), 0}, {460, 60}, 36);

    // Attack upgrade: the tier switch, what the next level-up gives and costs, one or all affordable.
    小标题(内容, "攻击力升级标题", 380, "攻击力升级");
    按钮(内容, "左边", {-400, 行(470), 0}, {130, 90}, "<").onClick.AddListener([&s] { s.左边(); });
    按钮(内容, "右边", {400, 行(470), 0}, {130, 90}, ">").onClick.AddListener([&s] { s.右边(); });
    auto& 图标 = 色块(内容, "升级图标", {-230, 行(470), 0}, {80, 80}, {1, 1, 1, 1});
    图标.raycastTarget = false;
    图标.sprite = engine::Resources::Load(shengji::金币图标);
    s.升级图标 = {&图标};
    s.升级消耗文本 = &标签(内容, "升级消耗文本", {60, 行(470), 0}, {440, 70}, 38);
    s.增加的攻击力 = &标签(内容, "增加的攻击力", {左, 行(560), 0}, {460, 60}, 34);
    标签(内容, "消耗", {90, 行(560), 0}, {120, 60}, 34, engine::TextAnchor::MiddleLeft, "消耗:");
    s.升级攻击力所需金币 = &标签(内容, "升级攻击力所需金币", {330, 行(560), 0}, {360, 60}, 34);
    s.升级攻击力所需金币->setColor({1, 0.85f, 0.2f, 1});
    auto& 升攻 = 按钮(内容, "攻击力升级按钮", {-240, 行(660), 0}, {420, 100}, "升级攻击力");
    升攻.onClick.AddListener([&s] { s.攻击力升级按钮(); });
    按钮(内容, "一键升级按钮", {240, 行(660), 0}, {420, 100}, "一键升级", 次按钮色).onClick.AddListener([&s] {
        s.一键升级攻击力();
    });
    结果.攻击力升级 = &升攻;

    // Attack-speed upgrade with experience or a wind pill.
    小标题(内容, "攻击速度升级标题", 770, "攻击速度升级");
    s.增加的攻击速度 = &标签(内容, "增加的攻击速度", {左, 行(850), 0}, {460, 60}, 34);
    标签(内容, "经验", {90, 行(850), 0}, {120, 60}, 34, engine::TextAnchor::MiddleLeft, "经验:");
    s.升级攻击速度所需金币 = &标签(内容, "升级攻击速度所需金币", {330, 行(850), 0}, {360, 60}, 34);
    s.升级速度按钮 = &按钮(内容, "攻击速度升级按钮", {-240, 行(950), 0}, {420, 100}, "升级攻击速度");
    s.升级速度按钮->onClick.AddListener([&s] { s.攻击速度升级按钮(); });
    s.疾风丹按钮 = &按钮(内容, "疾风丹升级按钮", {240, 行(950), 0}, {420, 100}, "疾风丹升级", 次按钮色);
    s.疾风丹按钮->onClick.AddListener([&s] { s.疾风丹升级按钮(); });
    结果.攻击速度升级 = s.升级速度按钮;

    // Growth training for beast meat or a potential pill, and what the player holds.
    小标题(内容, "锻炼标题", 1060, "锻炼成长值");
    标签(内容, "需要的兽肉标签", {-300, 行(1140), 0}, {360, 60}, 34, engine::TextAnchor::MiddleLeft, "需要兽肉:");
    s.需要的兽肉文本 = &标签(内容, "需要的兽肉文本", {-30, 行(1140), 0}, {340, 60}, 34);
    auto& 锻炼 = 按钮(内容, "锻炼按钮", {-240, 行(1240), 0}, {420, 100}, "锻炼");
    锻炼.onClick.AddListener([&s] { s.提高成长值(); });
    按钮(内容, "潜力丹锻炼按钮", {240, 行(1240), 0}, {420, 100}, "潜力丹锻炼", 次按钮色).onClick.AddListener([&s] {
        s.潜力丹提高成长值();
    });
    结果.锻炼 = &锻炼;
    s.库存文本 = &标签(内容, "库存文本", {0, 行(1360), 0}, {内容宽 - 40, 110}, 32);
    s.库存文本->setColor({0.80f, 0.80f, 0.85f, 1});

    // The skills: slot one is the talent, slots two and three draw for diamonds.
    小标题(内容, "技能标题", 1480, "技能");
    技能栏(内容, "技能一栏", 1640, "天赋", s.技能一名称, s.技能一描述).onClick.AddListener([&s] { s.更换技能一(); });
    auto& 二 = 技能栏(内容, "技能二栏", 1910, "更换", s.技能二名称, s.技能二描述);
    二.onClick.AddListener([&s] { s.更换技能二(); });
    技能栏(内容, "技能三栏", 2180, "更换", s.技能三名称, s.技能三描述).onClick.AddListener([&s] { s.更换技能三(); });
    结果.更换技能二 = &二;

    s.更换技能 = &更换对话框(对象, s, 结果);

    对象.SetActive(false);
    return 结果;
}

}  // namespace 升级面板
