#include "game/dungeon/XieRuShuJu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dungeon/FuBenZaiRu.h"
#include "game/state/全局技能.h"
#include "game/state/主题.h"
#include "game/state/全局数据.h"
#include "game/state/写文字.h"
#include "game/state/数值格式.h"

namespace {

// Negative or too large numbers count as an empty slot, so no catalogue lookup goes out of range.
std::string 技能名(int 技能) {
    const auto& 目录 = 全局技能::技能;
    return 技能 >= 0 && static_cast<std::size_t>(技能) < 目录.size() ? 目录[static_cast<std::size_t>(技能)].技能名称 : "无";
}

}  // namespace

void XieRuShuJu::Start() {
    const auto& 名单 = 全局数据::数据.角色;
    if (角色下标 < 0 || static_cast<std::size_t>(角色下标) >= 名单.size()) return;
    const ::角色& h = 名单[static_cast<std::size_t>(角色下标)];
    using 数值格式::通用;
    写(英雄名, "英雄名:" + h.名字);
    写(成长值, "成长值:" + 数值格式::格式化(h.成长值, "#0.00"));
    写(攻速成长, "攻速成长:" + 通用(h.攻击速度成长));
    写(技能一, "技能一:" + 技能名(h.技能一));
    写(技能二, "技能二:" + 技能名(h.技能二));
    写(技能三, "技能三:" + 技能名(h.技能三));
    写(初始攻速, "初始攻速:" + 通用(h.基础攻击速度));
    写(副本进入次数, "副本进入次数:" + 通用(h.副本进入次数));
    // With no entries left the choice would do nothing; the button says so by looking disabled.
    if (选择按钮) {
        选择按钮->interactable = h.副本进入次数 > 0;
        if (!选择按钮->interactable)
            if (auto* 底 = 选择按钮->gameObject().GetComponent<engine::Image>()) 底->setColor(主题::色::无次数);
    }
}

void XieRuShuJu::传入角色() {
    if (FuBenZaiRu* 页面 = FuBenZaiRu::Instance()) 页面->载入副本(角色下标);
}
