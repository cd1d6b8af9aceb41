#include "game/heroes/yongbing.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/state/写文字.h"
#include "game/state/封顶.h"
#include "game/state/TXTwenben.h"
#include "game/state/全局技能.h"
#include "game/state/全局数据.h"
#include "game/state/数值格式.h"

const std::array<const char*, 74> yongbing::名字表 = {
    "张三",   "李四",   "王五",   "王麻子", "王铁树", "赵开花", "朕有钱", "梅名字", "范剑",   "扬伟",
    "姬从良", "范统",   "夏建仁", "朱逸群", "秦寿生", "魏生津", "沈京兵", "曾桃燕", "毕云涛", "朱嫦粉",
    "黄叔兰", "曲京",   "朱纷",   "曹林良", "段明",   "李建仁", "沈得健", "张浪",   "吴迪",   "夏剑",
    "刘产",   "矫厚根", "杜子腾", "史珍香", "宋合泛", "夏史壬", "范措悟", "侯辟谷", "马辟京", "赵邀靖",
    "钱书光", "梅文化", "魏朱",   "邱依",   "邱酷",   "曾昆楠", "尹浩",   "袁工",   "吴工",   "申晶冰",
    "夏柳",   "杜紫达", "史昊驰", "古辉何", "安世珠", "银建",   "吴能",   "吴仁爱", "吴壬耀", "吴厚岱",
    "杨聪",   "马统",   "宋中",   "史昌营", "贾超",   "季声崇", "郑至泛", "魏升旨", "魏枸史", "杨滇峰",
    "吴健康", "陈建南", "郑方行", "王司妮",
};

void yongbing::Awake() { instance = this; }

void yongbing::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void yongbing::Update() {
    const 基础& 数据 = 全局数据::数据;
    using 数值格式::通用;
    using 数值格式::显示;
    写(招募等级文本, "招募等级:" + 通用(数据.招募等级) + "(" + 通用(数据.通关最大关卡数) + ")");
    const std::string 价 = 显示(价格(数据.招募等级));
    写(需要的兽肉, 价);
    写(兽肉1, 价);
    写(兽肉, 显示(数据.兽肉));
}

void yongbing::英雄(int 购买) {
    (void)购买;
    if (购买提示) 购买提示->SetActive(true);
}

void yongbing::取消购买() { 关闭对话框(); }

/// The cap comes first, so a full roster never costs anything. "钻石" was paid by the caller and
/// "白嫖" is free: neither is checked against nor charged beast meat. Every other tag pays in beast meat.
void yongbing::确定购买(const std::string& 货币类型) {
    基础& 数据 = 全局数据::数据;
    if (数据.角色.size() >= static_cast<std::size_t>(英雄上限)) {
        TXTwenben::提示("英雄数量已达上限，请出售或合成多余的英雄！", 3);
        关闭对话框();
        return;
    }
    const bool 钻石 = 货币类型 == 钻石标签;
    const bool 免费 = 货币类型 == 白嫖标签;
    const std::int64_t P = 价格(数据.招募等级);
    if (!钻石 && !免费 && 数据.兽肉 < P) {
        TXTwenben::提示("购买失败！兽肉不足！", 3);
        关闭对话框();
        return;
    }
    if (钻石) {
        属性成长 = 封顶::整数(static_cast<std::int64_t>(数据.通关最大关卡数) * 3);
    } else {
        if (!免费) 数据.兽肉 = static_cast<int>(数据.兽肉 - P);  // P ≤ 兽肉 here
        属性成长 = 封顶::整数(static_cast<std::int64_t>(数据.招募等级) * 2);
    }
    ::角色 新 = 新英雄(属性成长, 数据.通关最大关卡数);
    新.ID = 新ID(数据.角色);
    数据.角色.push_back(std::move(新));
    // A hero from the shop (free or for diamonds) joins without the result dialog: the line names it.
    TXTwenben::提示(钻石 || 免费 ? "购买成功！" + 数据.角色.back().名字 + " 加入了队伍" : std::string("购买成功！"), 3);
    关闭对话框();
    if (招募结果 && 招募结果文本) {
        招募结果文本->setText(招募结果说明(数据.角色.back()));
        招募结果->SetActive(true);
    }
}

bool yongbing::能招募() {
    const 基础& 数据 = 全局数据::数据;
    return 数据.角色.size() < static_cast<std::size_t>(英雄上限) && 数据.兽肉 >= 价格(数据.招募等级);
}

std::string yongbing::招募结果说明(const ::角色& h) {
    std::string 技能 = "无";
    if (h.技能一 >= 0 && static_cast<std::size_t>(h.技能一) < 全局技能::技能.size())
        技能 = 全局技能::技能[static_cast<std::size_t>(h.技能一)].技能名称;
    return h.名字 + " 加入了队伍\n成长值：" + 数值格式::格式化(h.成长值, "#0.00") + "\n攻击间隔：" +
           数值格式::格式化(h.攻击速度, "f1") + "秒\n天赋技能：" + 技能 + "\n尚未上阵：请到角色界面，在它的卡片上点击上阵";
}

void yongbing::增加招募等级() {
    基础& 数据 = 全局数据::数据;
    if (数据.招募等级 < 数据.通关最大关卡数) ++数据.招募等级;
}

void yongbing::减少招募等级() {
    基础& 数据 = 全局数据::数据;
    if (数据.招募等级 > 1) --数据.招募等级;
}

std::int64_t yongbing::价格(int 招募等级) { return static_cast<std::int64_t>(招募等级) * 10; }

/// Nothing reads the ID back, so the rule is kept as the game has always applied it: it looks only at
/// each hero on its own, and the last one decides (0 unless the last hero's ID is 0, then 1).
int yongbing::新ID(const std::vector<::角色>& 已有) {
    int id = 0;
    for (const ::角色& h : 已有) {
        for (int n = 0; n < 英雄上限; ++n) {
            if (n != h.ID) {
                id = n;
                break;
            }
        }
    }
    return id;
}

/// The divisions and the upper end of the growth range are single precision, widened afterwards, so
/// an interval of 5.1 is stored as 5.099999904632568.
::角色 yongbing::新英雄(int G, int 通关最大关卡数) {
    ::角色 h;
    h.名字 = 名字表[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(名字表.size())))];
    const float 下限 = static_cast<float>(G) / 10.0f;
    const float 上限 = static_cast<float>(G) + static_cast<float>(通关最大关卡数);
    h.成长值 = TXTwenben::限制小数点(static_cast<double>(engine::Random::Range(下限, 上限)));
    h.攻击力 = 数值格式::取整(h.成长值 * 1000);
    const int k = engine::Random::Range(50, 101);
    h.基础攻击速度 = static_cast<double>(static_cast<float>(k) / 10.0f);
    h.攻击速度 = h.基础攻击速度;
    const int m = engine::Random::Range(50, 101);
    h.攻击速度成长 = TXTwenben::四舍五入(static_cast<double>(static_cast<float>(m) / 1000.0f), 4);
    h.攻击速度经验 = 0;
    h.攻击力等级 = 0;
    h.攻击速度等级 = 0;
    h.等级 = 0;
    h.技能一 = engine::Random::Range(1, static_cast<int>(全局技能::技能.size()));
    h.技能二 = -1;
    h.技能三 = -1;
    h.技能一更换次数 = h.技能二更换次数 = h.技能三更换次数 = 0;
    h.副本进入次数 = 5;
    h.是否上阵 = false;
    return h;
}

void yongbing::关闭对话框() {
    if (购买提示) 购买提示->SetActive(false);
}
