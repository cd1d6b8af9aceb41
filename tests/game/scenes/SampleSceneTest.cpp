#include "game/scenes/SampleScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/主场景夹具.h"
#include "game/shell/底部按钮.h"
#include "game/shell/设置.h"
#include "game/shell/键盘操作.h"
#include "game/state/TXTwenben.h"
#include "game/state/功能性提示.h"
#include "game/state/savs.h"

namespace {

/// The pointer fields the scene must fill, per component type: name and whether it is set.
struct 字段 {
    const char* 名;
    std::function<bool(const engine::Component&)> 已接;
};

template <class T, class F>
字段 字(const char* name, F T::*member) {
    return {name, [member](const engine::Component& c) { return static_cast<const T&>(c).*member != nullptr; }};
}

struct 组件说明 {
    std::function<bool(const engine::Component&)> 是;
    std::vector<字段> 字段们;
};

template <class T>
std::function<bool(const engine::Component&)> 类型() {
    return [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
}

const std::map<std::string, 组件说明>& 接线表() {
    static const std::map<std::string, 组件说明> 表 = {
        {"savs", {类型<savs>(), {字("新手引导", &savs::新手引导), 字("BOSS图像", &savs::BOSS图像)}}},
        {"TXTwenben", {类型<TXTwenben>(), {字("文本", &TXTwenben::文本)}}},
        {"功能性提示",
         {类型<功能性提示>(),
          {字("文本组件", &功能性提示::文本组件), 字("文本标题", &功能性提示::文本标题), 字("canvas", &功能性提示::canvas),
           字("确定轮回", &功能性提示::确定轮回), 字("兽肉文本", &功能性提示::兽肉文本), 字("魂晶文本", &功能性提示::魂晶文本),
           字("钻石文本", &功能性提示::钻石文本)}}},
        {"底部按钮",
         {类型<底部按钮>(),
          {字("角色界面", &底部按钮::角色界面), 字("灵气界面", &底部按钮::灵气界面), 字("英雄界面", &底部按钮::英雄界面),
           字("装备界面", &底部按钮::装备界面), 字("商店界面", &底部按钮::商店界面), 字("角色界面1", &底部按钮::角色界面1),
           字("灵气界面1", &底部按钮::灵气界面1), 字("英雄界面1", &底部按钮::英雄界面1), 字("装备界面1", &底部按钮::装备界面1),
           字("商店界面1", &底部按钮::商店界面1), 字("角色按钮", &底部按钮::角色按钮), 字("灵气按钮", &底部按钮::灵气按钮),
           字("英雄按钮", &底部按钮::英雄按钮), 字("装备按钮", &底部按钮::装备按钮), 字("商店按钮", &底部按钮::商店按钮)}}},
        {"设置",
         {类型<设置>(),
          {字("背景音乐", &设置::背景音乐), 字("背景音效", &设置::背景音效), 字("背景音乐滑动条", &设置::背景音乐滑动条),
           字("背景音效滑动条", &设置::背景音效滑动条), 字("背景音乐选中框", &设置::背景音乐选中框),
           字("背景音效选中框", &设置::背景音效选中框), 字("低损耗模式选中框", &设置::低损耗模式选中框),
           字("canvas", &设置::canvas)}}},
        {"键盘操作", {类型<键盘操作>(), {字("导航", &键盘操作::导航)}}},
    };
    return 表;
}

void 遍历(const engine::GameObject& o, const std::function<void(const engine::GameObject&)>& f) {
    f(o);
    for (auto& c : o.children()) 遍历(*c, f);
}

class 主场景测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }
};

// Every component the scene declares has each of its scene fields filled in, and each appears once.
TEST_F(主场景测试, 组件字段全部接好) {
    std::map<std::string, int> 个数;
    遍历(scene->root(), [&](const engine::GameObject& o) {
        for (auto& c : o.components())
            for (auto& [name, 说明] : 接线表()) {
                if (!说明.是(*c)) continue;
                ++个数[name];
                for (auto& f : 说明.字段们) EXPECT_TRUE(f.已接(*c)) << o.path() << ": " << name << "." << f.名 << " is not set";
            }
    });
    for (auto& [name, 说明] : 接线表()) EXPECT_EQ(个数[name], 1) << name;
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

TEST_F(主场景测试, 提示框关闭按钮移开提示框) {
    功能性提示::Instance()->提示(false, "标题", "内容", "1", "2");
    EXPECT_EQ(物体("Canvas/功能性提示").transform().position().x, 540);
    ASSERT_TRUE(engine::EventSystem::click(物体("Canvas/功能性提示/关闭")));
    EXPECT_EQ(物体("Canvas/功能性提示").transform().position().x, 540 + 5000);
}

// Scripts click by the paths in docs/controls.md: each one listed there names an object of the scene.
TEST_F(主场景测试, 文档里的路径都存在) {
    std::ifstream in(std::string(GUAJI_SOURCE_DIR) + "/docs/controls.md");
    ASSERT_TRUE(in) << "docs/controls.md missing";
    const std::regex row(R"(^\| `([^`]+)` \|)");
    bool any = false;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, row)) continue;
        any = true;
        EXPECT_NE(scene->find(m[1].str()), nullptr) << m[1].str();
    }
    EXPECT_TRUE(any) << "no object paths found in docs/controls.md";
}

}  // namespace
