#include "game/dungeon/SuiJi.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/ZhanDou.h"

namespace {

// Rows a = 1 to 4, columns b = 1 to 3. The three defence trade-offs add 3 % although their labels
// promise 6 %; their result messages say 3 %.
const std::array<std::array<SuiJi::选项, 3>, 4> 第一表{{
    {{{"增生命减攻击", "增加20%的生命值增幅，减少当5%的攻击力增幅(绿字)", "成功增加20%的生命值增幅，减少了5%的攻击力增幅"},
      {"增生命减攻速", "增加20%的生命值增幅，减少5%的攻击速度(绿字)", "成功增加20%的生命值增幅，减少5%的攻击速度"},
      {"增生命减防御", "增加20%的生命值增幅，减少3%的防御力增幅(绿字)", "成功增加20%的生命值增幅，减少3%的防御力增幅"}}},
    {{{"增攻击减生命", "增加10%的攻击力增幅，减少10%的生命值增幅(绿字)", "增加10%的攻击力增幅，减少10%的生命值增幅"},
      {"增攻击减攻速", "增加10%的攻击力增幅，减少5%的攻击速度(绿字)", "增加10%的攻击力增幅，减少5%的攻击速度"},
      {"增攻击减防御", "增加10%的攻击力增幅，减少3%的防御力增幅(绿字)", "增加10%的攻击力增幅，减少3%的防御力增幅"}}},
    {{{"增攻速减生命", "增加10%的攻击速度，减少10%的生命值增幅(绿字)", "增加10%的攻击速度，减少10%的生命值增幅"},
      {"增攻速减攻击", "增加10%的攻击速度，减少5%的攻击力增幅(绿字)", "增加10%的攻击速度，减少5%的攻击力增幅"},
      {"增攻速减防御", "增加10%的攻击速度，减少3%的防御力增幅(绿字)", "增加10%的攻击速度，减少3%的防御力增幅"}}},
    {{{"增防御减生命", "增加6%的防御力增幅，减少10%的生命值增幅(绿字)", "增加3%的防御力增幅，减少10%的生命值增幅"},
      {"增防御减攻击", "增加6%的防御力增幅，减少5%的攻击力增幅(绿字)", "增加3%的防御力增幅，减少5%的攻击力增幅"},
      {"增防御减攻速", "增加6%的防御力增幅，减少5%的攻击速度(绿字)", "增加3%的防御力增幅，减少5%的攻击速度"}}},
}};

// Draw c picks entry c - 1, so the order here decides which number gives which option.
const std::array<SuiJi::选项, 6> 第二表{{
    {"英雄升级", "英雄等级提升一级", ""},  // the level-up writes its own message
    {"增加生命值", "增加10%的生命值增幅(绿字)", "增加10%生命值增幅"},
    {"增加攻击力", "增加5%的攻击增幅(绿字)", "增加当5%的攻击增幅"},
    {"增加攻击速度", "增加5%的攻击速度(绿字)", "增加5%的攻击速度"},
    {"增加防御力", "增加3%的防御力增幅(绿字)", "增加3%的防御力增幅"},
    {"精英战", "战斗【一个强大的敌人】", "精英战"},
}};

/// What each key does to the run fighter: the bonus it raises and by how much, the one it lowers.
struct 效果 {
    const char* 键;
    // A pointer to member names the bonus field to change, so one loop can serve all the rows.
    double 副本角色::*加;
    double 加量;
    // Null for the pure boons, which lower nothing.
    double 副本角色::*减;
    double 减量;
};

constexpr double 副本角色::*生命 = &副本角色::增加生命值百分比;
constexpr double 副本角色::*攻击 = &副本角色::增加攻击力百分比;
constexpr double 副本角色::*攻速 = &副本角色::增加攻击速度百分比;
constexpr double 副本角色::*防御 = &副本角色::增加防御力百分比;

const std::array<效果, 16> 效果表{{
    {"增生命减防御", 生命, 0.2, 防御, 0.03},  {"增生命减攻速", 生命, 0.2, 攻速, 0.05},
    {"增生命减攻击", 生命, 0.2, 攻击, 0.05},  {"增攻击减防御", 攻击, 0.1, 防御, 0.03},
    {"增攻击减攻速", 攻击, 0.1, 攻速, 0.05},  {"增攻击减生命", 攻击, 0.1, 生命, 0.1},
    {"增攻速减防御", 攻速, 0.1, 防御, 0.03},  {"增攻速减攻击", 攻速, 0.1, 攻击, 0.05},
    {"增攻速减生命", 攻速, 0.1, 生命, 0.1},   {"增防御减攻速", 防御, 0.03, 攻速, 0.05},
    {"增防御减攻击", 防御, 0.03, 攻击, 0.05}, {"增防御减生命", 防御, 0.03, 生命, 0.1},
    {"增加生命值", 生命, 0.1, nullptr, 0},    {"增加攻击力", 攻击, 0.05, nullptr, 0},
    {"增加攻击速度", 攻速, 0.05, nullptr, 0}, {"增加防御力", 防御, 0.03, nullptr, 0},
}};

/// The result message of a key from either table (empty for a key in neither).
const char* 结果文本(const std::string& 键) {
    for (const auto& 行 : 第一表)
        for (const auto& o : 行)
            if (键 == o.键) return o.结果;
    for (const auto& o : 第二表)
        if (键 == o.键) return o.结果;
    return "";
}

}  // namespace

void SuiJi::Awake() { instance = this; }

void SuiJi::OnDestroy() {
    // Clears the pointer only if it still names this page, so destroying an old page can't
    // unregister a newer one.
    if (instance == this) instance = nullptr;
}

const SuiJi::选项& SuiJi::第一选项(int a, int b) {
    // Draws count from 1, the table from 0: a = 1, b = 3 gives 增生命减防御. An out-of-range draw makes
    // at() throw, even a = 0, as -1 turns into a huge unsigned index.
    return 第一表.at(static_cast<std::size_t>(a - 1)).at(static_cast<std::size_t>(b - 1));
}

const SuiJi::选项& SuiJi::第二选项(int c) { return 第二表.at(static_cast<std::size_t>(c - 1)); }

void SuiJi::写选项(engine::Button* 按钮, const char* 标签) {
    if (!按钮) return;
    if (engine::GameObject* 文本 = 按钮->gameObject().find("Text"))
        if (auto* t = 文本->GetComponent<engine::Text>()) t->setText(标签);
}

void SuiJi::随机事件初始化() {
    const int a = engine::Random::Range(1, 5);
    const int b = engine::Random::Range(1, 4);
    const 选项& 一 = 第一选项(a, b);
    写选项(随机事件一按钮, 一.标签);
    随机事件一触发事件 = 一.键;
    const 选项& 二 = 第二选项(engine::Random::Range(1, 7));
    写选项(随机事件二按钮, 二.标签);
    随机事件二触发事件 = 二.键;
    if (随机事件一按钮) 随机事件一按钮->interactable = true;
    if (随机事件二按钮) 随机事件二按钮->interactable = true;
}

void SuiJi::随机事件触发(int 按钮) {
    const std::string 键 = 按钮 == 1 ? 随机事件一触发事件 : 按钮 == 2 ? 随机事件二触发事件 : std::string();
    engine::Debug::Log(键);
    FuBen* 副本 = FuBen::Instance();
    if (副本 && !键.empty()) {
        副本角色& R = 副本->角色;
        if (键 == "英雄升级") {
            副本->英雄升级(触发事件);
        } else if (键 == "精英战") {
            if (副本->战斗事件) 副本->战斗事件->SetActive(true);
            if (ZhanDou* 战斗 = ZhanDou::Instance()) {
                战斗->角色属性初始化(ZhanDou::敌人种类::精英);
                if (副本->Canvas) 战斗->transform().setPosition(副本->Canvas->position());
            }
            if (触发事件) 触发事件->setText("精英战");
        } else {
            for (const 效果& e : 效果表) {
                if (键 != e.键) continue;
                R.*e.加 += e.加量;
                if (e.减) R.*e.减 -= e.减量;
                if (触发事件) 触发事件->setText(结果文本(键));
                break;
            }
        }
    }
    if (随机事件一按钮) 随机事件一按钮->interactable = false;
    if (随机事件二按钮) 随机事件二按钮->interactable = false;
}

void SuiJi::退出事件() {
    CancelInvoke();
    if (触发事件) 触发事件->setText("");
    随机事件一触发事件.clear();
    随机事件二触发事件.clear();
    if (FuBen* 副本 = FuBen::Instance()) 副本->离开事件页(transform(), 副本->随机事件);
}
