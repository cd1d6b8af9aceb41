#include "game/dungeon/FuBen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/dungeon/ChaKan.h"
#include "game/dungeon/ZhanDou.h"
#include "game/dungeon/梦境宝物.h"
#include "game/dungeon/梦境攻击类技能.h"
#include "game/dungeon/梦境每秒类技能.h"
#include "game/dungeon/梦境被动类技能.h"
#include "game/dungeon/梦境防御类技能.h"
#include "game/idle/zhandou.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局数据.h"
#include "game/state/写文字.h"
#include "game/state/数值格式.h"

namespace {

using 数值格式::取整;
using 数值格式::通用;
using 数值格式::显示;

constexpr float 移开 = 10000;  // pages are hidden this far to the right of (or above) their place

/// "(" + percent + "%)" in the green of the bonus texts.
std::string 绿字(const std::string& 百分数) { return "<color=#00FF01FF>(" + 百分数 + "%)</color>"; }

engine::Vector3 位置(const engine::RectTransform* t) { return t ? t->position() : engine::Vector3{}; }

/// Moves `对象` to x = x of `Canvas` + 10000 at its own y and deactivates it.
void 移开并关闭(engine::GameObject* 对象, const engine::RectTransform* canvas) {
    if (!对象) return;
    auto p = 对象->transform().position();
    // x is counted from the canvas, so closing an object twice leaves it in the same place.
    对象->transform().setPosition({位置(canvas).x + 移开, p.y, 0});
    对象->SetActive(false);
}

}  // namespace

void FuBen::Awake() { instance = this; }

void FuBen::OnDestroy() {
    if (instance == this) instance = nullptr;
}

float FuBen::高度缩放() { return zhandou::布局缩放(); }

bool FuBen::副本打开中() const { return 梦境副本 ? 梦境副本->activeInHierarchy() : gameObject().activeInHierarchy(); }

void FuBen::梦境副本初始化() {
    // A run never starts over another one's refresh.
    CancelInvoke(&FuBen::更新UI);
    if (送宝物) {
        送宝物->SetActive(true);
        auto p = 送宝物->transform().position();
        送宝物->transform().setPosition({位置(Canvas).x, p.y, 0});
    }
    总关卡数 = 0;
    大关卡数 = 1;
    小关卡数 = 0;
    事件触发中 = false;
    技能初始化每秒类();
    技能初始化防御触发类();
    技能初始化攻击触发类();
    技能初始化被动属性类();
    梦境宝物类();
    InvokeRepeating(&FuBen::更新UI, 0, 1, "更新UI");
    // Showing the viewer wakes it, so its instance exists for the 退出 call below, which clears the
    // rows again and hides it.
    查看宝物();
    if (ChaKan* 查看 = ChaKan::Instance()) 查看->退出();
}

void FuBen::角色数据初始化(int 角色下标) {
    const ::角色& h = 全局数据::数据.角色.at(static_cast<std::size_t>(角色下标));
    // A hero with growth 250 enters with G = 200, which gives 1000 life, 200 attack and 100
    // defence.
    const double G = h.成长值 < 成长上限 ? h.成长值 : 成长上限;
    传入角色下标 = 角色下标;
    传入角色ID = h.ID;

    副本角色& r = 角色;
    r.名字 = h.名字;
    r.角色下标 = 角色下标;
    r.等级 = 1;
    r.成长值 = G;
    r.最大生命值 = r.当前生命值 = 5 * G;
    r.攻击力 = G;
    r.防御力 = 0.5 * G;
    r.攻击速度 = 4;
    r.攻击速度成长 = h.攻击速度成长;
    r.攻击增幅 = 1;
    r.增加攻击力百分比 = r.增加攻击速度百分比 = r.增加生命值百分比 = r.增加防御力百分比 = 0;
    r.减伤百分比 = r.攻击减伤百分比 = r.魂力获取加成百分百 = r.治疗加成百分比 = 0;
    r.毒免疫百分比 = 0;
    r.魂力 = 0;
    r.毒层数 = 0;
    r.治疗加成 = 0;
    r.商品打折 = 0;
    r.商店可刷新次数 = r.商店额外出售技能 = r.商店额外出售宝物 = 0;
    r.战斗结算生成技能数量 = 9;
    r.战斗结算技能选择次数 = 3;
    // Skills and treasures of the last run are dropped here, so a starting treasure has to be
    // chosen after this reset.
    for (int 类型 = 1; 类型 <= 4; ++类型) r.技能表(类型)->clear();
    r.宝物->clear();

    transform().setPosition(位置(Canvas));
}

void FuBen::更新UI() {
    const 副本角色& r = 角色;
    写(角色名文本, "角色名:" + r.名字);
    写(等级文本, "等级:" + 通用(r.等级));
    写(成长值文本, "成长值:" + 数值格式::格式化(r.成长值, "#0.00"));
    写(生命值文本, "生命值:" + 显示(取整(r.最大生命值 * (1 + r.增加生命值百分比))) + 绿字(通用(取整(r.增加生命值百分比 * 100))));
    写(攻击力文本, "攻击力:" + 显示(取整(r.攻击力 * (1 + r.增加攻击力百分比))) + 绿字(通用(取整(r.增加攻击力百分比 * 100))));
    写(防御力文本, "防御力:" + 显示(取整(r.防御力 * (1 + r.增加防御力百分比))) + 绿字(通用(取整(r.增加防御力百分比 * 100))));
    写(攻击速度文本, "攻击速度:" + 数值格式::格式化(r.攻击间隔(), "#0.00") + 绿字(通用(r.增加攻击速度百分比 * 100)));
    写(魂力文本, "魂力:" + 显示(r.魂力) + 绿字(通用(r.魂力获取加成百分百 * 100)));
    写(当前大关卡文本, "当前进度:梦境" + zhandou::阿拉伯转汉字(大关卡数));
}

void FuBen::技能初始化每秒类() { 梦境每秒类技能::构建(); }
void FuBen::技能初始化防御触发类() { 梦境防御类技能::构建(); }
void FuBen::技能初始化攻击触发类() { 梦境攻击类技能::构建(); }
void FuBen::技能初始化被动属性类() { 梦境被动类技能::构建(); }
void FuBen::梦境宝物类() { 梦境宝物::构建(); }

std::string FuBen::英雄升级(engine::Text* 文本) {
    副本角色& r = 角色;
    r.攻击力 += 10;
    // Current life rises as much as the maximum, so the damage taken so far stays the same.
    r.当前生命值 += 50;
    r.最大生命值 += 50;
    r.防御力 += 5;
    std::string 消息;
    // 攻击速度 is an interval, so a lower value is faster, and level-ups stop at 0.2. With a step of
    // 0.5, 4 becomes 3.5, while 0.6 would fall to 0.1 and is set to 0.2 instead.
    if (r.攻击速度 - r.攻击速度成长 > 0.2) {
        r.攻击速度 -= r.攻击速度成长;
        消息 = "等级提升获得以下属性\n生命值提升:50点\n攻击力提升:10点\n防御力提升:5点\n攻击间隔减少:" + 通用(r.攻击速度成长);
    } else {
        r.攻击速度 = 0.2;
        消息 = "等级提升获得以下属性\n生命值提升:50点+\n攻击力提升:10点\n防御力提升:5点\n攻击速度已达到上限";
    }
    写(文本, 消息);
    r.等级 += 1;
    return 消息;
}

void FuBen::选择初始宝物(int 位置) {
    if (送宝物) {
        auto p = 送宝物->transform().position();
        送宝物->transform().setPosition({transform().position().x + 移开, p.y, 0});
    }
    // Skipping an owned position keeps the treasure from being listed twice.
    if (!角色.拥有宝物(位置)) 角色.宝物->push_back(位置);
    if (送宝物) 送宝物->SetActive(false);
}

void FuBen::宝物选择先发制人() { 选择初始宝物(0); }
void FuBen::宝物选择同归于尽() { 选择初始宝物(1); }

void FuBen::获得技能(int 技能类型, int 技能ID) {
    const auto* 目录 = 梦境技能目录(技能类型);
    if (!目录) return;
    // The viewer uses the stored number as an index into the same catalogue, so an entry's 技能编号
    // has to equal its position there.
    角色.技能表(技能类型)->提升(目录->at(static_cast<std::size_t>(技能ID)).技能编号);
}

void FuBen::退出事件() {
    CancelInvoke(&FuBen::更新UI);
    事件触发中 = false;
    // Leaving the dungeon ends a battle still open, so none of its timed calls reaches a later run.
    if (ZhanDou* 战斗 = ZhanDou::Instance()) 战斗->结束战斗();
    auto p = transform().position();
    transform().setPosition({p.x + 移开, p.y, 0});
    移开并关闭(送宝物, Canvas);
    移开并关闭(查看技能宝物, Canvas);
    移开并关闭(战斗事件, Canvas);
    if (退出副本按钮事件) 退出副本按钮事件->SetActive(false);
    if (梦境副本) 梦境副本->SetActive(false);
}

void FuBen::离开事件页(engine::RectTransform& 页面, engine::GameObject* 关闭) {
    事件触发中 = false;
    const engine::Vector3 c = 位置(Canvas);
    页面.setPosition({c.x, c.y + 移开, 0});
    if (关闭) 关闭->SetActive(false);
}

void FuBen::中途退出副本() {
    退出事件();
    if (退出副本按钮事件) {
        // 退出事件 has just switched this object off, so the toggle turns it on.
        退出副本按钮事件->SetActive(!退出副本按钮事件->activeSelf());
        退出副本按钮事件->transform().setPosition(transform().position());
    }
}

void FuBen::打开查看(void (ChaKan::*读取)()) {
    if (!查看技能宝物) return;
    查看技能宝物->SetActive(true);  // the viewer wakes when first shown
    if (ChaKan* 查看 = ChaKan::Instance()) (查看->*读取)();
    const auto c = 位置(Canvas);
    查看技能宝物->transform().setPosition({c.x, c.y + 350 / 高度缩放(), 0});
}

void FuBen::查看技能() { 打开查看(&ChaKan::读取角色技能); }
void FuBen::查看宝物() { 打开查看(&ChaKan::读取角色宝物); }

int FuBen::抽取新宝物() const {
    const int 首 = 3;
    const int 尾 = static_cast<int>(梦境宝物::宝物.size());  // exclusive
    bool 有空位 = false;
    for (int p = 首; p < 尾; ++p) 有空位 = 有空位 || !角色.拥有宝物(p);
    // Without a free position the redraw loop below would never end.
    if (!有空位) return -1;
    // With 17 catalogue entries the draw gives 3 to 16; positions 0 to 2 never come up, among them
    // the two starting treasures.
    int p = engine::Random::Range(首, 尾);
    while (角色.拥有宝物(p)) p = engine::Random::Range(首, 尾);
    return p;
}

bool FuBen::模拟获得宝物() {
    const int p = 抽取新宝物();
    if (p < 0) {
        engine::Debug::Log(宝物已满文本);
        TXTwenben::提示(宝物已满文本, 1);
        return false;
    }
    engine::Debug::Log(通用(p));
    角色.宝物->push_back(p);
    return true;
}
