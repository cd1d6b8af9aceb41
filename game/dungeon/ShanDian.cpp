#include "game/dungeon/ShanDian.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBen.h"
#include "game/dungeon/副本角色.h"
#include "game/state/数值格式.h"

namespace {

using 数值格式::通用;

using 数值格式::显示;

/// The label on child `名字` of `物体`, if both exist.
void 写子标签(engine::GameObject* 物体, const char* 名字, const std::string& 文本) {
    if (!物体) return;
    if (engine::GameObject* 子 = 物体->find(名字))
        if (auto* t = 子->GetComponent<engine::Text>()) t->setText(文本);
}

/// The descriptions of stat goods 1 to 6 as the selection shows them.
const char* const 属性说明[6] = {
    "置换属性:\n增加攻击力\n增加攻击力:10点",
    "置换属性:\n增加防御力\n增加防御力:5点",
    "置换属性:\n增加生命值\n增加生命值:50点",
    "置换属性:\n减少攻击间隔\n减少攻击间隔:0.1点(注:低于攻速极限将不再减少攻击间隔,并且不退钱 -.-)",
    "置换属性:\n增加攻击间隔\n增加攻击间隔:0.1点(这是增加攻击间隔的!不要买错了!)",
    "????:\n神秘大礼包\n似乎啥都可以开出来，但却总开不出你想要的。\nRNM退钱！",
};

constexpr int 神秘礼包ID = 6;

}  // namespace

void ShanDian::Awake() { instance = this; }

void ShanDian::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ShanDian::写说明(const std::string& 文本) {
    if (商品说明文本) 商品说明文本->setText(文本);
}

void ShanDian::刷新魂力() {
    if (FuBen* 副本 = FuBen::Instance(); 副本 && 魂力文本) 魂力文本->setText("魂力：" + 显示(副本->角色.魂力));
}

void ShanDian::刷新购买按钮() {
    if (!购买按钮) return;
    const bool 非卖 = 当前选类型 == 3 && 当前技能选中 == 神秘礼包ID;
    购买按钮->interactable = 能购买();
    写子标签(&购买按钮->gameObject(), "文字", 非卖 ? 非卖品文本 : 购买文本);
}

double ShanDian::属性售价(int ID) const {
    return ID == 4 ? 属性价格 * 出售属性[3] : ID == 5 ? 属性价格 * 出售属性[4] : 属性价格;
}

bool ShanDian::能购买() const {
    const FuBen* 副本 = FuBen::Instance();
    if (!副本 || 当前技能选中 < 0) return false;
    const 副本角色& R = 副本->角色;
    if (当前选类型 == 1 || 当前选类型 == 2) {
        if (当前技能选中 > 3) return false;
        const 出售物品& 物 = (当前选类型 == 1 ? 出售的技能 : 额外出售的技能)[static_cast<std::size_t>(当前技能选中)];
        return 物.商品名字 != "暂无商品" && R.魂力 >= 物.商品价格;
    }
    if (当前选类型 != 3 || 当前技能选中 < 1 || 当前技能选中 > 5) return false;
    return R.魂力 >= 属性售价(当前技能选中) && (当前技能选中 != 4 || R.攻击速度 - 0.1 > 0.2);
}

void ShanDian::进货(std::array<出售物品, 4>& 组) {
    FuBen* 副本 = FuBen::Instance();
    const int 大关 = 副本 ? 副本->大关卡数 : 1;
    const double 打折 = 副本 ? 副本->角色.商品打折 : 0;
    for (出售物品& 物 : 组) {
        物 = {};
        // The upper bound is exclusive: with 大关 = 1 the base price runs from 51 to 100. The
        // discount is cut to a whole number before it is subtracted, so a = 75 at 0.1 gives 75 - 7
        // = 68.
        const int a = engine::Random::Range(大关 + 50, 大关 + 100);
        物.商品价格 = a - static_cast<int>(打折 * a);
        物.商品类型 = engine::Random::Range(1, 5);
        // The ID drawn next indexes this catalogue at once, so each of the kinds 1 to 4 needs at
        // least one skill.
        const auto& 目录 = *梦境技能目录(物.商品类型);
        物.商品ID = engine::Random::Range(0, static_cast<int>(目录.size()));
        const auto& 技能 = 目录[static_cast<std::size_t>(物.商品ID)];
        物.商品名字 = 技能.技能名称;
        物.商品描述 = 技能.技能描述;
    }
}

void ShanDian::商店商品载入() {
    刷新魂力();
    进货(出售的技能);
    写说明("商品说明:\n" + 出售的技能[0].商品名字 + "\n" + 出售的技能[0].商品描述);
    当前选类型 = 1;
    当前技能选中 = 0;
    进货(额外出售的技能);
    // Must follow the selection above: the last visit may have ended on the mystery pack, and the
    // button would stay refused.
    刷新购买按钮();
}

void ShanDian::商店神秘大礼包载入() {
    出售属性 = {1, 1, 1, 1, 1};
    神秘大礼包 = 1;
    FuBen* 副本 = FuBen::Instance();
    额外神秘大礼包 = 副本 ? 副本->角色.商店额外出售宝物 : 0;
    auto 礼包 = [](engine::GameObject* 物体, int 在售) {
        写子标签(物体, "礼包名字", 在售 != 0 ? "神秘礼包" : "暂无商品");
        写子标签(物体, "礼包价格", 在售 != 0 ? "价格:" + 显示(神秘礼包价格) : "价格:0");
    };
    礼包(额外神秘礼包, 额外神秘大礼包);
    礼包(神秘礼包, 神秘大礼包);
}

void ShanDian::技能文本刷新() {
    const std::array<engine::GameObject*, 4> 卡{出售技能一, 出售技能二, 出售技能三, 出售技能四};
    const std::array<engine::GameObject*, 4> 额外卡{额外出售技能一, 额外出售技能二, 额外出售技能三, 额外出售技能四};
    for (std::size_t i = 0; i < 4; ++i) {
        写子标签(卡[i], "技能名字", 出售的技能[i].商品名字);
        写子标签(卡[i], "技能价格", "价格:" + 显示(出售的技能[i].商品价格));
        写子标签(额外卡[i], "技能名字", 额外出售的技能[i].商品名字);
        写子标签(额外卡[i], "技能价格", "价格:" + 显示(额外出售的技能[i].商品价格));
    }
    for (engine::GameObject* 物体 : {攻击力物体, 防御物体, 生命值物体}) 写子标签(物体, "价格", "价格:" + 显示(属性价格));
    写子标签(增加攻击速度物体, "价格", "价格:" + 显示(属性价格 * 出售属性[3]));
    写子标签(减少攻击速度物体, "价格", "价格:" + 显示(属性价格 * 出售属性[4]));
    刷新魂力();
    刷新购买按钮();
}

void ShanDian::选中(int 类型, int ID, const std::array<出售物品, 4>& 组) {
    当前选类型 = 类型;
    当前技能选中 = ID;
    // An ID outside 0 to 3 is still recorded but leaves the old description; 买技能 then refuses it.
    if (ID >= 0 && ID < 4) {
        const 出售物品& 物 = 组[static_cast<std::size_t>(ID)];
        写说明("技能说明\n技能名称：" + 物.商品名字 + "\n技能描述：" + 物.商品描述);
    }
    刷新魂力();
    刷新购买按钮();
}

void ShanDian::选中技能(int ID) { 选中(1, ID, 出售的技能); }
void ShanDian::额外选中技能(int ID) { 选中(2, ID, 额外出售的技能); }

void ShanDian::增加属性选中(int ID) {
    当前选类型 = 3;
    当前技能选中 = ID;
    if (ID >= 1 && ID <= 6) 写说明(属性说明[ID - 1]);
    刷新魂力();
    刷新购买按钮();
}

void ShanDian::买技能(std::array<出售物品, 4>& 组) {
    if (当前技能选中 < 0 || 当前技能选中 > 3) return;
    出售物品& 物 = 组[static_cast<std::size_t>(当前技能选中)];
    if (物.商品名字 == "暂无商品") return;
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    副本角色& R = 副本->角色;
    if (R.魂力 < 物.商品价格) {
        写说明(没钱文本);
        return;
    }
    R.魂力 -= 物.商品价格;
    副本->获得技能(物.商品类型, 物.商品ID);
    写说明(物.商品名字 + "购买成功！");
    // Emptied only after the grant and the message have used it. The default name it gets back is
    // the sold-out mark tested above, which blocks a second purchase.
    物 = {};
    技能文本刷新();
}

void ShanDian::买属性() {
    FuBen* 副本 = FuBen::Instance();
    if (!副本) return;
    副本角色& R = 副本->角色;
    const int ID = 当前技能选中;
    if (ID >= 1 && ID <= 5) {
        // The two interval goods cost more with each purchase of this visit.
        const double 价格 = 属性售价(ID);
        if (R.魂力 < 价格) {
            写说明(没钱文本);
        } else if (ID == 4) {
            engine::Debug::Log(通用(R.攻击速度 - 0.1));
            if (R.攻击速度 - 0.1 > 0.2) {
                R.魂力 -= 价格;
                R.攻击速度 -= 0.1;
                出售属性[3] += 1;
                写说明("购买成功，攻击间隔减少0.1！");
            } else {
                写说明("攻击速度已达到上限。");
            }
        } else {
            R.魂力 -= 价格;
            switch (ID) {
                case 1:
                    R.攻击力 += 10;
                    写说明("购买成功，攻击力增加10点！");
                    break;
                case 2:
                    R.防御力 += 5;
                    写说明("购买成功，防御力增加10点！");  // the gain is 5, as the good's description says
                    break;
                case 3:
                    R.最大生命值 += 50;
                    R.当前生命值 += 50;
                    写说明("购买成功，生命值增加50点！");
                    break;
                case 5:
                    R.攻击速度 += 0.1;
                    写说明("购买成功，攻击间隔增加0.1！");
                    break;
            }
            出售属性[static_cast<std::size_t>(ID - 1)] += 1;
        }
    }
    技能文本刷新();
}

void ShanDian::确定购买() {
    engine::Debug::Log(通用(当前选类型) + " " + 通用(当前技能选中));
    if (当前选类型 == 1)
        买技能(出售的技能);
    else if (当前选类型 == 2)
        买技能(额外出售的技能);
    else if (当前选类型 == 3)
        买属性();
}

void ShanDian::退出() {
    FuBen* 副本 = FuBen::Instance();
    if (副本) 副本->事件触发中 = false;
    auto p = transform().position();
    // The shift is relative: a second call would move the page a further 10000 to the right.
    transform().setPosition({p.x + 10000, p.y, 0});
    if (副本 && 副本->商店事件) 副本->商店事件->SetActive(false);
}
