// The dungeon screen in the main scene: the dungeon button opens the entry page (refused while locked),
// the open screen is modal (taps and keys never reach the main screen) while the idle fight goes on, and a
// run can be entered and left by the screen's own buttons.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/media/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/ZhanDou.h"
#include "game/state/主题.h"
#include "game/scenes/美术资源.h"
#include "game/state/飘字位置.h"
#include "game/scenes/主场景夹具.h"
#include "game/shell/底部按钮.h"
#include "game/state/全局数据.h"

namespace {

class 梦境副本界面测试 : public test_support::主场景夹具 {
protected:
    void SetUp() override { 启动(); }
    engine::GameObject& 对象(const std::string& path) { return *scene->find(path); }
    void 点(const std::string& path) {
        ASSERT_NE(scene->find(path), nullptr) << path;
        engine::EventSystem::click(*scene->find(path));
        engine.frames(1);
    }
    const std::string 根 = "Canvas/梦境副本";
};

TEST_F(梦境副本界面测试, 按钮打开入口页且界面独占点击) {
    点("Canvas/角色界面/角色界面1/梦境副本按钮");
    EXPECT_FALSE(对象(根).activeSelf());

    全局数据::数据.梦境副本是否开放 = true;
    点("Canvas/角色界面/角色界面1/梦境副本按钮");
    ASSERT_TRUE(对象(根).activeSelf());
    EXPECT_TRUE(对象(根 + "/入口页/英雄列表/内容/坐标标识/英雄卡0").activeInHierarchy());

    // A tap on the tab bar and a number key reach nothing of the main screen.
    const int 页 = 组件<底部按钮>("Canvas/底部按钮").上次选中;
    const auto 灵气页签 = 对象("Canvas/底部按钮/灵气按钮").transform().worldRect();
    engine::EventSystem::tap({灵气页签.x + 灵气页签.width / 2, 灵气页签.y + 灵气页签.height / 2});
    engine.frames(1);
    engine::Input::pressKey(engine::KeyCode::Alpha2);
    engine.frames(1);
    engine::Input::releaseKey(engine::KeyCode::Alpha2);
    EXPECT_EQ(组件<底部按钮>("Canvas/底部按钮").上次选中, 页);

    // The idle fight goes on behind the dungeon.
    const double 金币 = 全局数据::数据.金币;
    engine.fixedSteps(300);
    EXPECT_GT(全局数据::数据.金币, 金币);

    点(根 + "/入口页/返回按钮");
    EXPECT_FALSE(对象(根).activeSelf());
}

TEST_F(梦境副本界面测试, 进入一局再用退出按钮回到主界面) {
    全局数据::数据.梦境副本是否开放 = true;
    const int 次数 = 全局数据::数据.角色[0].副本进入次数;
    点("Canvas/角色界面/角色界面1/梦境副本按钮");
    点(根 + "/入口页/英雄列表/内容/坐标标识/英雄卡0/选择按钮");
    EXPECT_EQ(全局数据::数据.角色[0].副本进入次数, 次数 - 1);
    EXPECT_TRUE(对象(根 + "/送宝物").activeSelf());
    点(根 + "/送宝物/对话框/同归于尽按钮");
    EXPECT_FALSE(对象(根 + "/送宝物").activeSelf());
    engine.fixedSteps(1);
    EXPECT_EQ(组件<engine::Text>(根 + "/FuBen/当前大关卡文本").text(), "当前进度:梦境一");
    EXPECT_TRUE(对象(根 + "/FuBen/地图/内容/节点/节点0_0").activeInHierarchy());
    EXPECT_EQ(对象(根 + "/FuBen").transform().position(), 对象(根).transform().position());
    // The map opens at its bottom, where the start node is.
    EXPECT_EQ(组件<engine::Scrollbar>(根 + "/FuBen/地图/滚动条").value(), 0);

    点(根 + "/FuBen/查看宝物按钮");
    engine.fixedSteps(1);
    EXPECT_TRUE(对象(根 + "/查看技能宝物").activeSelf());
    EXPECT_EQ(组件<engine::Text>(根 + "/查看技能宝物/对话框/列表/内容/行0/技能名称文本").text(), "同归于尽");
    点(根 + "/查看技能宝物/对话框/关闭按钮");
    EXPECT_FALSE(对象(根 + "/查看技能宝物").activeSelf());

    点(根 + "/FuBen/退出副本按钮");
    EXPECT_FALSE(对象(根).activeSelf());
    EXPECT_FALSE(FuBen::Instance()->IsInvoking(&FuBen::更新UI));
}

// The viewer's title names what it lists and an empty list says so; the battle page shows both fighters
// with their pictures and names, and its hit numbers rise over each side's picture, never over a label.
TEST_F(梦境副本界面测试, 查看面板标明所列且战斗页有双方图片名字而飘字不压标签) {
    全局数据::数据.梦境副本是否开放 = true;
    点("Canvas/角色界面/角色界面1/梦境副本按钮");
    点(根 + "/入口页/英雄列表/内容/坐标标识/英雄卡0/选择按钮");
    点(根 + "/送宝物/对话框/同归于尽按钮");
    const std::string 框 = 根 + "/查看技能宝物/对话框/";
    点(根 + "/FuBen/查看技能按钮");
    EXPECT_EQ(组件<engine::Text>(框 + "标题").text(), "技能");
    EXPECT_TRUE(对象(框 + "空列表").activeSelf());
    EXPECT_EQ(组件<engine::Text>(框 + "空列表").text(), "暂无技能");
    点(框 + "关闭按钮");
    点(根 + "/FuBen/查看宝物按钮");
    EXPECT_EQ(组件<engine::Text>(框 + "标题").text(), "宝物");
    EXPECT_FALSE(对象(框 + "空列表").activeSelf()) << "the starting treasure is listed";
    点(框 + "关闭按钮");

    const std::string 页 = 根 + "/战斗事件/";
    对象(根 + "/战斗事件").SetActive(true);  // as a battle node opens it
    engine.frames(1);
    ZhanDou& 战斗 = 组件<ZhanDou>(根 + "/战斗事件");
    using 种类 = ZhanDou::敌人种类;
    for (const auto& [类型, 名字, 图片] : {std::tuple{种类::喽啰, "小怪", "fuben1/敌人_喽啰"}, {种类::精英, "精英", "fuben1/敌人_精英"},
                                         {种类::BOSS, "首领", "fuben1/敌人_boss"}}) {
        战斗.角色属性初始化(类型);
        EXPECT_EQ(组件<engine::Text>(页 + "敌人名字文本").text(), 名字);
        EXPECT_EQ(组件<engine::Image>(页 + "敌人图片").sprite->path, 图片);
    }
    EXPECT_EQ(组件<engine::Text>(页 + "角色名字文本").text(), 全局数据::数据.角色[0].名字);
    EXPECT_EQ(组件<engine::Image>(页 + "角色图片").sprite->path, 美术资源::路径::英雄);
    EXPECT_EQ(组件<engine::Text>(页 + "敌人等级文本").text(), "敌人");

    // Every label of the page, against every number from its start to the top of its rise (400 units).
    std::vector<engine::Rect> 标签;
    for (const auto& 子 : 对象(根 + "/战斗事件").children())
        if (子->activeSelf() && 子->GetComponent<engine::Text>()) 标签.push_back(子->transform().worldRect());
    for (const char* 名 : {"敌人血条", "角色血条", "敌人攻击进度", "角色攻击进度"}) 标签.push_back(对象(页 + 名).transform().worldRect());
    engine::Random::seed(3);
    for (int i = 0; i < 60; ++i) {
        const bool 敌方 = i % 2 == 0;
        战斗.伤害飘字(i % 3 ? 7 : 1234567, 敌方 ? 战斗.敌人伤害文本父组件 : 战斗.角色伤害文本父组件, i % 5 ? 0 : 1);
        const auto& 数字们 = (敌方 ? 战斗.敌人伤害文本父组件 : 战斗.角色伤害文本父组件)->gameObject().children();
        const engine::GameObject& 数字 = *数字们.back();
        const engine::Vector3 p = 数字.transform().position();
        const float 宽 = 飘字位置::估计宽度(数字.GetComponent<engine::Text>()->text(), 主题::字号::大);
        const engine::Rect 路径{p.x - 宽 / 2, p.y - 40, 宽, 80 + 400};
        ASSERT_GE(路径.x, 0);
        ASSERT_LE(路径.x + 路径.width, 1080);
        for (const engine::Rect& r : 标签)
            ASSERT_TRUE(路径.intersect(r).width <= 0 || 路径.intersect(r).height <= 0)
                << "a number at " << p.x << "," << p.y << " crosses a label at " << r.x << "," << r.y;
    }
}

}  // namespace
