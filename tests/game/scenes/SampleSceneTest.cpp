#include "game/scenes/SampleScene.h"

#include <cxxabi.h>
#include <algorithm>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/cultivation/混沌之气.h"
#include "game/dungeon/ChaKan.h"
#include "game/dungeon/FuBenZaiRu.h"
#include "game/dungeon/ZhanDou.h"
#include "game/equipment/zhuangbei.h"
#include "game/heroes/yongbing.h"
#include "game/scenes/主场景夹具.h"
#include "game/scenes/控件.h"
#include "game/state/功能性提示.h"
#include "game/state/savs.h"
#include "game/state/控件字段.h"
#include "game/time/获取时间.h"
#include "game/time/离线奖励.h"
#include "game/scenes/场景注册.h"
#include "game/scenes/占用场景.h"
#include "game/scenes/载入场景.h"
#include "game/state/产品.h"

namespace {

/// Listed fields no builder fills yet (a screen still being finished), by class. Each must be wired by a
/// row or taken off its component's list; an entry no longer needed fails the test below.
const std::map<std::string, std::set<std::string>> 尚未接线 = {};

bool 尚未接(const std::string& 类, std::string_view 字段) {
    auto it = 尚未接线.find(类);
    return it != 尚未接线.end() && it->second.contains(std::string(字段));
}

bool 已接(std::type_index 类型, std::size_t 序号) {
    const auto& 接线 = 已接控件字段();
    return std::find(接线.begin(), 接线.end(), std::pair{类型, 序号}) != 接线.end();
}

/// The class name of a type as its header writes it.
std::string 类名(std::type_index t) {
    int status = 0;
    char* name = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string 结果 = status == 0 && name ? name : t.name();
    std::free(name);
    return 结果;
}
std::string 类名(const engine::Component& c) { return 类名(typeid(c)); }

/// Engine components (texts, buttons, groups ...) are not wired by rows; every other component is the game's.
bool 引擎组件(const engine::Component& c) { return 类名(c).rfind("engine::", 0) == 0; }

void 遍历(const engine::GameObject& o, const std::function<void(const engine::GameObject&)>& f) {
    f(o);
    for (auto& c : o.children()) 遍历(*c, f);
}

class 主场景测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }

    /// One copy of each template the dungeon's builders made (hero cards, viewer rows, skill cards), so
    /// the components they hold are wired as the game wires them.
    void 造模板的组件() {
        auto& 放处 = 物体("Canvas").createChild("模板样本");
        scene->instantiate(找<FuBenZaiRu>().载入英雄预制体, &放处, "英雄卡");
        scene->instantiate(找<ChaKan>().技能预制体, &放处, "查看行");
        scene->instantiate(找<ZhanDou>().技能预制体, &放处, "技能卡");
    }

    template <class C>
    C& 找() {
        C* 结果 = nullptr;
        遍历(scene->root(), [&](const engine::GameObject& o) {
            if (!结果) 结果 = const_cast<engine::GameObject&>(o).GetComponent<C>();
        });
        if (!结果) throw std::runtime_error(类名(typeid(C)) + " is not in the scene");
        return *结果;
    }
};

// Every field a component lists in its 控件字段 is filled by a builder of one of the scenes (a row or
// 控件::接, which take nothing else), and every entry of 尚未接线 is still needed.
TEST_F(主场景测试, 组件列出的字段都有接线) {
    造模板的组件();
    engine::Scene 载入(场景注册::载入场景), 占用(场景注册::占用场景);
    载入场景::构建(载入);
    占用场景::构建(占用);
    ASSERT_FALSE(全部控件字段().empty()) << "no component lists its widget fields";
    std::set<std::string> 列出的;
    for (const 控件字段登记& 表 : 全部控件字段()) {
        const std::string 类 = 类名(表.类型);
        for (std::size_t i = 0; i < 表.名称.size(); ++i) {
            const std::string 字段(表.名称[i]);
            列出的.insert(类 + "::" + 字段);
            if (尚未接(类, 字段))
                EXPECT_FALSE(已接(表.类型, i)) << 类 << "::" << 字段 << " is wired now: take it out of 尚未接线 in " << __FILE__;
            else
                EXPECT_TRUE(已接(表.类型, i))
                    << 类 << "::" << 字段 << " is in " << 类 << "::控件字段 but no builder fills it: wire it with a row or "
                    << "控件::接 in the builder of its screen (or take it off the list if no builder should fill it)";
        }
    }
    for (const auto& [类, 字段们] : 尚未接线)
        for (const std::string& 字段 : 字段们)
            EXPECT_TRUE(列出的.contains(类 + "::" + 字段))
                << 类 << "::" << 字段 << " is in 尚未接线 but in no component's 控件字段: take it out of 尚未接线";
}

// Every listed field the builders fill is set on every instance in the scene, and each component appears as
// often as the screens hold it.
TEST_F(主场景测试, 组件字段全部接好) {
    // Components the screens hold more than once; every other one appears once.
    const std::map<std::string, int> 多个 = {
        {"juese0", yongbing::英雄上限},  // one card per hero the roster may hold
        {"空卡片", yongbing::英雄上限},  // the empty look of each hero card
        {"zhuangbei", zhuangbei::装备上限},  // one slot card per item the bag may hold
        {"功能锁", 4},  // the hero and equipment tabs, the refining and dungeon buttons
    };

    造模板的组件();
    std::map<std::string, int> 个数;
    遍历(scene->root(), [&](const engine::GameObject& o) {
        for (auto& c : o.components()) {
            if (引擎组件(*c)) continue;
            ++个数[类名(*c)];
            for (const 控件字段登记& 表 : 全部控件字段()) {
                if (!表.属于(*c)) continue;
                for (std::size_t i = 0; i < 表.名称.size(); ++i) {
                    if (尚未接(类名(表.类型), 表.名称[i])) continue;
                    if (std::string 问题 = 表.问题(*c, i); !问题.empty())
                        ADD_FAILURE() << o.path() << ": " << 类名(表.类型) << "::" << 表.名称[i] << " " << 问题;
                }
            }
        }
    });
    for (auto& [类, n] : 个数) {
        auto it = 多个.find(类);
        EXPECT_EQ(n, it == 多个.end() ? 1 : it->second) << 类;
    }
    // The fields 混沌之气 finds itself are found.
    auto& 气 = 组件<混沌之气>("Canvas/灵气界面/灵气界面1/聚灵阵");
    EXPECT_NE(气.按钮文本, nullptr);
    EXPECT_NE(气.升级需要的混沌之气, nullptr);
}

// The handlers are connected: every tab, switch and slider reports its changes, every button acts.
TEST_F(主场景测试, 控件都有处理函数) {
    遍历(scene->root(), [&](const engine::GameObject& o) {
        // A widget the player cannot use (a bar that only shows a value) needs no handler.
        if (auto* t = o.GetComponent<engine::Toggle>(); t && t->interactable) {
            EXPECT_GT(t->onValueChanged.listenerCount(), 0u) << o.path();
        }
        if (auto* s = o.GetComponent<engine::Slider>(); s && s->interactable) {
            EXPECT_GT(s->onValueChanged.listenerCount(), 0u) << o.path();
        }
        if (auto* b = o.GetComponent<engine::Button>(); b && b->interactable) {
            EXPECT_GT(b->onClick.listenerCount(), 0u) << o.path();
        }
    });
}

TEST_F(主场景测试, 存档最先唤醒且画布自适应屏幕) {
    ASSERT_FALSE(scene->root().children().empty());
    EXPECT_NE(scene->root().children().front()->GetComponent<savs>(), nullptr);
    EXPECT_NE(物体("Canvas").GetComponent<engine::CanvasScaler>(), nullptr);
    EXPECT_EQ(engine::EventSystem::instance, 物体("EventSystem").GetComponent<engine::EventSystem>());
    engine::Vector3 p = 物体("Canvas").transform().position();
    EXPECT_EQ(p.x, 540);
    EXPECT_EQ(p.y, 1170);
}

TEST_F(主场景测试, 五个页面有各自的标题背景和页签) {
    const std::vector<std::pair<std::string, std::string>> 页 = {
        {"角色界面", "角色"}, {"灵气界面", "灵气"}, {"英雄界面", "英雄"}, {"装备界面", "装备"}, {"商店界面", "商店"}};
    const std::vector<std::string> 页签 = {"角色按钮", "灵气按钮", "英雄按钮", "装备按钮", "商店按钮"};
    std::set<std::tuple<float, float, float>> 背景;
    for (std::size_t i = 0; i < 页.size(); ++i) {
        auto& [name, title] = 页[i];
        EXPECT_EQ(组件<engine::Text>("Canvas/" + name + "/" + name + "1/标题").text(), title);
        EXPECT_EQ(组件<engine::Text>("Canvas/底部按钮/" + 页签[i] + "/文字").text(), title);
        auto c = 组件<engine::Image>("Canvas/" + name).color();
        背景.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(背景.size(), 页.size());
    EXPECT_NE(物体("Canvas/角色界面/角色界面1/BOSS").GetComponent<engine::Image>()->sprite, nullptr);
}

// Body text must stay readable when the reference layout is shown at half size.
TEST_F(主场景测试, 文字不小于二十八) {
    遍历(scene->root(), [&](const engine::GameObject& o) {
        if (auto* t = o.GetComponent<engine::Text>()) { EXPECT_GE(t->fontSize(), 28) << o.path(); }
    });
}

// The prompt line and the notice dialog are drawn over everything else on the canvas.
TEST_F(主场景测试, 提示行和提示框在最上层) {
    auto& kids = 物体("Canvas").children();
    ASSERT_GE(kids.size(), 3u);
    EXPECT_EQ(kids.back()->name, "提示");
    EXPECT_LT(物体("Canvas/设置").siblingIndex(), 物体("Canvas/功能性提示").siblingIndex());
    EXPECT_LT(物体("Canvas/底部按钮").siblingIndex(), 物体("Canvas/设置").siblingIndex());
}

// Closed, the dialog is out of sight and none of the screen's taps reaches it.
TEST_F(主场景测试, 提示框关闭按钮移开提示框) {
    auto& 对话框 = 物体("Canvas/功能性提示");
    auto 属于对话框 = [&](const engine::GameObject* o) {
        for (; o; o = o->parent())
            if (o == &对话框) return true;
        return false;
    };
    const engine::Rect 屏幕{0, 0, 产品::参考宽度, 产品::参考高度};
    功能性提示::Instance()->提示(false, "标题", "内容", "1", "2");
    engine.frames(1);
    const engine::Rect 关闭 = 物体("Canvas/功能性提示/关闭").transform().worldRect();
    const engine::Vector2 关闭处{关闭.x + 关闭.width / 2, 关闭.y + 关闭.height / 2};
    ASSERT_TRUE(属于对话框(engine::EventSystem::raycast(*scene, 关闭处))) << "open, it takes the tap on its close button";

    ASSERT_TRUE(engine::EventSystem::click(物体("Canvas/功能性提示/关闭")));
    engine.frames(1);
    const engine::Rect 在屏上 = 对话框.transform().worldRect().intersect(屏幕);
    EXPECT_TRUE(在屏上.width <= 0 || 在屏上.height <= 0) << "no part of the dialog stays on the screen";
    for (float x = 0; x <= 屏幕.width; x += 60)
        for (float y = 0; y <= 屏幕.height; y += 60)
            ASSERT_FALSE(属于对话框(engine::EventSystem::raycast(*scene, {x, y}))) << "a tap at " << x << ", " << y;
}

// Scripts click by the paths in docs/controls.md: each one listed there names an object of the scene.
TEST_F(主场景测试, 文档里的路径都存在) {
    std::ifstream in(std::string(GUAJI_SOURCE_DIR) + "/docs/controls.md");
    ASSERT_TRUE(in) << "docs/controls.md missing";
    const std::regex row(R"(^\| `([^`]+)`(, `([^`]+)`)? \|)");
    // The rows under "## Loading scene" name objects of the loading scene, those under "## Folder in use"
    // of the scene a window shows on a folder in use (built, never activated).
    engine::Scene 载入(场景注册::载入场景);
    载入场景::构建(载入);
    engine::Scene 占用(场景注册::占用场景);
    占用场景::构建(占用);
    const engine::Scene* 场景 = scene;
    bool any = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0)
            场景 = line == "## Loading scene" ? &载入 : line == "## Folder in use" ? &占用 : scene;
        std::smatch m;
        if (!std::regex_search(line, m, row)) continue;
        any = true;
        EXPECT_NE(场景->find(m[1].str()), nullptr) << m[1].str();
        if (m[3].matched) {
            EXPECT_NE(场景->find(m[3].str()), nullptr) << m[3].str();
        }
    }
    EXPECT_TRUE(any) << "no object paths found in docs/controls.md";
}

}  // namespace
