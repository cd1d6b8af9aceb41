#include "game/scenes/SampleScene.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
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
#include "game/equipment/zhuangbei.h"
#include "game/heroes/yongbing.h"
#include "game/scenes/主场景夹具.h"
#include "game/scenes/控件.h"
#include "game/state/功能性提示.h"
#include "game/state/savs.h"
#include "game/time/获取时间.h"
#include "game/time/离线奖励.h"
#include "game/scenes/场景注册.h"
#include "game/scenes/占用场景.h"
#include "game/scenes/载入场景.h"
#include "game/state/产品.h"

namespace {

/// A widget field a game component declares: a public data member holding an engine pointer, a list of
/// them, or a callable.
struct 声明字段 {
    std::string 头文件;
    std::string 类;
    std::string 字段;
};

std::string 读文件(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The widget fields of every component class declared in the game's headers, read from the headers
/// themselves, so a field added to a component is known here without being listed. A class counts as a
/// component when it derives from engine::Component or from a game component.
const std::vector<声明字段>& 组件字段() {
    static const std::vector<声明字段> 表 = [] {
        std::vector<声明字段> 全部;
        std::map<std::string, std::string> 基类;
        const std::filesystem::path game = std::filesystem::path(GUAJI_SOURCE_DIR) / "game";
        const std::regex 类头(R"(^class (\S+) (?:final )?: public (\S+) \{)");
        const std::regex 成员(
            R"(^\s+(?:engine::\w+\s*\*|std::array<engine::\w+\s*\*,[^>]+>|std::vector<engine::\w+\s*\*>|std::function<.*>)\s+([^\s=;{(]+)\s*(?:=[^;]*|\{\})?;)");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
            if (entry.path().extension() != ".h") continue;
            std::istringstream in(读文件(entry.path()));
            std::string 类, 访问;
            for (std::string line; std::getline(in, line);) {
                std::smatch m;
                if (std::regex_search(line, m, 类头)) {
                    类 = m[1].str();
                    基类[类] = m[2].str();
                    访问 = "private";
                } else if (类.empty()) {
                    continue;
                } else if (line.rfind("};", 0) == 0) {
                    类.clear();
                } else if (line == "public:" || line == "protected:" || line == "private:") {
                    访问 = line;
                } else if (访问 == "public:" && std::regex_search(line, m, 成员)) {
                    全部.push_back({std::filesystem::relative(entry.path(), GUAJI_SOURCE_DIR).string(), 类, m[1].str()});
                }
            }
        }
        auto 是组件 = [&](std::string 类) {
            for (int 深 = 0; 深 < 8; ++深) {
                auto it = 基类.find(类);
                if (it == 基类.end()) return false;
                if (it->second == "engine::Component") return true;
                类 = it->second;
            }
            return false;
        };
        std::vector<声明字段> 结果;
        for (const 声明字段& f : 全部)
            if (是组件(f.类)) 结果.push_back(f);
        return 结果;
    }();
    return 表;
}

/// The source of every screen builder: what the wiring rows say.
const std::string& 构建代码() {
    static const std::string 代码 = [] {
        std::string all;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(GUAJI_SOURCE_DIR) / "game" / "scenes"))
            if (entry.path().extension() == ".cpp") all += 读文件(entry.path()) + "\n";
        return all;
    }();
    return 代码;
}

/// Whether `code` names the member `&类::字段` (and not a longer name that starts with it).
bool 有接线(const std::string& code, const std::string& 类, const std::string& 字段) {
    const std::string 名 = "&" + 类 + "::" + 字段;
    for (auto at = code.find(名); at != std::string::npos; at = code.find(名, at + 1)) {
        const unsigned char next = at + 名.size() < code.size() ? static_cast<unsigned char>(code[at + 名.size()]) : ' ';
        if (!std::isalnum(next) && next != '_' && next < 0x80) return true;
    }
    return false;
}

/// Fields the builders leave alone on purpose; each says why.
const std::set<std::pair<std::string, std::string>> 不必接 = {
    {"混沌之气", "按钮文本"},           // looked up under the upgrade button on start (checked below)
    {"混沌之气", "升级需要的混沌之气"},  // looked up under its label object on start (checked below)
    {"shoushang", "角色受伤"},          // the hurt animation is the boss's, played by zhandou
    {"功能锁", "页签"},                 // only the locked tabs have one, the locked buttons none
    {"引导的类", "target"},             // the current target, set by every hole placement
    {"引导的类", "点击位置"},           // where taps pass, set by every hole placement
};

/// Dream-dungeon fields its builders do not fill yet: the dungeon's pages are still being finished (its
/// second part). Each must be wired by a row or removed from its component; the list only shrinks.
const std::map<std::string, std::set<std::string>> 尚未接线 = {
    {"Yuan", {"事件", "线预制体"}},
    {"ChaKan", {"显示的预制体"}},
    {"FuBenZaiRu", {"预制体数组"}},
    {"ZhanDou", {"预制体数组"}},
};

/// The class name of a component as its header writes it.
std::string 类名(const engine::Component& c) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string 结果 = status == 0 && name ? name : typeid(c).name();
    std::free(name);
    return 结果;
}

/// Engine components (texts, buttons, groups ...) are not wired by rows; every other component is the game's.
bool 引擎组件(const engine::Component& c) { return 类名(c).rfind("engine::", 0) == 0; }

void 遍历(const engine::GameObject& o, const std::function<void(const engine::GameObject&)>& f) {
    f(o);
    for (auto& c : o.children()) 遍历(*c, f);
}

class 主场景测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }
};

// Every widget field a component header declares is named by a wiring row (or 控件::接) of the builder
// that makes the component's screen, so a field added to a component and left unwired fails here.
// Components no builder makes yet (their screens come later) are left to that builder.
TEST(接线表, 组件声明的字段都有接线行) {
    ASSERT_FALSE(组件字段().empty()) << "no component fields found under game/";
    for (const 声明字段& f : 组件字段()) {
        if (不必接.contains({f.类, f.字段})) continue;
        if (auto it = 尚未接线.find(f.类); it != 尚未接线.end() && it->second.contains(f.字段)) continue;
        if (构建代码().find("&" + f.类 + "::") == std::string::npos) continue;
        EXPECT_TRUE(有接线(构建代码(), f.类, f.字段))
            << f.头文件 << ": " << f.类 << "::" << f.字段 << " is wired by no row of the builders in game/scenes";
    }
}

// Every field the builders wire is set on every instance in the scene; every game component of the scene
// with widget fields is wired, and each appears as often as the screens hold it.
TEST_F(主场景测试, 组件字段全部接好) {
    std::set<std::string> 有字段的类;
    for (const 声明字段& f : 组件字段()) 有字段的类.insert(f.类);
    // Components the screens hold more than once; every other one appears once.
    const std::map<std::string, int> 多个 = {
        {"juese0", yongbing::英雄上限},  // one card per hero the roster may hold
        {"空卡片", yongbing::英雄上限},  // the empty look of each hero card
        {"zhuangbei", zhuangbei::装备上限},  // one slot card per item the bag may hold
        {"功能锁", 4},  // the hero and equipment tabs, the refining and dungeon buttons
    };

    std::map<std::string, int> 个数;
    遍历(scene->root(), [&](const engine::GameObject& o) {
        for (auto& c : o.components()) {
            if (引擎组件(*c)) continue;
            const std::string 类 = 类名(*c);
            ++个数[类];
            bool 有行 = false;
            for (const 控件::接线记录& r : 控件::已接字段()) {
                if (r.类型 != std::type_index(typeid(*c))) continue;
                有行 = true;
                if (std::string 问题 = r.问题(*c); !问题.empty())
                    ADD_FAILURE() << o.path() << ": " << 类 << " field at offset " << r.偏移 << " " << 问题;
            }
            EXPECT_TRUE(有行 || !有字段的类.contains(类) || 尚未接线.contains(类)) << o.path() << ": " << 类 << " is wired by no row";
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
