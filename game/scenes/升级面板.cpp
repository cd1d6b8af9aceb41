#include "game/scenes/升级面板.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

using engine::GameObject;

constexpr float 面板宽 = 1060;
constexpr float 面板高 = 2100;
constexpr float 视图顶 = 930;
constexpr float 视图底 = -1030;
constexpr float 内容宽 = 1000;
constexpr float 内容高 = 2420;

namespace 色 = 主题::色;
namespace 字号 = 主题::字号;

constexpr 控件::文字 行字{.字号 = 字号::小, .对齐 = 控件::左};
constexpr 控件::文字 小标题字{.颜色 = 色::标题金, .对齐 = 控件::左};
constexpr 控件::按钮样式 主按钮{.字号 = 字号::小};
constexpr 控件::按钮样式 次按钮{.底色 = 色::次按钮, .字号 = 字号::小};

/// y of a row `距顶` units below the content's top.
float 行(float 距顶) { return 内容高 / 2 - 距顶; }

void 小标题(GameObject& 内容, const std::string& name, float 距顶, const std::string& text) {
    控件::标签(内容, name, {0, 行(距顶), 0}, {内容宽 - 40, 60}, text, 小标题字);
}

/// A skill slot: a tappable bar with the skill's name, its description and a caption on the right.
engine::Button& 技能栏(GameObject& 内容, const std::string& name, float 距顶, const std::string& 说明,
                       控件::字段<shengji, engine::Text*> 名称, 控件::字段<shengji, engine::Text*> 描述, shengji& s) {
    GameObject& o = 控件::色块(内容, name, {0, 行(距顶), 0}, {内容宽 - 40, 250}, 色::技能栏).gameObject();
    控件::标签们(o, s, {
        {"名称", {-110, 85, 0}, {700, 60}, {.颜色 = 色::技能名, .对齐 = 控件::左}, 名称},
        {"描述", {-110, -30, 0}, {700, 160}, {.字号 = 字号::注, .对齐 = engine::TextAnchor::UpperLeft}, 描述},
    });
    auto& 标 = 控件::色块(o, "更换", {370, 0, 0}, {170, 90}, 色::次按钮);
    标.raycastTarget = false;
    控件::标签(标.gameObject(), "文字", {}, {170, 90}, 说明, {.字号 = 字号::小});
    return o.AddComponent<engine::Button>();
}

/// The skill change dialog: a dim backdrop over the whole panel (so nothing below takes a tap) with the
/// box holding the question, the diamond price and the two buttons.
GameObject& 更换对话框(GameObject& 父面板, shengji& s, 面板& 结果) {
    auto [底, 框] = 控件::对话框框(父面板, "更换技能", {0, 100, 0}, {820, 520});  // over the panel: 层::对话框
    控件::标签(*框, "标题", {0, 190, 0}, {760, 70}, "更换技能", {.字号 = 字号::中, .颜色 = 色::标题金});
    控件::标签(*框, "说明", {0, 80, 0}, {760, 110}, "花费钻石随机抽取一个技能，\n替换这一栏现有的技能。", {.字号 = 字号::小});
    控件::标签(*框, "钻石", {-60, -30, 0}, {200, 60}, "钻石", {.字号 = 字号::小, .对齐 = 控件::右});
    控件::标签们(*框, s, {{"更换消耗的钻石", {170, -30, 0}, {200, 60}, {.字号 = 字号::小, .颜色 = 色::警示, .对齐 = 控件::左},
                           &shengji::更换消耗的钻石}});
    控件::接(s, &shengji::确定更换技能, &控件::按钮(*框, "确定", {-190, -180, 0}, {300, 100}, "确定", {.底色 = 色::确定, .字号 = 字号::小}));
    控件::接(s, &shengji::取消更换技能, &控件::按钮(*框, "取消", {190, -180, 0}, {300, 100}, "取消", {.底色 = 色::关闭, .字号 = 字号::小}));
    结果.确定更换 = s.确定更换技能;
    控件::说明拒绝(*s.确定更换技能);
    s.连接对话框按钮();
    底->SetActive(false);
    return *底;
}

}  // namespace

面板 构建(GameObject& 父, engine::RectTransform& canvas) {
    面板 结果;
    auto& 对象 = 控件::色块(父, "升级", {}, {面板宽, 面板高}, 色::面板).gameObject();
    控件::浮层(对象);
    auto p = 对象.transform().position();
    p.x = canvas.position().x - 5000;
    对象.transform().setPosition(p);
    auto& s = 对象.AddComponent<shengji>();
    控件::接(s, &shengji::升级, &对象);
    控件::接(s, &shengji::canvas, &canvas);
    结果.对象 = &对象;
    结果.组件 = &s;

    控件::标签(对象, "标题", {0, 985, 0}, {600, 90}, "英雄升级", {.字号 = 字号::标题});
    auto& 关闭 = 控件::按钮(对象, "关闭", {-420, 985, 0}, {180, 90}, "关闭", {.底色 = 色::红按钮, .字号 = 字号::小});
    关闭.onClick.AddListener([&s] { s.dianji(); });
    结果.关闭 = &关闭;

    // The scroll view: upgrades at the top, skills below (the tutorial asks the player to scroll down).
    const float 视图高 = 视图顶 - 视图底;
    auto 视图 = 控件::竖滚动(对象, "滚动视图", {0, (视图顶 + 视图底) / 2, 0},
                             {内容宽 + 主题::间距::滚动条宽 + 主题::间距::大, 视图高}, 内容高, 色::视图底);
    GameObject& 内容 = *视图.内容;
    结果.滚动 = 视图.滚动;
    结果.滑动条 = 视图.滚动条;

    // The hero.
    const float 左 = -250, 右 = 250;
    控件::标签们(内容, s, {
        {"角色名称", {0, 行(60), 0}, {900, 80}, {.字号 = 字号::标题, .颜色 = 色::标题金}, &shengji::角色名称},
        {"角色等级", {左, 行(140), 0}, {460, 60}, 行字, &shengji::角色等级},
        {"成长值", {右, 行(140), 0}, {460, 60}, 行字, &shengji::成长值},
        {"攻击力", {左, 行(210), 0}, {460, 60}, 行字, &shengji::攻击力},
        {"攻击速度", {右, 行(210), 0}, {460, 60}, 行字, &shengji::攻击速度},
        {"攻击力等级", {左, 行(280), 0}, {460, 60}, 行字, &shengji::攻击力等级},
        {"攻击速度等级", {右, 行(280), 0}, {460, 60}, 行字, &shengji::攻击速度等级},
    });

    // Attack upgrade: the tier switch, what the next level-up gives and costs, one or all affordable.
    小标题(内容, "攻击力升级标题", 380, "攻击力升级");
    控件::按钮们(内容, s, {
        {"左边", {-400, 行(470), 0}, {130, 90}, "<", 主按钮, &shengji::左边},
        {"右边", {400, 行(470), 0}, {130, 90}, ">", 主按钮, &shengji::右边},
    });
    控件::接(s, &shengji::降档按钮, 内容.find("左边")->GetComponent<engine::Button>());
    控件::接(s, &shengji::升档按钮, 内容.find("右边")->GetComponent<engine::Button>());
    控件::接(s, &shengji::升级图标,
             std::vector<engine::Image*>{&控件::图标(内容, "升级图标", {-230, 行(470), 0}, {80, 80}, shengji::金币图标)});
    控件::标签们(内容, s, {
        {"升级消耗文本", {60, 行(470), 0}, {440, 70}, {.对齐 = 控件::左}, &shengji::升级消耗文本},
        {"增加的攻击力", {左, 行(560), 0}, {460, 60}, 行字, &shengji::增加的攻击力},
    });
    控件::标签(内容, "消耗", {90, 行(560), 0}, {120, 60}, "消耗:", 行字);
    控件::标签们(内容, s, {{"升级攻击力所需金币", {330, 行(560), 0}, {360, 60}, {.字号 = 字号::小, .颜色 = 色::金色, .对齐 = 控件::左},
                            &shengji::升级攻击力所需金币}});
    auto& 升攻 = 控件::按钮(内容, "攻击力升级按钮", {-240, 行(660), 0}, {420, 100}, "升级攻击力", 主按钮);
    升攻.onClick.AddListener([&s] { s.攻击力升级按钮(); });
    控件::按钮们(内容, s, {{"一键升级按钮", {240, 行(660), 0}, {420, 100}, "一键升级", 次按钮, &shengji::一键升级攻击力}});
    控件::接(s, &shengji::升级攻击力按钮, &升攻);
    控件::接(s, &shengji::一键升级按钮, 内容.find("一键升级按钮")->GetComponent<engine::Button>());
    结果.攻击力升级 = &升攻;

    // Attack-speed upgrade with experience or a wind pill.
    小标题(内容, "攻击速度升级标题", 770, "攻击速度升级");
    控件::标签们(内容, s, {{"增加的攻击速度", {左, 行(850), 0}, {460, 60}, 行字, &shengji::增加的攻击速度}});
    控件::标签(内容, "经验", {90, 行(850), 0}, {120, 60}, "经验:", 行字);
    控件::标签们(内容, s, {{"升级攻击速度所需金币", {330, 行(850), 0}, {360, 60}, 行字, &shengji::升级攻击速度所需金币}});
    控件::接(s, &shengji::升级速度按钮, &控件::按钮(内容, "攻击速度升级按钮", {-240, 行(950), 0}, {420, 100}, "升级攻击速度", 主按钮));
    s.升级速度按钮->onClick.AddListener([&s] { s.攻击速度升级按钮(); });
    控件::接(s, &shengji::疾风丹按钮, &控件::按钮(内容, "疾风丹升级按钮", {240, 行(950), 0}, {420, 100}, "疾风丹升级", 次按钮));
    s.疾风丹按钮->onClick.AddListener([&s] { s.疾风丹升级按钮(); });
    结果.攻击速度升级 = s.升级速度按钮;

    // Growth training for beast meat or a potential pill, and what the player holds.
    小标题(内容, "锻炼标题", 1060, "锻炼成长值");
    控件::标签(内容, "需要的兽肉标签", {-300, 行(1140), 0}, {360, 60}, "需要兽肉:", 行字);
    控件::标签们(内容, s, {{"需要的兽肉文本", {-30, 行(1140), 0}, {340, 60}, 行字, &shengji::需要的兽肉文本}});
    auto& 锻炼 = 控件::按钮(内容, "锻炼按钮", {-240, 行(1240), 0}, {420, 100}, "锻炼", 主按钮);
    锻炼.onClick.AddListener([&s] { s.提高成长值(); });
    控件::按钮们(内容, s, {{"潜力丹锻炼按钮", {240, 行(1240), 0}, {420, 100}, "潜力丹锻炼", 次按钮, &shengji::潜力丹提高成长值}});
    控件::接(s, &shengji::锻炼按钮, &锻炼);
    控件::接(s, &shengji::潜力丹按钮, 内容.find("潜力丹锻炼按钮")->GetComponent<engine::Button>());
    结果.锻炼 = &锻炼;
    // A dimmed button of the panel still says why it refuses (and the tutorial's steps still count the tap).
    for (engine::Button* b : {s.降档按钮, s.升档按钮, s.升级攻击力按钮, s.一键升级按钮, s.升级速度按钮, s.疾风丹按钮, s.锻炼按钮, s.潜力丹按钮})
        控件::说明拒绝(*b);
    控件::标签们(内容, s, {{"库存文本", {0, 行(1360), 0}, {内容宽 - 40, 110}, {.字号 = 字号::注, .颜色 = 色::次要文字, .对齐 = 控件::左},
                            &shengji::库存文本}});

    // The skills: slot one is the talent, slots two and three draw for diamonds.
    小标题(内容, "技能标题", 1480, "技能");
    技能栏(内容, "技能一栏", 1640, "天赋", &shengji::技能一名称, &shengji::技能一描述, s).onClick.AddListener([&s] {
        s.更换技能一();
    });
    auto& 二 = 技能栏(内容, "技能二栏", 1910, "更换", &shengji::技能二名称, &shengji::技能二描述, s);
    二.onClick.AddListener([&s] { s.更换技能二(); });
    技能栏(内容, "技能三栏", 2180, "更换", &shengji::技能三名称, &shengji::技能三描述, s).onClick.AddListener([&s] {
        s.更换技能三();
    });
    结果.更换技能二 = &二;

    控件::接(s, &shengji::更换技能, &更换对话框(对象, s, 结果));

    对象.SetActive(false);
    return 结果;
}

}  // namespace 升级面板
